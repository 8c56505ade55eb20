#pragma once

#include <functional>
#include <vector>

#include "games/qiuqiu/Variant.h"
#include "games/qiuqiu/views/TileHand.h"
#include "room/betting/Hand.h"
#include "room/betting/MoveMarks.h"
#include "room/seats/SeatView.h"
#include "room/seats/Seats.h"
#include "room/turns/SeatEffects.h"
#include "ui/SoundManager.h"

namespace room {
class TurnLights;
class PokerCard;
}  // namespace room

namespace qiuqiu {

using room::betting::Status;

// What the end of a hand shows of one seat's pieces.
struct Shown {
  std::vector<int> pieces;
  int firstPoints = Deal::kUnknown, lastPoints = Deal::kUnknown, cardType = 0;
};

// A seat of the table, which walks round it when the own player sits down or stands up: the shared seat with its
// pieces (the own face up, the others' face down until they show), the all-in mark, the turn lights, the mark of a
// player laying out tiles and the win. Its pieces are named <variant>.back.<n>, .piece.<n>, .points and .type.
class SeatView : public room::SeatView {
 public:
  // Sangong's points, a digit and the word for a point; the room must hold it.
  static constexpr std::string_view kPointsSheet = "platform/image/sangongroom/s_point.sheet";

  SeatView(const Variant& variant, Place place);

  Vec2 positionAt(Place place) const override;

  // A piece of the first deal or the last lands; the own seat shows it face up.
  void deal(int slot, const Deal& deal);
  // The pieces that another player holds, face down, after a reconnection.
  void showBacks(int count);
  int pieceCount() const { return pieces_; }
  // On the scene: where the face-down piece `index` (from 0) lies.
  Vec2 backPoint(int index) const { return position() + backAt(index); }
  // On the scene: where the piece of a deal's slot (from 1) lands.
  Vec2 dealPoint(int slot) const;
  void fold();
  void show(const Shown& shown);
  bool hasShown() const { return static_cast<bool>(shown_); }
  void showStatus(Status status);
  void hideAllIn();
  // 1 laying out, 2 done, anything else nothing.
  void showSwitchTag(int status);
  // Pulses the lights. In the own turn `onHalfTime` is called once, and later the countdown sounds.
  void userTurnsAnim(std::function<void()> onHalfTime);
  void playWin();
  // Clears what a hand has left; the player stays.
  void endGame();

  // The own tiles, at QiuQiu.
  TileHand* tiles() const { return tiles_.get(); }
  std::vector<int> cards() const;

 private:
  void onFilled() override;
  void onEmptied() override { endGame(); }
  void onPlaced() override;
  void onCleanup() override { stopShakeCard(); }
  static room::SeatLook othersLookAt(const Variant& variant, Place place);
  static room::SeatLook ownLookAt(const Variant& variant, Place place);
  const Spot& spot() const;
  Vec2 backAt(int index) const;
  std::string part(std::string_view suffix) const;
  Node& addPiece(Node& to, int piece, float scale, bool faceUp);
  void showLabel(Node& to, Vec2 at, const Shown& shown);
  void shakeCard();
  void stopShakeCard();

  const Variant& variant_;
  room::TurnLights& lights_;
  room::betting::MoveMarks moves_;
  Ref<Node> backs_, ownCards_, shown_, switchTag_, label_;
  Ref<TileHand> tiles_;
  std::vector<int> ownCardBytes_;
  int pieces_ = 0;
  bool folded_ = false;
  std::function<void()> onHalfTime_;
  bool needShake_ = false;
  ui::SoundManager::Handle countdown_ = 0;
};

// A variant's seats, made from their slot's place.
template <const Variant& (*variant)()>
class SeatOf : public SeatView {
 public:
  explicit SeatOf(Place place) : SeatView(variant(), place) {}
};

// The seats of a variant; arrows point at the own seat when it has come to its place.
template <class View>
class TableSeats : public room::SeatsOf<View> {
 public:
  TableSeats(Node& layer, const room::SeatsOptions& options, Node& effects)
      : room::SeatsOf<View>(layer, options), effects_(effects) {}

 private:
  void onOwnSeatArrived(room::SeatView& view) override { room::playSeatMove(effects_, view.pointAt(), kArrowsReach); }
  static constexpr float kArrowsReach = 95;

  Node& effects_;
};

using Seats = room::Seats;

}  // namespace qiuqiu
