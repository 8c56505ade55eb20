#pragma once

#include <string>

#include "room/Types.h"

namespace room {

// "The next round starts soon" at the middle of a banker table, with three dots that fill one by one.
class WaitNotice : public Node {
 public:
  explicit WaitNotice(std::string text);

  void show();
  void hide();

 private:
  Label& text_;
  std::vector<Node*> dots_;
  int shownDots_ = 0;
};

}  // namespace room
