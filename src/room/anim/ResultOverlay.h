#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "room/Types.h"

namespace room {

// The player's own result at the end of a round, over the whole screen: a panel unrolls with the avatar and the amount,
// and a title drops onto it; a special win adds a badge. A tap, or its owner, removes it.
class ResultOverlay : public Node {
 public:
  enum class Kind {
    win = 1,      // an ordinary win
    eleven = 2,   // a bet on eleven won
    rate = 3,     // a bet paid more than three times its stake
    streak = 4,   // three or more wins in a row
    niceWin = 5,  // worth the nice title, without a badge
    lossAgain,    // a second loss or more in a row
    loss,
  };
  struct Options {
    Kind kind = Kind::win;
    std::string amount;  // as it is to be read, sign included
    int times = 0;       // on the rate and streak badges
    std::function<void()> onClosed;
  };

  explicit ResultOverlay(const Options& options);

  // The round's own total as the panel reads it: in full, after "+" when won, and as it is otherwise (0, -15000).
  static std::string amountOf(std::int64_t net);

  bool isWin() const { return options_.kind <= Kind::niceWin; }

 private:
  void unroll(Node& panel);
  void onCleanup() override;

  Options options_;
};

}  // namespace room
