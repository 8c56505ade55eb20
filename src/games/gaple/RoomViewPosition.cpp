/*
 * Turns places and hand slots into screen points, each a fixed offset from the screen's centre,
 * which is asked for anew on each call.
 */
#include "games/gaple/RoomViewPosition.h"

#include "engine/Services.h"

namespace gaple {
namespace {

// From the screen's centre.
constexpr Vec2 kSeats[UserNum] = {{526, 166}, {526, -124}, {-362, -236}, {-526, 166}};
constexpr Vec2 kFirstSlot{-225, -266}, kSlotStep{76, 0};
constexpr Vec2 kPot{0, 312}, kPotCoin{-106, 312}, kDealPile{0, 142};
// From a seat on the left.
constexpr Vec2 kBanker{64, 42}, kHandCard{80, -83};

// Mirrors the x offset so that it points to the middle. The banker mark of place 1 is at 526 - 64
// = 462 from the centre, that of place 4 at -526 + 64 = -462.
Vec2 besideSeat(room::Place place, Vec2 offset) {
  return SeatPosition(place) + Vec2{offset.x * inward(place), offset.y};
}

}  // namespace

// Places count from 1 and the table from 0, so the place must be 1 to 4.
Vec2 SeatPosition(room::Place place) { return engine::screen().center() + kSeats[number(place) - 1]; }
Vec2 BankerPosition(room::Place place) { return besideSeat(place, kBanker); }
Vec2 HandCardPosition(room::Place place) { return besideSeat(place, kHandCard); }
Vec2 PokerPosition(int slot) { return engine::screen().center() + kFirstSlot + kSlotStep * slot; }

Vec2 potPosition() { return engine::screen().center() + kPot; }
Vec2 potCoinPosition() { return engine::screen().center() + kPotCoin; }
Vec2 dealPilePosition() { return engine::screen().center() + kDealPile; }

}  // namespace gaple
