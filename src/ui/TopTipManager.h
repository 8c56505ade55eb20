#pragma once

#include <deque>
#include <string>

#include "ui/Overlay.h"

namespace ui {

struct TopTip {
  static constexpr int kHighlighted = 1000;

  std::string text;
  Picture image;  // an icon at the bar's left end
  int messageType = 0;
};

// Shows short messages, one at a time, in a bar that slides down from the top of the screen.
class TopTipManager {
 public:
  TopTipManager();

  // A text that is already waiting is dropped.
  void showTopTip(std::string text);
  void showTopTip(TopTip tip);
  // The tip on screen runs to its end.
  void clearTips() { waitQueue_.clear(); }

 private:
  class Bar;
  void playNext();
  void sceneLeft();

  Overlay container_;
  Ref<Bar> bar_;
  std::deque<TopTip> waitQueue_;
  bool isPlaying_ = false;
  base::Lifetime resumption_;
};

}  // namespace ui
