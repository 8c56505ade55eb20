/*
 * Draws a seat's amount on a plate with an optional coin and a plus sign that leads to the shop.
 * setLook comes first, since it stores the look from which setAmount decides how a negative amount
 * reads and setAllIn takes the usual ink.
 */
#include "room/seats/AmountPlate.h"

#include <algorithm>

#include "app/Routes.h"
#include "app/Services.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "room/TableBalance.h"
#include "ui/PressTint.h"
#include "ui/Res.h"

namespace room {
namespace {

constexpr std::string_view kPlate = "image/room/seat_plate.png", kPlus = "image/room/seat_plus.png";
constexpr std::string_view kAllInPlate = "image/room/seat_plate_allin.png";
constexpr Color kAllInInk{255, 0, 0};
constexpr float kCoinShare = 0.78f;  // of the plate's height
constexpr float kPadding = 8;
constexpr Vec2 kPlusFromCoin{10, -10};

}  // namespace

AmountPlate::AmountPlate()
    : plate_(add<NineSlice>({.anchor = anchors::kBottomLeft}, kPlate)),
      coin_(add<Sprite>({}, isGoldRoom() ? Res::Common_gold : Res::Common_coin)),
      plus_(add<Sprite>({}, kPlus)),
      text_(add<Label>()) {
  setAnchor(anchors::kCenter);
  ui::onTapWithTint(*this, [] { qv().routes.openShop(); });
}

void AmountPlate::setLook(const SeatLook::Plate& look) {
  look_ = look;
  setPosition(look.at);
  setSize(look.size);
  plate_.setSize(look.size);
  // The constructor attaches the shop tap to every plate; this switch decides whether it takes
  // effect.
  setTouchEnabled(look.opensShop);

  const float coinSize = height() * kCoinShare;
  coin_.setVisible(look.hasCoin);
  coin_.setSize({coinSize, coinSize});
  coin_.setPosition({height() / 2, height() / 2});
  plus_.setVisible(look.opensShop);
  plus_.setPosition(coin_.position() + kPlusFromCoin);

  // On a 116 by 32 plate with a coin the text runs from 32 to 108, so it is at most 76 wide and
  // centred at 70; without a coin it runs from 8 to 108.
  const float left = look.hasCoin ? height() : kPadding, right = width() - kPadding;
  text_.setStyle({.size = look.textSize, .bold = true, .maxWidth = right - left});
  text_.setPosition({(left + right) / 2, height() / 2});
  // Also puts look.textColor on the text, which the style above leaves out.
  setAllIn(false);
}

void AmountPlate::setAmount(std::int64_t amount) {
  // -5 gives an empty text if the look asks for blanks, otherwise the text for 0.
  text_.setText(amount < 0 && look_.blankIfNegative ? "" : amountText(std::max<std::int64_t>(amount, 0)));
}

void AmountPlate::setAllIn(bool allIn) {
  plate_.setPicture(allIn ? kAllInPlate : kPlate);
  text_.setTextColor(allIn ? kAllInInk : look_.textColor);
}

Vec2 AmountPlate::coinPoint() const { return toWorld(coin_.position()); }

std::string AmountPlate::shownText() const { return text_.text(); }

}  // namespace room
