#include "games/pokdeng/RoomViewPosition.h"

#include <algorithm>
#include <array>

#include "engine/Services.h"

namespace pokdeng::RoomViewPosition {
namespace {

struct Spots {
  Vec2 seat;       // x from the centre, y from the bottom
  float betX = 0;  // from the centre
  float betY = 0;
  Vec2 coin, card, shown;  // from the seat
  float edge = 0;          // on a narrow screen x keeps this distance from the nearer edge
};

constexpr std::array<Spots, kSeats> kSpots = {{
    {{2, 631}, 2, 600, {0, -142}, {91, -127}, {-11, -26}},
    {{282, 630}, 246, 524, {-33, -104}, {63, -21}, {-12, -6}},
    {{522, 462}, 373, 397, {-145, -64}, {-63, -21}, {-12, -6}, 118},
    {{341, 185}, 305, 268, {-33, 85}, {63, -19}, {-12, -6}},
    {{0, 190}, -35, 286, {-31, 98}, {63, -24}, {103, -4}},
    {{-343, 185}, -378, 268, {-32, 85}, {64, -19}, {-12, -6}},
    {{-523, 460}, -445, 396, {81, -62}, {64, -19}, {-12, -6}, 117},
    {{-280, 630}, -317, 524, {-34, -104}, {62, -21}, {-12, -6}},
}};
constexpr std::array<float, kSeats> kLightAngles{90, 143, 175, 214, -90, -33, 4, 39};
constexpr std::array<float, kSeats> kLightScales{0.5f, 1, 1.25f, 1, 0.5f, 1, 1.25f, 1};
constexpr std::array<float, 3> kShownRotations{-10, 6, 12};
constexpr std::array<float, 4> kChipButtons{-188, 44, 276, 508};
constexpr std::array<float, 3> kOperButtons{45, 277, 508};
constexpr float kButtonsY = 52, kButtonsEdge = 132;
constexpr Vec2 kDeck{-1, 501}, kPot{-1, 432};

const Spots& spotsOf(Place place) { return kSpots.at(std::clamp(number(place), 0, kSeats - 1)); }

// On a screen narrower than 16:9 the outer items keep their distance from its edge; on a wider one from its centre.
float squeeze(float x, float edge) {
  if (edge == 0) return x;
  const float reach = engine::screen().size.width / 2 - edge;
  return x > 0 ? std::min(x, reach) : std::max(x, -reach);
}

float rowX(float x) {
  const float farthest = kChipButtons.back();
  return x - std::max(0.f, farthest - squeeze(farthest, kButtonsEdge));
}

}  // namespace

Vec2 SeatPosition(Place place) {
  const Spots& spots = spotsOf(place);
  return fromBottomCentre({squeeze(spots.seat.x, spots.edge), spots.seat.y});
}

Vec2 MoveCoinBeigin(Place place) {
  const Spots& spots = spotsOf(place);
  // The stake keeps its distance from its seat when the seat moves in from the edge.
  const float shift = squeeze(spots.seat.x, spots.edge) - spots.seat.x;
  return fromBottomCentre({spots.betX + shift, spots.betY});
}

Vec2 CoinPosition(Place place) { return spotsOf(place).coin; }
Vec2 CardPosition(Place place) { return spotsOf(place).card; }
Vec2 ShowCardPosition(Place place) { return spotsOf(place).shown; }
float ShowCardRotation(std::size_t card) { return kShownRotations.at(std::min<std::size_t>(card, 2)); }
float LightAngle(Place place) { return kLightAngles.at(std::clamp(number(place), 0, kSeats - 1)); }
float Lightscale(Place place) { return kLightScales.at(std::clamp(number(place), 0, kSeats - 1)); }
Vec2 AddCoinPosition(std::size_t button) { return fromBottomCentre({rowX(kChipButtons.at(button)), kButtonsY}); }
Vec2 OperBtnPosition(std::size_t button) { return fromBottomCentre({rowX(kOperButtons.at(button)), kButtonsY}); }

Vec2 deck() { return fromBottomCentre(kDeck); }
Vec2 pot() { return fromBottomCentre(kPot); }
Vec2 fromCentre(Vec2 offset) { return engine::screen().center() + offset; }
Vec2 fromBottomCentre(Vec2 offset) { return Vec2{engine::screen().center().x + offset.x, offset.y}; }

}  // namespace pokdeng::RoomViewPosition
