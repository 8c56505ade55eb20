#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "rules/DummyMelds.h"

namespace sandbox {

// The cards of one game of Dummy: the stock, the hands, the discard pile, the melds, whose turn it is, the scores and
// the flower cards. Money and time are the table's. Its rules are in docs/dummy.md.
class DummyRound {
 public:
  using Cards = rules::dummy::Cards;
  static constexpr int kSeats = 4;
  static constexpr int kTwoOfClubs = 0x12, kQueenOfSpades = 0x3C;

  // The flower codes: 0x40 and a number for a bonus, 0x50 and a number for a penalty.
  enum Flower : int {
    P_FIRSTCARD = 65,
    P_SPECAILCARD = 66,
    P_SUIT_KNOCK = 67,
    P_KNOCK = 68,
    P_SPECIAL_KNOCK = 69,
    P_FLUSH_KNOCK = 70,
    P_ONCE_KNOCK = 71,
    P_SUPER_KNOCK = 72,
    D_SCORE = 81,
    D_DUMMY = 82,
    D_FIRSTCARD = 83,
    D_SPECIALCARD = 84,
    D_KNOCK = 85,
    D_UNLUCK = 86,
  };
  struct FlowerCard {
    int uid = 0, code = 0, score = 0;
  };

  struct Placed {
    int card = 0, owner = 0;  // who put it there
  };
  using Meld = std::vector<Placed>;
  struct Hand {
    int uid = 0, seat = 0;
    Cards cards;
    int score = 0;  // of the melded cards and the flowers so far
    std::vector<int> flowers;
  };
  enum class Step { draw, discard };

  struct Built {
    Cards intoHand, meld;
    int score = 0;
  };
  struct LaidOff {
    int card = 0, toUid = 0, toSeat = 0, whichSuit = 0, score = 0;
  };
  struct Outcome {
    int uid = 0, seat = 0;
    Cards melded, held;
    int suitScores = 0, handScores = 0, flowerScores = 0;
    std::vector<int> flowers;
    int total() const { return suitScores + handScores + flowerScores; }
  };

  static int pointsOf(int card);

  // The players in turn order with their seats; the hands are dealt from the back of the deck, then the first card
  // is turned up onto the pile.
  DummyRound(const std::vector<std::pair<int, int>>& uidsAndSeats, std::vector<int> deck);

  const std::vector<Hand>& hands() const { return hands_; }
  const Hand* handOf(int uid) const;
  const Hand& onTurn() const { return hands_[turn_]; }
  Step step() const { return step_; }
  int stockLeft() const { return static_cast<int>(stock_.size()); }
  const Cards& pile() const { return pile_; }
  int firstCard() const { return firstCard_; }
  const std::vector<Meld>& meldsAt(int seat) const { return melds_[static_cast<std::size_t>(seat)]; }
  rules::dummy::TableMelds table() const;
  bool hasMeld(int uid) const;
  bool isOver() const { return over_; }
  int knocker() const { return knocker_; }  // 0 when the stock ran out
  int multiple() const { return multiple_; }
  // What the knock itself scores, announced with the knock; its flower only names the kind.
  int knockScore() const { return knockScore_; }

  // Each move is made by the player on turn and checked; an illegal one changes nothing.
  std::optional<int> draw();
  std::optional<Built> build(const Cards& fromHand, const Cards& fromPile);
  std::optional<int> meld(const Cards& cards);  // the score it adds
  std::optional<LaidOff> layOff(int card);
  bool discard(int card);
  bool knock();
  // Melds and lays off the whole hand in the draw step, and knocks with what is left.
  struct Plan {
    std::vector<Cards> melds;
    Cards layOffs, left;
  };
  static std::optional<Plan> wayOut(const rules::dummy::TableMelds& table, const Cards& hand, int ownSeat);
  bool mayOnceKnock() const;
  void beginOnceKnock() { onceKnock_ = true; }
  // Ends the game for a knock with what the hand holds, however many cards.
  void goOut();

  // What has fired since the last call.
  std::vector<FlowerCard> takeFlowers() { return std::exchange(flowers_, {}); }
  // The penalties of the game's end, then everyone's outcome in turn order.
  std::vector<Outcome> finish();
  void forfeit(int uid);

 private:
  Hand& hand() { return hands_[turn_]; }
  Hand* findHand(int uid);
  void fire(Hand& hand, int code, int score);
  int meldScore(Hand& hand, const Cards& cards);
  bool isFlush(int uid) const;
  void endByKnock(bool emptied, int lastCard);
  void passTurn();

  std::vector<Hand> hands_;
  Cards stock_;  // drawn from the back
  Cards pile_;   // the newest last
  int firstCard_ = 0;
  std::array<std::vector<Meld>, kSeats> melds_;
  std::size_t turn_ = 0;
  Step step_ = Step::draw;
  int lastDiscarder_ = 0;
  int tookFromUid_ = 0;  // whose discard the player on turn built with this turn
  bool onceKnock_ = false, over_ = false;
  int knocker_ = 0, multiple_ = 1, knockScore_ = 0;
  std::vector<FlowerCard> flowers_;
};

}  // namespace sandbox
