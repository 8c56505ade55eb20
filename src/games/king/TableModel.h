#pragma once

#include <map>
#include <optional>
#include <vector>

#include "protocol/messages/King.h"

namespace king {

// A discard lying on a pile: the cards of one rank that a player put down, or called with.
struct Discard {
  int uid = 0;
  std::vector<int> cards;
  bool isCall = false;
};

// What the buttons offer, which decides what a tap on an own card does.
enum class Offer { nothing, choice, discard };

// The cards of a King table as the server has told of them: the own hand and its selection, how many cards the others
// hold, the piles and the deck. The views draw it, so a count is right while the cards still fly.
class TableModel {
 public:
  void clear();

  // Exactly five cards deal the own player in; otherwise only the others get cards.
  void deal(int dealerUid, const std::vector<int>& players, const std::vector<int>& cards, int ownUid);
  void restore(const protocol::king::LoginReply& reply, int ownUid);

  // From the deal to the result. At the result nobody holds cards any more, as far as the seats go.
  bool isRunning() const { return running_; }
  void endRound() {
    running_ = false;
    cardNums_.clear();
  }
  // The table is cleared after the result: the own hand goes with it.
  void clearHand() {
    hand_.clear();
    selection_.clear();
  }
  int dealerUid() const { return dealerUid_; }
  bool isDealtIn() const { return dealtIn_; }
  const std::vector<int>& hand() const { return hand_; }  // as it came; handOrder() for the screen
  std::vector<int> handOrder() const;
  int cardNum(int uid) const;
  void setCardNum(int uid, int count);
  int deckLeft() const { return deckLeft_; }
  void setDeckLeft(int count);

  // A seventh card is refused. False when the card was not taken.
  bool take(int card);
  void drew(int uid);
  // Lays a discard on the piles; the dealer's starts them afresh. The own cards leave the hand and the selection.
  // Gives the discard as it lies, which is at most four cards.
  const Discard& discard(const protocol::king::Discarded& discarded, int ownUid);
  const std::vector<Discard>& piles() const { return piles_; }
  void clearPiles() { piles_.clear(); }
  // The first card of the latest discard, which a call must match.
  std::optional<int> lastCard() const;
  void setLastCard(std::vector<int> cards) { lastCard_ = std::move(cards); }

  Offer offer() const { return offer_; }
  void setOffer(Offer offer) { offer_ = offer; }
  const std::vector<int>& selection() const { return selection_; }
  bool isSelected(int card) const;
  // The suggested discard.
  void suggest();
  // Every own card of that card's rank; false when there is none.
  bool preselectCall(int card);
  // A tap on an own card; true when the selection changed.
  bool tap(int card);
  void clearSelection() { selection_.clear(); }

 private:
  std::vector<int> cardsOfRank(int rank) const;

  std::vector<int> hand_;
  std::vector<int> selection_;
  std::map<int, int> cardNums_;  // of the others, by uid
  std::vector<Discard> piles_;
  std::vector<int> lastCard_;
  int dealerUid_ = -1;
  int deckLeft_ = 0;
  bool dealtIn_ = false, running_ = false;
  Offer offer_ = Offer::nothing;
};

}  // namespace king
