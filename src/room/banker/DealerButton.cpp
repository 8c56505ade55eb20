/*
 * Turns the player's dealer state into a button picture and a tap action. Server answers go
 * through grabOutcome() into setState(), which updates an open popup and then the button. A tap
 * acts on the state held at that moment and does not change it; the change comes with a later
 * setState().
 */
#include "room/banker/DealerButton.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "room/TableBalance.h"
#include "room/banker/DealerQueuePopup.h"
#include "ui/TopTipManager.h"

namespace room {
namespace {

std::string text(std::string_view key) { return poker::text("POKDENG", key); }

}  // namespace

DealerButton::DealerButton(std::function<std::int64_t()> dealLimit)
    : UIButton({.normal = Res::PokDeng_be_dealer, .popModel = true, .callback = [this] { tap(); }}),
      dealLimit_(std::move(dealLimit)) {
  // Matches the initial hidden state until the first setState().
  setVisible(false);
}

void DealerButton::setState(DealerState state) {
  state_ = state;
  // The popup is told of `hidden` too, which closes it.
  if (DealerQueuePopup* popup = openPopup()) popup->setState(state);
  const auto picture = dealerButtonPicture(state);
  setVisible(picture.has_value());
  if (picture) updateImage(*picture);
}

void DealerButton::onGrabReply(int ret) {
  const GrabOutcome outcome = grabOutcome(ret);
  // The parts of an outcome are independent: an answer of 1 only shows a tip, while 2 shows one
  // and also frees the player.
  if (!outcome.tipKey.empty()) qv().tips.showTopTip(text(outcome.tipKey));
  if (outcome.state) setState(*outcome.state);
  if (DealerQueuePopup* popup = openPopup(); popup && outcome.reloadsQueue) popup->requestQueue();
}

void DealerButton::showQueue(const std::vector<protocol::banker::Candidate>& users) {
  if (DealerQueuePopup* popup = openPopup()) popup->showQueue(users);
}

DealerQueuePopup* DealerButton::openPopup() const {
  DealerQueuePopup* popup = popup_.get();
  // A popup that is on its way out counts as none, so it gets no more lists or states.
  return popup && !popup->isClosing() ? popup : nullptr;
}

void DealerButton::tap() {
  const std::int64_t limit = dealLimit_();
  switch (state_) {
    case DealerState::free:
      // A balance equal to the limit is enough. The limit is asked for at each tap, as it can
      // change with the table.
      if (limit > tableBalance()) {
        const std::string tip = text(isGoldRoom() ? "LIMIT_DEALER_TIPS2" : "LIMIT_DEALER_TIPS");
        return qv().tips.showTopTip(base::fill(tip, amountText(limit)));
      }
      // A free player with enough balance opens the same popup as a queued one, whose balance is
      // not checked.
      [[fallthrough]];
    case DealerState::queued:
      popup_ = ui::show<DealerQueuePopup>(state_, limit);
      return;
    case DealerState::dealing:
      if (qv().socket.isConnected()) qv().socket.send(protocol::banker::Quit{.uid = ownUid()});
      return;
    case DealerState::hidden:
      return;
  }
}

}  // namespace room
