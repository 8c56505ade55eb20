#pragma once

#include <array>

#include "games/texas/Types.h"
#include "games/texas/views/CardMarks.h"
#include "rules/PokerEvaluator.h"

namespace texas {

// The five cards of the board, named texas.board.1 to 5, and the banner that names the winning hand.
class PublicCardManager : public Node {
 public:
  enum class Lift { none, raised };

  // The cards come one after another, from slot `first` (0 to 4) on, and turn up together.
  void deal(std::size_t first, std::span<const int> cards, Motion motion);
  // Marks add up until they are hidden; a raised card stays raised.
  void showBigCard(CardMarks marks, Lift lift);
  void hideBigCard();
  void showWinCardType(rules::HandType type);
  // Both clear the board: the first with a fade.
  void gameEnd();
  void reset() { removeAllChildren(); }

 private:
  void flyIn(room::PokerCard& card, base::Seconds wait);

  std::array<Ref<room::PokerCard>, 5> slots_;
  Ref<Node> banner_;
};

}  // namespace texas
