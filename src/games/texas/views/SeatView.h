#pragma once

#include <functional>

#include "games/texas/views/HoleCards.h"
#include "room/betting/MoveMarks.h"
#include "room/seats/SeatView.h"
#include "room/seats/Seats.h"
#include "ui/SoundManager.h"

namespace room {
class TurnLights;
}

namespace texas {

// A hold'em seat: the shared seat with hole cards, the all-in mark, the name of the own hand and the hurry of the own
// turn.
class SeatView : public room::SeatView {
 public:
  explicit SeatView(Place place);

  void showHandcard(std::size_t index, Hand::Cards faces, Motion motion);
  bool holdsBothCards() const { return cards_ && cards_->bothLanded(); }
  void showStatus(Status status);
  void hideAllinAnim();
  void fold();
  // The own cards stay where they are.
  void reveal(Hand::Cards faces);
  void markCards(CardMarks marks);
  void showMyCardType(std::optional<rules::HandType> type);

  // Pulses the lights. In the own turn `onHalfTime` is called once, and later the countdown sounds.
  void userTurnsAnim(std::function<void()> onHalfTime);
  void playDiceResultAnim();
  // Clears what a hand has left; the player stays.
  void endGame();

 private:
  void onFilled() override;
  void onEmptied() override { endGame(); }
  void onCleanup() override { stopShakeCard(); }
  HoleCards& cards();
  void shakeCard();
  void stopShakeCard();

  room::TurnLights& lights_;
  Ref<HoleCards> cards_;
  room::betting::MoveMarks moves_;
  Ref<Node> handType_;
  std::function<void()> onHalfTime_;
  bool needShake_ = false;
  ui::SoundManager::Handle countdown_ = 0;
};

using SeatManager = room::SeatsOf<SeatView>;

}  // namespace texas
