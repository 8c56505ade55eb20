#pragma once

#include <map>
#include <memory>
#include <set>

#include "protocol/messages/QiuQiu.h"
#include "sandbox/game/BettingTable.h"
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
class QiuQiuTable : public BettingTable {
 public:
  using LoginReply = protocol::qiuqiu::LoginReply;

  // How a test arranges a hand, by seat. Hands that it leaves out are dealt by chance; a bot with no move left checks
  // or calls. A raise's money is what it adds.
  struct Script {
    std::optional<int> dealer;
    std::map<int, std::vector<int>> hands;  // the first deal, then the last tile or card
    ScriptedMoves moves;
  };

  // Its `cards` are each seat's hand; a QiuQiu hand is in its layout.
  struct Hand : BettingHand {
    std::map<int, std::vector<int>> toCome;
    int round = kFirstRound;
    std::set<int> laidOut;  // the seats that confirmed their layout
  };
  static constexpr int kFirstRound = 1, kLastRound = 2, kArranging = 3, kEnded = 4;
  static constexpr int kArrangeSeconds = 7;

  explicit QiuQiuTable(const TableSetup& setup, Variant variant = {});

  // For tests.
  void arrangeNextHand(Script script) { script_ = std::move(script); }
  const Hand* hand() const { return hand_.get(); }

 private:
  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  int stateOf(const Player& player) const override;
  BettingHand* bettingHand() const override { return hand_.get(); }
  bool isRunning() const override { return hand_ && hand_->round != kEnded; }
  void markEnded() override { hand_->round = kEnded; }
  void dealHand() override;
  void nextRound() override;
  std::weak_ordering compareHands(int seat, int otherSeat) const override;
  double strengthAt(int seat) const override;
  void closeHand() override;
  std::optional<Move> moveOf(const Contender& contender, const protocol::betting::Action& action) const override;
  protocol::betting::Turn turnFor(const Contender& contender) const override;
  void onFoldedOutOfTurn() override;

  void describeHand(const Player& to, LoginReply& reply);
  void shuffle(Script script);
  void takeAntes();
  void dealFirst();
  void dealLast();
  void startArranging();
  void layOut(Player& from, const std::vector<int>& layout);
  void confirm(const Contender& contender);
  bool allLaidOut() const;
  void showDown();

  Judgement judgementAt(int seat) const;

  Variant variant_;
  std::unique_ptr<Hand> hand_;
  std::optional<Script> script_;
};

class SangongTable : public QiuQiuTable {
 public:
  static constexpr Variant kSangong{.deck = Deck::playingCards, .seats = 9, .firstDeal = 2, .arranges = false};

  explicit SangongTable(const TableSetup& setup) : QiuQiuTable(setup, kSangong) {}
};

}  // namespace sandbox
