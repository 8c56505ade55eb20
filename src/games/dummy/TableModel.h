#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "protocol/messages/Dummy.h"
#include "rules/DummyMelds.h"

namespace dummy {

using rules::dummy::Cards;

// A player at the table as the server has told it.
struct Seated {
  int uid = 0, seat = protocol::kNoSeat;
  int uState = 0;
  int cardNum = 0, score = 0;  // in the running game
};

// A card on a meld remembers who put it there, and whether it carries that player's flag: a card laid off, or in a
// restored game one that another player put on the meld.
struct MeldCard {
  int card = 0, ownerUid = 0;
  bool flagged = false;
  bool operator==(const MeldCard&) const = default;
};
using Meld = std::vector<MeldCard>;

// The Dummy table as the server has told it so far, and the own player's choice of cards. Every login reply rebuilds
// it from nothing, the own seat included, and every game start clears the last game's cards, melds and scores; once
// a game is over, late score changes add nothing.
class TableModel {
 public:
  static constexpr int kSeats = rules::dummy::UserNum;
  // The user states of the seats.
  static constexpr int USER_STAND = -1, USER_SEAT = 0, USER_PLAY = 1, USER_READY = 2;
  // The phases of a turn.
  static constexpr int NOT_MY_TURN = 0, OPER1 = protocol::dummy::OPER1, OPER2 = protocol::dummy::OPER2;
  enum class Choosing { none, build, meld, layOff };
  enum class Risk { none, feedsABuild, feedsALayOff };

  void restore(const protocol::dummy::LoginReply& reply, int ownUid);
  void start(const protocol::dummy::GameStart& start);
  void sat(int uid, int seat, int uState);
  void stood(int uid);
  void ready(int uid);
  void setOwnSeat(int seat) { ownSeat_ = seat; }

  void turn(const protocol::dummy::Turn& turn);
  void drew(const protocol::dummy::Drew& drew);
  void built(const protocol::dummy::Built& built);
  void melded(const protocol::dummy::Melded& melded);
  void laidOff(const protocol::dummy::LaidOff& laid);
  void discarded(const protocol::dummy::Discarded& discarded);
  void flower(const protocol::dummy::FlowerCard& flower);
  void knocked(const protocol::dummy::Knocked& knocked);
  void gameOver();

  int ownUid() const { return ownUid_; }
  int ownSeat() const { return ownSeat_; }
  bool isSeated() const { return ownSeat_ >= 0 && ownSeat_ < kSeats; }
  // An empty seat takes a tap only while the own player has none.
  bool mayTapEmptySeat() const { return !isSeated(); }
  int viewOf(int seat) const { return rules::dummy::getFixSeatId(seat, ownSeat_); }
  bool isPlaying() const { return playing_; }
  const std::vector<Seated>& players() const { return players_; }
  const Seated* player(int uid) const;
  const Seated* playerAt(int seat) const;

  const Cards& hand() const { return hand_; }
  const Cards& pile() const { return pile_; }
  int firstCard() const { return firstCard_; }
  int stock() const { return stock_; }
  int turnSeat() const { return turnSeat_; }
  int phase() const { return phase_; }
  bool isOwnTurn(int wanted) const { return isSeated() && turnSeat_ == ownSeat_ && phase_ == wanted; }
  const std::vector<Meld>& meldsAt(int seat) const { return melds_[static_cast<std::size_t>(seat)]; }
  rules::dummy::TableMelds melds() const;
  // The seat whose flag the card carries, when it lies on a meld and carries one.
  std::optional<int> flagSeatOf(int card) const;

  // What the own player may start in this phase.
  bool mayDraw() const { return isOwnTurn(OPER1) && stock_ > 0; }
  bool mayBuild() const { return isOwnTurn(OPER1) && rules::dummy::canBuildCard(pile_, hand_).has_value(); }
  // In either phase, the whole hand going out this turn.
  bool mayOnceKnock() const {
    return (isOwnTurn(OPER1) || isOwnTurn(OPER2)) && rules::dummy::canOnceKnock(melds(), hand_);
  }
  bool mayMeld() const { return isOwnTurn(OPER2) && rules::dummy::canSuitCards(melds(), hand_, ownSeat_); }
  bool mayLayOff() const { return isOwnTurn(OPER2) && rules::dummy::canSaveCard(melds(), hand_, ownSeat_); }
  bool mayKnock() const { return isOwnTurn(OPER2) && hand_.size() == 1; }
  bool mayDiscard() const { return isOwnTurn(OPER2) && selHand_.size() == 1 && hand_.size() > 1; }

  // The choice of cards: hand cards in every state, pile cards only while choosing a build. Each list keeps the
  // order of the taps.
  Choosing choosing() const { return choosing_; }
  const Cards& chosenHand() const { return selHand_; }
  const Cards& chosenPile() const { return selPile_; }
  void tapHand(int card);
  void tapPile(int card);
  // Starts choosing, with the rules' proposal chosen.
  void choose(Choosing what);
  void clearChoice();
  // A drag lowers the chosen hand cards; what is being chosen stays.
  void dropChosenHand() { selHand_.clear(); }
  bool mayConfirm() const;
  // The own hand's order: sorted by suit, else by value; or one card moved to a slot, from 0.
  void sortHand(bool bySuit);
  void moveInHand(int card, std::size_t slot);
  bool hasOwnMeld() const { return isSeated() && !meldsAt(ownSeat_).empty(); }
  // The risk of discarding the one chosen card while the discard-phase buttons stand.
  Risk risk() const;

  // The requests, with exactly the cards chosen; nothing while the choice is no move.
  std::optional<protocol::dummy::BuildCard> buildRequest() const;
  std::optional<protocol::dummy::SuitCard> meldRequest() const;
  std::optional<protocol::dummy::SaveCard> layOffRequest() const;
  std::optional<protocol::dummy::FoldCard> discardRequest() const;

 private:
  Seated* find(int uid);
  void addScore(int uid, int change);
  void setCardNum(int uid, int cardNum);
  void removeFromHand(const Cards& cards);
  void clearGame();

  int ownUid_ = 0, ownSeat_ = protocol::kNoSeat;
  std::vector<Seated> players_;
  bool playing_ = false;
  Cards hand_, pile_;
  int firstCard_ = 0, stock_ = 0;
  int turnSeat_ = protocol::kNoSeat, phase_ = NOT_MY_TURN;
  std::array<std::vector<Meld>, kSeats> melds_;
  Choosing choosing_ = Choosing::none;
  Cards selHand_, selPile_;
};

}  // namespace dummy
