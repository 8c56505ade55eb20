#pragma once

#include "games/texas/model/Hand.h"
#include "games/texas/views/CardMarks.h"

namespace texas {

// The two cards of one seat for one hand, placed from the seat's centre. They are named "hole.1" and "hole.2".
class HoleCards : public Node {
 public:
  struct Layout {
    std::array<Vec2, 2> at;
    float scale = 1;
    Vec2 deck;
  };

  explicit HoleCards(const Layout& layout);

  // Card 0 or 1 arrives face down. With the second, both turn up if `faces` tells them.
  void deal(std::size_t index, Hand::Cards faces, Motion motion);
  bool bothLanded() const { return bothLanded_; }
  void dim();
  // Back to the deck; it then removes itself.
  void muck();
  // Lays another player's cards open over their avatar.
  void reveal(Hand::Cards faces);
  // Replaces the earlier marks.
  void mark(CardMarks marks);

 private:
  void turnUp(Hand::Cards faces);

  Layout layout_;
  std::array<room::PokerCard*, 2> cards_;
  bool bothLanded_ = false;
};

}  // namespace texas
