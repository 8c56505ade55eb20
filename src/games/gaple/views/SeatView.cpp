#include "games/gaple/views/SeatView.h"

#include "base/Text.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/gaple/DiceRes.h"

namespace gaple {
namespace {

using Plate = room::SeatLook::Plate;

constexpr Plate kOwnPlate{.at = {0, -80},
                          .size = {130, 40},
                          .textSize = 28,
                          .textColor = {255, 255, 200},
                          .hasCoin = true,
                          .opensShop = true};
constexpr Plate kOthersPlate{.at = {0, -80}, .size = {117, 36}, .textSize = 25, .hasCoin = true};
constexpr Vec2 kVipAt{0, 50};
constexpr Vec2 kChatAt[UserNum] = {{-115, 52}, {-115, 52}, {-30, 52}, {-40, 52}};
constexpr engine::LabelStyle kCountStyle{.size = 20, .bold = true};

room::SeatLook lookOf(room::Place place, const Plate& plate) {
  return {.plate = plate,
          .vipAt = kVipAt,
          .chatAt = kChatAt[number(place) - 1],
          .chatDirection = inward(place) < 0 ? app::Const::DIRECTION_RIGHT : app::Const::DIRECTION_LEFT};
}

}  // namespace

SeatView::SeatView(room::Place place)
    : room::SeatView(place, lookOf(place, kOthersPlate), lookOf(place, kOwnPlate)),
      handCard_(add<Sprite>({.at = HandCardPosition(place) - SeatPosition(place), .visible = false},
                            DiceRes::Gaple_room_card_small)),
      count_(handCard_.add<Label>({.at = handCard_.center()}, "", kCountStyle)) {
  setPosition(SeatPosition(place));
  count_.setName(base::fill("seat.%s.tiles", number(place)));
}

void SeatView::showHandCard(int count) {
  handCard_.setVisible(uid() != 0 && !isOwn() && count >= 1 && count <= kHandSize);
  count_.setText(base::toText(count));
}

}  // namespace gaple
