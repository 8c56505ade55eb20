#pragma once

#include <optional>

#include "room/betting/Move.h"

namespace room::betting {

// The answer that the player has laid ready for their next turn while others are still acting.
class PreAction {
 public:
  enum class Choice { none, call, callAny };

  Choice choice() const { return choice_; }
  // Choosing what is chosen already takes it back.
  void toggle(Choice choice);
  void clear() { choice_ = Choice::none; }
  // What it would now cost to stay in. A ready call holds only for the amount that it was chosen at.
  void setAmountToCall(std::int64_t amount);

  // Nothing when the player must decide after all.
  std::optional<Move> answer(std::int64_t call, std::int64_t stack) const;

 private:
  Choice choice_ = Choice::none;
  std::int64_t callMoney_ = 0;
};

}  // namespace room::betting
