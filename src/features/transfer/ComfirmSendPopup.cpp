/*
 * Shows what is about to be sent and waits for OK; the request itself is made by the callback.
 * SendToOthersPopup passes in the parsed amount and the fee. On closing, onClearPopup() pushes the
 * event that brings back that popup's entry and OK button.
 */
#include "features/transfer/ComfirmSendPopup.h"

#include "app/Events.h"
#include "app/Services.h"
#include "engine/Label.h"
#include "features/transfer/Amount.h"
#include "features/transfer/Portrait.h"
#include "features/transfer/Recipient.h"
#include "ui/Palette.h"

namespace transfer {
namespace {

using engine::LabelStyle;
using ui::Label;

constexpr ui::Vec2 kPortraitAt{-170, 44}, kNameAt{-170, -64}, kAmountAt{-40, 48}, kFeeAt{-40, -10};
constexpr LabelStyle kNameStyle{.size = 22, .color = ui::palette::kBody, .maxWidth = 210};
constexpr LabelStyle kAmountStyle{.size = 34, .color = ui::palette::kGold, .bold = true, .maxWidth = 310};
constexpr LabelStyle kFeeStyle{.size = 28, .color = ui::palette::kBody, .maxWidth = 310};

}  // namespace

ComfirmSendPopup::ComfirmSendPopup(const Recipient& player, const Amount& money, double fee_percent,
                                   const base::Owner& owner, std::function<void()> callback)
    : Dialog(ui::kSmallFrame, Res::transfer_title, {.name = "ComfirmSendPopup", .modal = false}) {
  add<Portrait>({.at = kPortraitAt, .name = "confirm.recipient"}).show(player);
  add<Label>({.at = kNameAt, .name = "confirm.name"}, player.info.nickName, kNameStyle);
  add<Label>({.at = kAmountAt, .anchor = ui::anchors::kLeft, .name = "confirm.amount"},
             poker::text("SENDTOOTHERS", "GOLDNUM") + money.text(), kAmountStyle);
  // fee_percent is a fraction of 1, not a percentage: 0.05 of 2000 shows a fee of 100.
  add<Label>({.at = kFeeAt, .anchor = ui::anchors::kLeft, .name = "confirm.fee"},
             poker::text("SENDTOOTHERS", "SENDFEE") + money.text(fee_percent), kFeeStyle);
  // The owner is held by value and asked only when OK is pressed, since the dialog that wanted the
  // confirmation may be gone by then and its callback would reach into a destroyed object.
  addBottomButton(Slot::Middle, "confirm.ok", Res::Common_btn_green_big, poker::text("COMMON", "OK"),
                  [this, owner, callback = std::move(callback)] {
                    hide();  // first, since closing takes the request's spinner away
                    if (owner.alive()) callback();
                  });
}

void ComfirmSendPopup::onClearPopup() { qv().bus.pushEvent(app::events::EVT_CHOOSEFRIEND); }

}  // namespace transfer
