#pragma once

#include <vector>

#include "protocol/messages/Banker.h"
#include "room/Types.h"
#include "room/banker/DealerState.h"
#include "ui/Dialog.h"

namespace ui {
class ListView;
class UIButton;
}  // namespace ui

namespace room {

// The dealer and the players who wait for the dealer's seat, with the button to join the queue, leave it or step down
// as dealer. It asks for the queue once it has come up; the room passes it every later list and state while it is open.
class DealerQueuePopup : public ui::Dialog {
 public:
  static constexpr std::string_view kName = "DQueuePopup";

  // The balance that a dealer needs, in the table's currency.
  DealerQueuePopup(DealerState state, std::int64_t dealLimit);

  DealerState state() const { return state_; }
  // Closes the popup for `hidden`.
  void setState(DealerState state);
  // An empty list leaves the rows as they are.
  void showQueue(const std::vector<protocol::banker::Candidate>& users);
  void requestQueue();

 private:
  void onShowed() override { requestQueue(); }
  void act();
  void addRow(Node& row, std::size_t index);

  DealerState state_;
  std::vector<protocol::banker::Candidate> users_;
  ui::ListView* list_ = nullptr;
  ui::UIButton& action_;
};

}  // namespace room
