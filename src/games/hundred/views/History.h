#pragma once

#include <deque>

#include "protocol/messages/Hundred.h"
#include "room/Types.h"

namespace hundred {

using room::Vec2;

// The button that opens the past games in a panel from the right: a row a game, newest first, with a mark for each
// suit that beat the banker or lost to him.
class History : public room::Node {
 public:
  // The model's list, oldest first; it must outlive the view.
  explicit History(const std::deque<protocol::hundred::Record>& records);

 private:
  void open();

  const std::deque<protocol::hundred::Record>& records_;
};

}  // namespace hundred
