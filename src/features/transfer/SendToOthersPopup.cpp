/*
 * Runs a transfer from choosing the recipient to showing the new balance. A button opens
 * ChoosePlayerPopup, whose result is kept in recipient_; OK parses the entry and opens
 * ComfirmSendPopup, and the request is sent from that popup's callback. The answer first updates
 * the player's balances, then this popup's label and entry. While a child popup is open the entry
 * and OK are hidden, and EVT_CHOOSEFRIEND brings them back. The flag sending_ spans the request
 * and keeps OK from starting another.
 */
#include "features/transfer/SendToOthersPopup.h"

#include "app/Events.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "features/transfer/Amount.h"
#include "features/transfer/ChoosePlayerPopup.h"
#include "features/transfer/ComfirmSendPopup.h"
#include "features/transfer/Portrait.h"
#include "features/transfer/SendRecordPopup.h"
#include "ui/InputField.h"
#include "ui/UIButton.h"

namespace transfer {
namespace {

using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Vec2;
namespace events = app::events;
namespace palette = ui::palette;

constexpr Vec2 kPartiesAt{0, 78}, kPictureAt{-230, 122}, kBalanceAt{-230, 4}, kArrowAt{0, 110}, kFeeAt{0, 48};
constexpr Vec2 kPortraitAt{230, 128}, kChooseAt{230, 2}, kRecordAt{440, 178};
constexpr ui::Size kPartiesSize{780, 256}, kBalanceSize{230, 48}, kEntrySize{440, 64};
constexpr Vec2 kEntryAt{0, -104}, kUnitAt{242, -104}, kHintAt{0, -163};
constexpr std::size_t kLongestAmount = 20;

constexpr LabelStyle kBalanceStyle{.size = 30, .color = palette::kGold, .bold = true, .maxWidth = 200};
constexpr LabelStyle kFeeStyle{.size = 24, .color = palette::kBody, .maxWidth = 220};
constexpr LabelStyle kUnitStyle{.size = 36, .color = palette::kGold, .bold = true};
constexpr LabelStyle kHintStyle{.size = 22, .color = palette::kMuted, .maxWidth = 860};

std::string text(std::string_view key) { return poker::text("SENDTOOTHERS", key); }

void recordTransfer(const Json& info) {
  // A balance missing from the answer keeps its old value instead of falling to 0.
  if (const auto money = info["money"].toInt64()) qv().player.setMoney(*money);
  if (const auto gold = info["gold"].toInt64()) qv().player.setGold(*gold);
  qv().bus.pushEvent(events::EVT_USERINFO_UPDATE);
  qv().bus.pushEvent(events::POKDENG_LOBBY_UPDATE, events::LobbyUpdate::balance);
  qv().tips.showTopTip(text("SUCCESS"));
}

}  // namespace

// Works only with children that push EVT_CHOOSEFRIEND on closing, as the three used here do in
// onClearPopup(); with another the entry and OK would stay hidden.
template <class Popup, class... Args>
void SendToOthersPopup::showChild(Args&&... args) {
  entry_.setVisible(false);
  ok_.setVisible(false);
  ui::show<Popup>(std::forward<Args>(args)...);
}

// Members are set up in the header's order: kind_ must come first, because the fee and the balance
// text are read from it.
SendToOthersPopup::SendToOthersPopup(app::Currency mtype)
    : Dialog(ui::kLargeFrame.sized({1010, 615}), Res::transfer_title, {.name = "SendToOthersPopup"}),
      kind_(Kind::of(mtype)),
      feeFraction_(kind_.feeFraction()),
      balance_(add<Label>({.at = kBalanceAt, .z = 1, .name = "transfer.balance"}, kind_.balanceText(), kBalanceStyle)),
      portrait_(add<Portrait>({.at = kPortraitAt, .z = 1, .name = "transfer.recipient"})),
      entry_(add<ui::InputField>({.at = kEntryAt, .name = "transfer.amount"},
                                 {.size = kEntrySize, .maxLength = kLongestAmount})),
      ok_(addBottomButton(Slot::Middle, "transfer.ok", Res::Common_btn_green_big, poker::text("COMMON", "OK"),
                          [this] { onOk(); })) {
  addParties();
  addAmountRow();
  add<ui::UIButton>({.at = kRecordAt, .name = "transfer.records"},
                    {.normal = Res::Mall_record, .callback = [this] { showChild<SendRecordPopup>(kind_); }});
  qv().bus.addListener(events::EVT_CHOOSEFRIEND, *this, [this] { chooseResponse(); });
}

void SendToOthersPopup::addParties() {
  // The backgrounds are added after the balance and the portrait, whose z of 1 keeps them in
  // front.
  add<ui::NineSlice>({.at = kPartiesAt}, Res::hall_popup_item_bg, kPartiesSize);
  add<ui::Sprite>({.at = kPictureAt}, kind_.picture);
  add<ui::NineSlice>({.at = kBalanceAt}, Res::hall_popup_item_round_bg, kBalanceSize);
  add<ui::Sprite>({.at = kArrowAt}, Res::transfer_arrow);
  // The fee is a fraction, so 0.05 reads 5%.
  add<Label>({.at = kFeeAt, .name = "transfer.fee"}, base::fill(text("FEE"), base::toText(feeFraction_ * 100) + "%"),
             kFeeStyle);
  const auto openChooser = [this] {
    showChild<ChoosePlayerPopup>(*this, [this](const Recipient& recipient) { choose(recipient); });
  };
  add<ui::UIButton>({.at = kChooseAt, .name = "transfer.choose"},
                    {.normal = Res::common_btn_blue_mid, .text = text("CHOOSE"), .callback = openChooser});
}

void SendToOthersPopup::addAmountRow() {
  add<Label>({.at = kUnitAt, .name = "transfer.unit"}, std::string(kind_.unitLetter), kUnitStyle);
  add<Label>({.at = kHintAt}, text("TOTIPS"), kHintStyle);
}

void SendToOthersPopup::chooseResponse() {
  entry_.setVisible(true);
  ok_.setVisible(true);
}

void SendToOthersPopup::choose(const Recipient& recipient) {
  recipient_ = recipient;
  portrait_.show(recipient);
}

void SendToOthersPopup::onOk() {
  if (sending_) return;
  if (!recipient_) return qv().tips.showTopTip(text("TIPS"));
  const std::string typed = entry_.trimmed();
  if (typed.empty()) return qv().tips.showTopTip(poker::text("SAFEBOX", "PLS_INPUT_NUM"));
  const auto amount = Amount::parse(typed, kind_);
  // No confirmation opens for a text like abc or for an amount past 64 bits.
  if (!amount) return;
  // uid and amount are copied into the callback, so what is sent is what was confirmed, whatever
  // recipient_ or the entry hold by then.
  showChild<ComfirmSendPopup>(*recipient_, *amount, feeFraction_, *this,
                              [this, uid = recipient_->uid, amount] { requestSendToOthers(uid, *amount); });
}

void SendToOthersPopup::requestSendToOthers(int uid, const Amount& amount) {
  sending_ = true;
  // The refusal handler has its own copy of the kind and recordTransfer() is a free function, so
  // neither uses this popup; the steps that do are given it as their owner.
  qv().web.call(kind_.command, {{"fid", uid}, {"num", amount.num()}, {"type", kind_.type}})
      .withSpinner()
      .withTimeoutTip(app::TimeoutTip::once)
      .withRefusalTip([kind = kind_](int ret, const Json& info) { return kind.refusalText(ret, info); })
      .settled(*this, [this] { sending_ = false; })
      .apply(recordTransfer)
      .then(*this, [this](const Json& info) { onSent(info); });
}

void SendToOthersPopup::onSent(const Json& info) {
  // An answer with neither balance leaves the label and the typed amount as they are.
  if (!info["money"].toInt64() && !info["gold"].toInt64()) return;
  // The text is made from the player's stored balance, so recordTransfer() has to run before this.
  balance_.setText(kind_.balanceText());
  entry_.setText({});
}

}  // namespace transfer
