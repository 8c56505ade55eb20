/*
 * Turns places and pot numbers into points on the scene, from fixed tables of offsets. Seats and
 * pots are measured from the screen's centre, bets and the banker mark from their seat, so these
 * move along when a narrow screen shifts the seat. The screen is asked at each call, so a stored
 * point can go stale.
 */
#include "games/texas/RoomViewPosition.h"

#include <algorithm>
#include <array>

#include "engine/Services.h"

namespace texas::RoomViewPosition {
namespace {

struct Spots {
  Vec2 seat;         // from the screen's centre
  Vec2 bet, banker;  // from the seat
  bool hugsEdge = false;
};

constexpr std::array<Spots, UserNum> kSpots = {{
    {{242, 265}, {26, -100}, {-74, -100}},
    {{472, 170}, {-145, -62}, {-120, -28}},
    {{560, -10}, {-183, 15}, {-128, -20}, true},
    {{325, -175}, {-24, 86}, {-70, 86}, true},
    {{0, -175}, {-30, 102}, {72, 86}},
    {{-325, -175}, {-34, 86}, {64, 86}, true},
    {{-560, -10}, {123, 15}, {130, -20}, true},
    {{-472, 170}, {81, -62}, {120, -28}},
    {{-242, 265}, {-26, -100}, {68, -100}},
}};
constexpr std::array<Vec2, kPots> kPotSpots = {
    {{0, 130}, {132, 130}, {-129, 130}, {-262, 130}, {258, 130}, {-298, 65}, {298, 65}, {-298, 17}, {298, 17}}};
constexpr Vec2 kDeck{0, 160};

// Places count from 1 and the table from 0, so place 5 reads entry 4. A place outside 1 to 9 makes
// at() throw.
const Spots& spotsOf(Place place) { return kSpots.at(number(place) - 1); }

}  // namespace

// On a screen narrower than the design the outer seats keep their distance from its edge.
Vec2 SeatPosition(Place place) {
  const Spots& spots = spotsOf(place);
  // Half the missing width, as the screen loses it on two sides. If it is 100 narrower than the
  // design, place 3 moves from x 560 to 510 and place 7 from -560 to -510. A wider screen gives 0.
  const float squeeze = spots.hugsEdge ? std::max(0.f, engine::kDesignWidth - engine::screen().size.width) / 2 : 0;
  return fromCentre(spots.seat + Vec2{spots.seat.x > 0 ? -squeeze : squeeze, 0});
}

Vec2 BetPosition(Place place) { return SeatPosition(place) + spotsOf(place).bet; }
Vec2 BankerPosition(Place place) { return SeatPosition(place) + spotsOf(place).banker; }
Vec2 PotPosition(std::size_t pot) { return fromCentre(kPotSpots.at(pot)); }
Vec2 deck() { return fromCentre(kDeck); }

Vec2 fromCentre(Vec2 offset) { return engine::screen().center() + offset; }
Vec2 fromTopCentre(Vec2 offset) { return Vec2{engine::screen().center().x, engine::screen().top()} + offset; }
// Takes the bottom edge as y 0.
Vec2 fromBottomRight(Vec2 offset) { return Vec2{engine::screen().right(), 0} + offset; }

}  // namespace texas::RoomViewPosition
