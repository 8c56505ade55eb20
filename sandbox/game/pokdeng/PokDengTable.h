#pragma once

#include <optional>
#include <vector>

#include "protocol/messages/PokDeng.h"
#include "rules/PokDengHand.h"
#include "sandbox/game/Table.h"

namespace sandbox {

// A Pok Deng table: a dealer against up to seven players, each hand settled against the dealer alone, and a queue for
// the dealer's seat. Its rules are in docs/pokdeng.md.
class PokDengTable : public Table {
 public:
  using LoginReply = protocol::pokdeng::LoginReply;
  enum class Phase { idle, betting, dealing, turn, showing, result };
  static constexpr int kHouse = 0;  // the uid of the system dealer
  // `ret` of refused requests.
  static constexpr int kRefused = 1, kRefusedWhileDealing = 2;

  explicit PokDengTable(const TableSetup& setup);

  using Table::addBot;

  Phase phase() const { return phase_; }
  int dealerUid() const { return dealerUid_; }
  int dealerSeat() const { return dealerSeat_; }
  const std::vector<int>& queue() const { return queue_; }
  bool isOnTurn(int uid) const { return phase_ == Phase::turn && turnUid() == uid; }
  std::int64_t stakeOf(int uid) const;
  // The cards of a player's running hand, as dealt; empty outside one.
  std::vector<int> cardsOf(int uid) const;
  int handsStarted() const { return handNumber_; }
  // The cards of the next deal, in the order dealt: each hand's first card from the seat after the dealer's round to
  // the dealer, then each second card, then the third cards in the order drawn. What is missing comes at random.
  void stackNextDeal(std::vector<int> cards) { stacked_ = std::move(cards); }

  bool mayChangeTable(const Player& player) const override;
  bool logsInAfterTableChange() const override { return true; }

 private:
  struct Hand {
    int uid = 0, seat = 0;
    std::vector<int> cards;
    std::int64_t stake = 0;
    bool hasMoved = false;
  };

  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  bool inRound(const Player& player) const override;
  void onStood(Account& account, int seat) override;
  Account* dealerToTip() override;

  protocol::pokdeng::Player houseRecord() const;
  protocol::pokdeng::Player recordOf(const Player& player) const;
  void describeHand(LoginReply& reply, const Player& to) const;
  std::vector<int> shownCardsOf(const Hand& hand, int viewer) const;
  Hand* handOf(int uid);
  const Hand* handOf(int uid) const;
  int turnUid() const;
  std::int64_t mostStakeFor(Account& account);

  void start();
  void rotateDealer();
  void promote(int uid);
  void houseReturns();
  void onBet(Player& from, std::int64_t bet);
  void placeBotBets(int hand);
  void acceptBet(Player& player, std::int64_t bet);
  void closeBets();
  void deal();
  void nextTurn();
  void beginTurn(Hand& hand);
  void onOper(Player& from, int operType);
  void move(Hand& hand, int operType);
  int drawCard();
  void showCards();
  void settle();
  void voidHand();
  void onGrab(Player& from, int operType);
  void onQuit(Player& from);
  void sendQueue(Player& to);

  Phase phase_ = Phase::idle;
  int handNumber_ = 0;
  int dealerUid_ = kHouse, dealerSeat_ = 0;
  int dealerHands_ = 0;       // dealt by the present dealer
  bool dealerQuits_ = false;  // at the end of the hand
  std::vector<int> queue_;
  std::vector<Hand> hands_;  // the players in the order of the deal, then the dealer
  int turn_ = -1;
  std::vector<int> deck_, stacked_;
};

}  // namespace sandbox
