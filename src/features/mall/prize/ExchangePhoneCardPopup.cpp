/*
 * Runs the first step of a phone card order: it gathers an operator and a number entered twice,
 * checks them and opens ConfirmPhoneCardPopup with the same callback. The prize's way selects the
 * layout and how the operator is found: either the player taps a tile, or the form takes one from
 * the offer by itself. Both ways end in operator_, which onOk requires to be set.
 */
#include "features/mall/prize/ExchangePhoneCardPopup.h"

#include <algorithm>

#include "app/Services.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

namespace mall {
namespace {

using base::Json;
using ui::Vec2;

constexpr int kNumberOnly = 2;  // `way`
constexpr std::size_t kLongestNumber = 20;

struct Layout {
  ui::Frame frame;
  std::string_view title;
  ui::Size input;
  float numberY, repeatedY;
};

// The form opens over large popups without the shade, so it stays smaller than they are: its close button stands
// clear of theirs.
constexpr Layout kWithOperators{ui::kMediumFrame, Res::hall_pointsmall_choose_card_title, {560, 62}, -36, -108};
constexpr Layout kWithoutOperators{ui::kSmallFrame, Res::input_num_tips, {520, 62}, 56, -24};
constexpr Vec2 kFirstTileAt{-240, 118}, kTilePitch{240, 0}, kCaptionAt{0, 30};

// Takes the prize because the constructor needs the layout for its base class, before there are
// members to ask.
const Layout& layoutOf(const app::PhoneCardPrize& prize) {
  return prize.way == kNumberOnly ? kWithoutOperators : kWithOperators;
}

std::string text(std::string_view key) { return poker::text("POINTSMALL", key); }

ui::InputFieldOptions input(const app::PhoneCardPrize& prize, std::string_view hintKey) {
  return {.size = layoutOf(prize).input, .placeHolder = text(hintKey), .maxLength = kLongestNumber};
}

bool offers(const Json& telco, OperatorCode code) {
  return std::ranges::any_of(telco.items(), [code](const Json& offered) { return offered.asInt() == code; });
}

// Goes through kOperators in tile order, so the order of the offer does not matter: for an offer
// of 1 and 2 the result is AIS, which stands after TRUEMONEY. With no known operator offered it is
// NO_OPERATOR.
OperatorCode lastOffered(const Json& telco) {
  OperatorCode last = NO_OPERATOR;
  for (const Operator& known : kOperators) {
    if (offers(telco, known.code)) last = known.code;
  }
  return last;
}

}  // namespace

ExchangePhoneCardPopup::ExchangePhoneCardPopup(const app::PhoneCardPrize& prize,
                                               ConfirmPhoneCardPopup::Callback callback)
    : Dialog(layoutOf(prize).frame, layoutOf(prize).title, {.name = "ExchangePhoneCardPopup", .modal = false}),
      giftName_(prize.name),
      callback_(std::move(callback)),
      number_(add<ui::InputField>({.at = {0, layoutOf(prize).numberY}, .name = "phone.number"},
                                  input(prize, "INPUT_PHONE_TIPS"))),
      repeated_(add<ui::InputField>({.at = {0, layoutOf(prize).repeatedY}, .name = "phone.repeated"},
                                    input(prize, "CONFIRM_PHONE_NUM"))) {
  if (prize.way == kNumberOnly) {
    // Even NO_OPERATOR fills the optional, so onOk lets this form through without a choice of
    // tile.
    operator_ = lastOffered(prize.operators);
  } else {
    addOperatorTiles(prize.operators);
  }
  addBottomButton(Slot::Middle, "phone.ok", Res::Common_btn_green_big, poker::text("COMMON", "OK"), [this] { onOk(); });
}

void ExchangePhoneCardPopup::addOperatorTiles(const Json& telco) {
  Vec2 at = kFirstTileAt;
  for (const auto& [code, icon] : kOperators) {
    const std::string name = base::fill("phone.operator.%s", int{code});
    if (offers(telco, code)) {
      // The lambda copies at, since the loop moves it on for the next tile: x is -240, 0, then
      // 240.
      add<ui::UIButton>({.at = at, .name = name},
                        {.normal = icon, .callback = [this, chosen = code, at] { gotoTab(chosen, at); }});
    } else {
      // An operator that is not offered keeps its place, but is grey and takes no tap.
      add<ui::Sprite>({.at = at, .name = name}, icon).setGray(true);
    }
    at += kTilePitch;
  }
  add<ui::Label>({.at = kCaptionAt}, text("RECEIVE_NUMBERS_PHONE"),
                 engine::LabelStyle{.size = 26, .color = ui::palette::kBody, .maxWidth = 700});
}

void ExchangePhoneCardPopup::gotoTab(OperatorCode code, Vec2 tile) {
  operator_ = code;
  // One mark at most may exist, so the previous tile's goes before the new one is added.
  selection_.remove();
  selection_ = add<ui::Sprite>({.at = tile, .name = "phone.selection"}, Res::hall_pointsmall_selected);
}

void ExchangePhoneCardPopup::onOk() {
  const std::string number = number_.trimmed();
  // The first check that fails shows its tip and leaves the form open. Both numbers are compared
  // trimmed, so outer spaces make no difference.
  if (number.empty()) return qv().tips.showTopTip(text("PHONE_NUM_NIL_TIPS"));
  if (number != repeated_.trimmed()) return qv().tips.showTopTip(text("CONFIRM_NIL_TIPS"));
  if (!operator_) return qv().tips.showTopTip(text("CHOOSE_CARD_TIPS"));
  ui::show<ConfirmPhoneCardPopup>(*operator_, giftName_, number, callback_);
  hide();
}

}  // namespace mall
