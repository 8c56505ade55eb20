/*
 * Builds a King seat from the shared room seat by handing it two looks, alike but for the plate,
 * and then sets it at its place on the table.
 */
#include "games/king/views/SeatView.h"

namespace king {
namespace {

using Plate = room::SeatLook::Plate;
using GapleConst::UserNum;

constexpr Plate kOwnPlate{.at = {0, -80},
                          .size = {113, 34},
                          .textSize = 22,
                          .textColor = {255, 255, 200},
                          .hasCoin = true,
                          .opensShop = true};
constexpr Plate kOthersPlate{.at = {0, -80}, .size = {113, 34}, .textSize = 22, .hasCoin = true};
constexpr Vec2 kVipAt{0, 50};
// The bubble of the upper left seat opens as the one below it does.
constexpr Vec2 kChatAt[UserNum] = {{-115, 52}, {-115, 52}, {-30, 52}, {-40, 52}, {-40, 52}};

// The clamp keeps the index inside kChatAt: place 0 reads the first entry, as place 1 does, and a
// place above UserNum reads the entry of UserNum.
room::SeatLook lookOf(room::Place place, const Plate& plate) {
  return {.diameter = 111,
          .plate = plate,
          .vipAt = kVipAt,
          .chatAt = kChatAt[std::clamp(number(place), 1, UserNum) - 1],
          .chatDirection = inward(place) < 0 ? app::Const::DIRECTION_RIGHT : app::Const::DIRECTION_LEFT};
}

}  // namespace

SeatView::SeatView(room::Place place) : room::SeatView(place, lookOf(place, kOthersPlate), lookOf(place, kOwnPlate)) {
  setPosition(SeatPosition(place));
}

}  // namespace king
