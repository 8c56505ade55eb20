#pragma once

#include <vector>

#include "room/betting/ActionBar.h"

namespace room {
class RaiseSlider;
}

namespace room::betting {

// The raise panel of QiuQiu, Sangong and Pok Deng as the action bar opens it: a RaiseSlider over the whole screen,
// with quick amounts and a button of its own for the slider's amount. A choice on it is sent at once; a tap beside it
// gives the bar back. Add it at the scene's origin.
class QuickRaisePanel : public RaisePanel {
 public:
  // Four quick amounts and the label of the slider's button, which the game reckons; a quick amount of 0 stays hidden.
  QuickRaisePanel(const Options& options, const std::vector<std::int64_t>& amounts);

  std::int64_t getValue() const override { return 0; }
  bool hidesRaise() const override { return true; }

 private:
  RaiseSlider& slider_;
};

}  // namespace room::betting
