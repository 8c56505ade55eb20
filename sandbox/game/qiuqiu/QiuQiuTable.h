#pragma once

#include <deque>
#include <map>
#include <set>

#include "protocol/messages/QiuQiu.h"
#include "sandbox/game/Table.h"
#include "sandbox/game/betting/Betting.h"
#include "sandbox/game/qiuqiu/HandJudge.h"

namespace sandbox {

// What tells Sangong from QiuQiu at the table.
struct Variant {
  Deck deck = Deck::dominoes;
  int seats = 7;
  std::size_t firstDeal = 3;  // then one more
  bool arranges = true;       // the players lay out their tiles as two pairs before the showdown
};

// A table of QiuQiu (four dominoes as two pairs) or Sangong (three cards), for chips or gold: an ante, two betting
// rounds with a last tile or card between them, then the showdown. Its rules are in docs/qiuqiu.md.
class QiuQiuTable : public Table {
 public:
  using LoginReply = protocol::qiuqiu::LoginReply;

  // How a test arranges a hand, by seat. Hands that it leaves out are dealt by chance; a bot with no move left checks
  // or calls. A raise's money is what it adds.
  struct Script {
    std::optional<int> dealer;
    std::map<int, std::vector<int>> hands;  // the first deal, then the last tile or card
    std::map<int, std::deque<Move>> moves;
  };

  struct Hand {
    Betting betting;
    std::map<int, std::vector<int>> hands;  // by seat; a QiuQiu hand is in its layout
    std::map<int, std::vector<int>> toCome;
    std::optional<std::map<int, std::deque<Move>>> scriptedMoves;
    int round = kFirstRound;
    int actor = protocol::kNoSeat;
    std::set<int> laidOut;  // the seats that confirmed their layout
    bool paid = false;
  };
  static constexpr int kFirstRound = 1, kLastRound = 2, kArranging = 3, kEnded = 4;
  static constexpr int kArrangeSeconds = 7;

  explicit QiuQiuTable(const TableSetup& setup, Variant variant = {});

  // For tests.
  using Table::addBot;
  void arrangeNextHand(Script script) { script_ = std::move(script); }
  const Hand* hand() const { return hand_ ? &*hand_ : nullptr; }
  int handsPlayed() const { return handsPlayed_; }

 private:
  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  bool inRound(const Player& player) const override;
  void onOpened() override;
  void onStood(Account& account, int seat) override;
  int stateOf(const Player& player) const override;

  void describeHand(const Player& to, LoginReply& reply);
  void startHand();
  std::vector<Contender> moveDealer(std::optional<int> dealer);
  void shuffle(Script script);
  void takeAntes();
  void dealFirst();
  void dealLast();
  void passTurn(std::optional<int> after);
  void moveForBot(Contender& bot);
  void timeOut(Contender& idler);
  bool play(Contender& contender, Move move);
  void raiseTo(Player& from, std::int64_t total);
  void endRound();
  void startArranging();
  void layOut(Player& from, const std::vector<int>& layout);
  void confirm(const Contender& contender);
  void showDown();
  void payOut();
  void endHand();

  bool isRunning() const { return hand_ && hand_->round != kEnded; }
  const Contender* contenderOf(const Player& player) const;
  Judgement judgementAt(int seat) const;
  protocol::betting::Turn turnFor(const Contender& contender) const;

  Variant variant_;
  std::optional<Hand> hand_;
  std::optional<Script> script_;
  std::map<int, int> missedTurns_;  // by uid, in a row
  int dealer_ = protocol::kNoSeat, handsPlayed_ = 0;
};

class SangongTable : public QiuQiuTable {
 public:
  static constexpr Variant kSangong{.deck = Deck::playingCards, .seats = 9, .firstDeal = 2, .arranges = false};

  explicit SangongTable(const TableSetup& setup) : QiuQiuTable(setup, kSangong) {}
};

}  // namespace sandbox
