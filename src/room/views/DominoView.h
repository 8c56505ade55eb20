#pragma once

#include "room/Types.h"
#include "rules/Domino.h"

namespace room {

// A domino tile, anchored at its centre, with its lower half on top whatever the order of its halves. It shows nothing
// until it is given a side. The room must hold kSheet.
class DominoView : public Node {
 public:
  static constexpr std::string_view kSheet = "gaple_texture.sheet";
  static constexpr float CARD_WIDTH = 60, CARD_HEIGHT = 120;

  explicit DominoView(rules::Domino tile = {});

  DominoView& setCard(rules::Domino tile);
  rules::Domino getCard() const { return tile_; }

  DominoView& showFront();
  DominoView& showBack();
  // Turns it from its back to its face.
  DominoView& flip();
  bool isBack() const { return isBack_; }

  DominoView& shake();
  DominoView& stopShake();
  bool isShaking() const { return isShaking_; }

  DominoView& addDark();
  DominoView& removeDark();
  bool darked() const;

 private:
  void update(base::Seconds elapsed) override;
  void showOnly(Sprite& side);

  rules::Domino tile_;
  Sprite& back_;
  Sprite& front_;
  Sprite& darkOverlay_;
  bool isBack_ = true, isShaking_ = false;
};

}  // namespace room
