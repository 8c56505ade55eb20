#pragma once

#include "room/Types.h"

namespace room {

// A playing card, drawn from its byte: the suit in the high four bits, the value 2 to 14 in the low four. Its position
// is its centre. It shows nothing until a side is chosen.
class PokerCard : public Node {
 public:
  static constexpr float kWidth = 91, kHeight = 124;
  static constexpr float kTightHighlight = 0.98f, kWideHighlight = 1.1f;

  PokerCard();

  // A byte that is no card is kept, and the face stays as it was.
  PokerCard& setCard(int cardUint);
  int getCard() const { return cardUint_; }

  PokerCard& showFront();
  PokerCard& showBack();
  // Always starts from the back, and counts as face up at once.
  PokerCard& flip(base::Seconds time = 0.25s);
  bool isBack() const { return isBack_; }

  // The dim cover.
  PokerCard& showDark();
  void hideDark();
  // The highlight.
  PokerCard& addDark(float scale = kTightHighlight);
  void removeDark();

  PokerCard& shake();
  PokerCard& stopShake();

  void showKingcall();
  void hideKingcall();
  void showKingAnim();

  static constexpr float getCardWidth() { return kWidth; }
  static constexpr float getCardHeight() { return kHeight; }
  // Games put their touch handlers on the face; what they add to the back goes at the next showBack.
  Sprite& getFrontSprite() const { return front_; }
  Sprite& getBackSprite() const { return back_; }

 private:
  void update(base::Seconds elapsed) override;
  void turnUp(Sprite& side);
  Sprite& addCover(std::string_view picture, Vec2 offset, int z);

  int cardUint_;
  bool isBack_ = true;
  Sprite& back_;
  Sprite& front_;
  Ref<Sprite> dark_, highlight_, callMark_, firstLight_, secondLight_;
};

}  // namespace room
