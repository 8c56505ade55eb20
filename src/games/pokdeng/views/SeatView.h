#pragma once

#include <cstdint>
#include <vector>

#include "games/pokdeng/Types.h"
#include "room/seats/SeatView.h"
#include "room/seats/Seats.h"

namespace room {
class BetPlate;
class PokerCard;
}  // namespace room
namespace ui {
class NumberImage;
}

namespace pokdeng {

// A Pok Deng seat: the shared seat with its hand of two or three cards, the label of its points or type with the
// multiple, the pok mark, its stake on the felt and the dealer's badge. At place 3 its parts are seat.3.label, .pok,
// .mul, .stake and .dealer.
class SeatView : public room::SeatView {
 public:
  explicit SeatView(Place place);

  Vec2 positionAt(Place place) const override;

  // Card index from 0; a card byte of 0 is drawn face down. A hand that has been shown takes no more cards.
  void dealCard(std::size_t index, int card, Motion motion);
  // Where a dealt card lands, on the scene.
  Vec2 cardSpot(std::size_t index) const;
  float cardScale() const;
  float cardTurn(std::size_t index) const;
  void showHand(const std::vector<int>& cards);
  bool isShown() const { return shown_; }
  std::size_t cardCount() const { return cards_.size(); }
  // Types up to three cards of one suit read as points with a "p"; the others by their word.
  void setCardTypeLabel(int cardType, int multiple, int points);
  void clearCardTypeLabel();
  void setPokDeng(int cardType);
  // Cards, label, marks and stake.
  void clearHand();

  // The stake on the felt. Chips are split in the table's unit.
  void bet(std::int64_t amount, std::int64_t unit, Motion motion);
  std::int64_t stake() const { return stake_; }
  // Where the stake lies, on the scene.
  Vec2 stakePoint() const;
  // The plate goes; the chips stay for the settlement to take.
  void hideStakePlate();
  void clearStake();

  void setDealing(bool dealing);
  void showWinner();
  // Where the rising win or loss amount begins, in the seat.
  Vec2 risingAmountAt() const;

 private:
  bool showsOwnHand() const { return isOwn() && place() == kOwnPlace; }
  void onPlaced() override;
  void onWalking(bool walking) override;
  void onFilled() override;
  void onEmptied() override;
  void placeStake();
  void layOutHand();
  void drawStake(Motion motion);
  Vec2 cardAt(std::size_t index) const;
  // The label and the multiple of a hand's type.
  void placeLabel();

  std::vector<room::PokerCard*> cards_;
  bool shown_ = false;
  ui::NumberImage& label_;
  Sprite& pok_;
  Sprite& multiple_;
  Sprite& dealerIcon_;
  Node& stakeSpot_;
  room::BetPlate& stakePlate_;
  Ref<Node> pile_;
  std::int64_t stake_ = 0, unit_ = 0;
  bool walking_ = false;
};

// The seats; arrows point at the own seat when it has come to its place.
class SeatManager : public room::SeatsOf<SeatView> {
 public:
  SeatManager(Node& layer, const room::SeatsOptions& options, Node& effects)
      : SeatsOf(layer, options), effects_(effects) {}

 private:
  void onOwnSeatArrived(room::SeatView& view) override;

  Node& effects_;
};

}  // namespace pokdeng
