#pragma once

#include <deque>
#include <map>

#include "protocol/messages/Texas.h"
#include "sandbox/game/Table.h"
#include "sandbox/game/betting/Betting.h"
#include "sandbox/game/texas/HandValue.h"

namespace sandbox {

// A nine-seat table of no-limit hold'em, for chips or gold. Its rules are in docs/sandbox.md.
class TexasTable : public Table {
 public:
  using LoginReply = protocol::texas::LoginReply;

  // How a test arranges a hand, by seat. Cards that it leaves out are dealt by chance; a bot with no move left checks
  // or calls.
  struct Script {
    std::optional<int> dealer;
    std::map<int, std::vector<int>> hole;
    std::vector<int> board;
    std::map<int, std::deque<Move>> moves;
  };

  struct Hand {
    Betting betting;
    int smallBlindSeat = 0, bigBlindSeat = 0;
    std::map<int, std::vector<int>> hole;  // by seat
    std::vector<int> board, toCome;
    std::optional<std::map<int, std::deque<Move>>> scriptedMoves;
    int street = protocol::texas::kPreFlop;  // a `rootstate`
    int actor = protocol::kNoSeat;
    bool paid = false;
  };

  explicit TexasTable(const TableSetup& setup);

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

  void startHand();
  std::vector<Contender> moveButton(std::optional<int> dealer);
  void shuffle(Script script);
  void postBlinds();
  void dealHoleCards();
  void passTurn(std::optional<int> after);
  void moveForBot(Contender& bot);
  void timeOut(Contender& idler);
  bool play(Contender& contender, Move move);
  void endStreet();
  void dealStreet();
  void showDown();
  void payOut();
  void endHand();

  bool isRunning() const { return hand_ && hand_->street != protocol::texas::kEnded; }
  const Contender* contenderOf(const Player& player) const;
  HandValue valueAt(int seat) const;
  void describeHand(LoginReply& reply);
  std::int64_t bigBlind() const { return 2 * level().stake; }

  std::optional<Hand> hand_;
  std::optional<Script> script_;
  std::map<int, int> missedTurns_;  // by uid, in a row
  int dealer_ = protocol::kNoSeat, handsPlayed_ = 0;
};

}  // namespace sandbox
