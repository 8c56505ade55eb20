#pragma once

#include <functional>

#include "core/SchedulerPool.h"
#include "games/king/TableModel.h"
#include "games/king/TableNodes.h"

namespace king {

class SeatManager;
class TouchManager;

// Draws every card of the table from the model: the own hand along the bottom, the others' backs beside their seats,
// the piles and the hands shown at the result. Own cards are named mypoker, the others' backs by their owner's uid and
// the cards on the table poker, so that a card is found by what it is.
class BottomManager {
 public:
  BottomManager(const TableNodes& nodes, TableModel& model, SeatManager& seats, TouchManager& touch);

  // Every card goes.
  void reset();
  // Round the table from the dealer, one card at a time.
  void dealerCardAnim(const std::vector<int>& order);
  // What the model holds, at once: the own hand, the backs and the piles.
  void restore();
  // The backs of one player, at once.
  void layBacks(int uid);

  void getACard(int card);
  void userGetACard(int uid);
  // In hand order; with `suggest` the suggested discard rises a moment later.
  void checkMyPoker(bool suggest);
  // Raises the selected cards and lowers the others.
  void showSelection();
  void myCardsAddDark();
  void myCardsRemoveDark();

  // Onto its pile.
  void discard(const Discard& laid, bool animated);
  // Every pile to the deck.
  void clearOutPokerCards();
  // A hand at the result, beside its seat; a special hand lies above the banners.
  void showResultCards(int uid, const std::vector<int>& cards, bool special);
  void showOwnSpecialHand(const std::vector<int>& cards);

  // Tells of a tap on an own card.
  std::function<void(int card)> onTap;
  // Under auto play nothing is suggested.
  std::function<bool()> isTrustShip;

 private:
  PokerCard* myCard(int card) const;
  std::vector<Node*> named(std::string_view name) const;
  PokerCard& addMyCard(int card, Vec2 at, float scale);
  void accept(PokerCard& card);
  void flyToSlot(PokerCard& card, int slot, base::Seconds after);
  Sprite& addBack(int uid, Vec2 at);
  void checkOtherPoker(int uid, bool animated);
  void deleteCards(int uid, std::size_t count);
  void dealBacks(int uid, base::Seconds start);
  void dealMine(base::Seconds start);
  void layOnPile(PokerCard& card, const Discard& laid, int index, bool animated);
  int getTag() { return ++tag_; }

  const TableNodes& nodes_;
  TableModel& model_;
  SeatManager& seats_;
  TouchManager& touch_;
  poker::SchedulerPool steps_;
  int tag_ = 1;
};

}  // namespace king
