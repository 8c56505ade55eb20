#pragma once

#include <functional>
#include <vector>

#include "protocol/messages/Banker.h"
#include "room/Types.h"
#include "room/banker/DealerState.h"
#include "ui/UIButton.h"

namespace room {

class DealerQueuePopup;

// The button beside the dealer's place: it opens the dealer queue for a player with the balance a dealer needs, or for
// one who waits in it, and steps a dealing player down. It keeps the queue popup that it opened last, and passes on
// lists and states only while that one is open.
class DealerButton : public ui::UIButton {
 public:
  // The balance that a dealer needs, in the table's currency, as the table's level row says at the time.
  explicit DealerButton(std::function<std::int64_t()> dealLimit);

  DealerState state() const { return state_; }
  void setState(DealerState state);
  // The answer to joining or leaving the queue.
  void onGrabReply(int ret);
  void showQueue(const std::vector<protocol::banker::Candidate>& users);

 private:
  void tap();
  DealerQueuePopup* openPopup() const;

  std::function<std::int64_t()> dealLimit_;
  DealerState state_ = DealerState::hidden;
  Ref<DealerQueuePopup> popup_;
};

}  // namespace room
