#pragma once

#include <cstdint>
#include <vector>

#include "room/betting/ActionBar.h"

namespace room {
class RaiseSlider;
}

namespace room::betting {

// What the quick amounts are reckoned from, besides the turn.
struct RaiseFigures {
  std::int64_t pot = 0;        // everything put in during the hand: antes and bets
  std::int64_t lastRaise = 0;  // the bet of the last raise of another player in this round
  std::int64_t ownBet = 0;     // in this round
};

// The five amounts of a raise: half and two thirds of the pot (rounded), the pot and twice it while half the pot
// tops the least raise; else two to five times the last raise, or the least raise; the least raise last.
std::vector<std::int64_t> raisePresets(std::int64_t pot, std::int64_t least, std::int64_t lastRaise);

// The raise panel with quick amounts and a slider (room::RaiseSlider), as QiuQiu, Sangong and Pok Deng offer it. A
// choice goes out as the round's total bet; a tap beside it brings the bar back.
class PresetRaisePanel : public RaisePanel {
 public:
  PresetRaisePanel(const Options& options, const RaiseFigures& figures);

  // It sends its choice itself, and the bar's raise button goes while it is open.
  std::int64_t getValue() const override { return 0; }
  bool hidesRaise() const override { return true; }

 private:
  RaiseSlider& slider_;
};

}  // namespace room::betting
