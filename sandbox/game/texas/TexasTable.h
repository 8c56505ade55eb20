#pragma once

#include <map>
#include <memory>

#include "protocol/messages/Texas.h"
#include "sandbox/game/BettingTable.h"
#include "sandbox/game/texas/HandValue.h"

namespace sandbox {

// A nine-seat table of no-limit hold'em, for chips or gold. Its rules are in docs/sandbox.md.
class TexasTable : public BettingTable {
 public:
  using LoginReply = protocol::texas::LoginReply;

  // How a test arranges a hand, by seat. Cards that it leaves out are dealt by chance; a bot with no move left checks
  // or calls.
  struct Script {
    std::optional<int> dealer;
    std::map<int, std::vector<int>> hole;
    std::vector<int> board;
    ScriptedMoves moves;
  };

  // Its `cards` are each seat's hole cards.
  struct Hand : BettingHand {
    int smallBlindSeat = 0, bigBlindSeat = 0;
    std::vector<int> board, toCome;
    int street = protocol::texas::kPreFlop;  // a `rootstate`
  };

  explicit TexasTable(const TableSetup& setup);

  // For tests.
  void arrangeNextHand(Script script) { script_ = std::move(script); }
  const Hand* hand() const { return hand_.get(); }

 private:
  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  BettingHand* bettingHand() const override { return hand_.get(); }
  bool isRunning() const override { return hand_ && hand_->street != protocol::texas::kEnded; }
  void markEnded() override { hand_->street = protocol::texas::kEnded; }
  void dealHand() override;
  void nextRound() override;
  std::weak_ordering compareHands(int seat, int otherSeat) const override;
  double strengthAt(int seat) const override;
  void closeHand() override;

  void shuffle(Script script);
  void postBlinds();
  void dealHoleCards();
  void dealStreet();
  void showDown();

  HandValue valueAt(int seat) const;
  void describeHand(LoginReply& reply);
  std::int64_t bigBlind() const { return 2 * level().stake; }

  std::unique_ptr<Hand> hand_;
  std::optional<Script> script_;
};

}  // namespace sandbox
