#pragma once

#include <deque>

#include "games/dummy/RoomViewPosition.h"
#include "room/seats/SeatView.h"

namespace engine {
class Particles;
}
namespace ui {
class NumberImage;
}

namespace dummy {

// A seat of the Dummy table: the room's seat with the running score of the game, the count of cards in hand, the
// marks of a player who is ready or not, and the winner's hat. Its parts are named seat.<view>.score, .cards,
// .ready, .notReady, .hat, .hatSparks and .hatCount.
class SeatView : public room::SeatView {
 public:
  explicit SeatView(Place place);

  int view() const { return viewOf(place()); }
  // The user state: 0 seated, 1 playing, 2 ready. The own seat never shows that it is not ready.
  void setUState(int state);
  // Hidden at 0 and on the own seat.
  void setCardNum(int count);
  // The score as it stands, and a change that rises from the seat; changes rise one after another.
  void setScore(int score);
  void playAddScore(int delta);
  void showWinnerHat(int count);
  void hideWinnerHat();
  // A card leaves the stock for this seat.
  void getCardAction();

 private:
  void onFilled() override;
  void onEmptied() override;
  void onVip(int level) override;
  void playNextScore();

  int uState_ = -1;
  Sprite& notReady_;
  Sprite& readyMark_;
  Sprite& scoreBg_;
  Label& score_;
  Sprite& cardCount_;
  ui::NumberImage& cardNum_;
  Sprite& drawCard_;
  engine::Particles& hatSparks_;
  Sprite& hat_;
  Label& hatCount_;
  std::deque<Ref<Node>> rising_;
  bool isRising_ = false;
};

}  // namespace dummy
