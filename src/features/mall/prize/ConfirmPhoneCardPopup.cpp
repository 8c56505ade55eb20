/*
 * Lays out a summary of a top-up and, on OK, builds the exchange's fields from the values it was
 * constructed with. The OK button's lambda holds its own copies of the operator, number and
 * callback, so the class keeps no members for them. Cancel just hides the popup.
 */
#include "features/mall/prize/ConfirmPhoneCardPopup.h"

#include <algorithm>

#include "core/NodeHelpers.h"
#include "core/Services.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"

namespace mall {
namespace {

using engine::LabelStyle;

constexpr ui::Vec2 kPrizeAt{0, 58}, kNumberAt{0, -30};
constexpr ui::Size kTileSize{120, 66};
constexpr float kTileGap = 14;
constexpr LabelStyle kPrizeStyle{.size = 26, .color = ui::palette::kBody, .maxWidth = 400};
constexpr LabelStyle kNumberStyle{.size = 32, .color = ui::palette::kGold, .bold = true, .maxWidth = 540};

std::string text(std::string_view key) { return poker::text("POINTSMALL", key); }

}  // namespace

ConfirmPhoneCardPopup::ConfirmPhoneCardPopup(OperatorCode teleco, const std::string& giftName,
                                             const std::string& phoneNum, Callback callback)
    : Dialog(ui::kSmallFrame, Res::hall_pointsmall_exchange_title, {.name = "ConfirmPhoneCardPopup", .modal = false}) {
  addPrizeLine(teleco, giftName);
  add<ui::Label>({.at = kNumberAt, .name = "topUp.number"}, text("SENDTOPHONE") + ": " + phoneNum, kNumberStyle);
  addBottomButton(Slot::Left, "topUp.cancel", Res::common_btn_blue_big, poker::text("COMMON", "CANCEL"),
                  [this] { hide(); });
  addBottomButton(Slot::Right, "topUp.ok", Res::Common_btn_green_big, poker::text("COMMON", "OK"),
                  [this, teleco, phoneNum, callback = std::move(callback)] {
                    hide();  // first, since closing takes the request's spinner away
                    // The operator goes out as its plain number, so AIS is sent as 1.
                    callback({{"msisdn", phoneNum}, {"telco", int{teleco}}});
                  });
}

// The text and the operator's tile are children of one node and are centred as a group, so a
// longer gift name moves the tile as well.
void ConfirmPhoneCardPopup::addPrizeLine(OperatorCode teleco, const std::string& giftName) {
  ui::Node& line = add({.at = kPrizeAt, .name = "topUp.prize"});
  std::vector<ui::Node*> parts{&line.add<ui::Label>({}, text("EXCHANGE") + giftName + text("TEXT"), kPrizeStyle)};
  // A code without an entry in kOperators, such as NO_OPERATOR, gets no tile, and the text stands
  // alone.
  if (const auto known = std::ranges::find(kOperators, teleco, &Operator::code); known != kOperators.end()) {
    parts.emplace_back(&line.add<ui::Sprite>({.name = "topUp.operator"}, known->icon))->setSize(kTileSize);
  }
  poker::setNodesAlignCenter(parts, kTileGap);
}

}  // namespace mall
