#pragma once

#include <functional>
#include <vector>

#include "engine/ClipPicture.h"
#include "games/slot/Types.h"
#include "protocol/messages/Slot.h"
#include "rules/SlotLines.h"

namespace slot {

using protocol::slot::BuyReply;

// The nine paylines over the reels: the chosen lines while the player picks them, and after a spin the winning lines in
// a repeating cycle, each running between its winning symbols. It also words the panel's tip for a result. It only
// highlights: the server pays.
class LineNode : public Node {
 public:
  static constexpr base::Seconds kBlink = 0.6s, kFirstTurn = 2.5s, kTurn = 2s, kLastTurn = 3s, kDone = 0.1s;
  // The cell centres, by reel and by row from the top, in the panel.
  static constexpr float kCellX[] = {-326, -163, 2, 162, 330};
  static constexpr float kCellY[] = {128, 10, -107};

  using TipCallback = std::function<void(const std::string&)>;
  using CellCallback = std::function<void(int cell)>;

  LineNode(TipCallback tip, CellCallback cell);

  void showSelectLine(int count);
  void showLines(const BuyReply& result, std::function<void(const BuyReply&)> done);
  void stopAllAnim();
  void dispose() {}

  // For the screens: which lines light now, and the winners of the last result.
  const std::vector<rules::LineWin>& winners() const { return animData_; }
  std::vector<int> litLines() const;

 private:
  struct Line {
    Sprite* longPicture;
    Sprite* leftLight;
    Sprite* rightLight;
  };

  void startCycle();
  void blinkAll();
  void takeTurn(std::size_t index);
  void endTurn(std::size_t index);
  void showLine(const Line& line, bool shown);
  void clearFrames(bool keepLast);
  void updateTip(const BuyReply& result);
  static Vec2 placeAt(bool left, int place);
  static Vec2 cellAt(int cell);

  TipCallback tip_;
  CellCallback cell_;
  engine::ClipPicture& cutLayer_;
  Node& frameLayer_;
  Node& cycle_;              // carries the turns, so that stopping it cancels them
  Node& carrier_;            // carries the call that hands the result back, which no stop cancels
  std::vector<Line> lines_;  // by line number - 1
  std::vector<rules::LineWin> animData_;
  std::vector<Ref<Sprite>> frames_, lastFrames_;
};

}  // namespace slot
