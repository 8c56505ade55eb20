#pragma once

#include <deque>

#include "games/dice/Variant.h"

namespace dice {

// The last roll on a button at a corner of the table; a tap slides it away and opens the table's rolls, newest
// first, in a panel at the right edge.
class History : public room::Node {
 public:
  explicit History(const Variant& variant);

  void replace(const std::vector<rules::dice::Roll>& rolls);
  void record(rules::dice::Roll roll);
  const std::deque<rules::dice::Roll>& rolls() const { return rolls_; }

 private:
  void showLast();
  void open();
  void comeBack();
  std::string facePicture(int face) const;

  const Variant& variant_;
  room::Node& button_;
  std::array<room::Sprite*, 3> faces_{};
  std::deque<rules::dice::Roll> rolls_;
};

}  // namespace dice
