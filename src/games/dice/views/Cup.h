#pragma once

#include "games/dice/Variant.h"

namespace dice {

// The cup and the three dice under it: it shakes at the start of a round, rests small at the top while bets are
// taken, and opens on the roll at the end.
class Cup : public room::Node {
 public:
  explicit Cup(const Variant& variant);

  void shake();
  void rest();
  // Gives how long until the dice show.
  base::Seconds open(rules::dice::Roll roll);
  // The dice stay in sight until the next shake.
  void putAway();
  const rules::dice::Roll& shown() const { return shown_; }

 private:
  std::string facePicture(int face) const;

  const Variant& variant_;
  room::Node& body_;
  room::Node& lid_;
  std::array<room::Sprite*, 3> dice_{};
  rules::dice::Roll shown_{};
};

}  // namespace dice
