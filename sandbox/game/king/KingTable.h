#pragma once

#include <map>

#include "protocol/messages/King.h"
#include "sandbox/game/TurnTable.h"
#include "sandbox/game/king/KingRound.h"

namespace sandbox {

// A King table: it paces the rounds and moves the chips. Its rules are in docs/king.md.
class KingTable : public TurnTable {
 public:
  using LoginReply = protocol::king::LoginReply;
  using Result = protocol::king::Result;
  enum class Phase { idle, countdown, dealing, turn, betweenTurns, result };
  // `ret` of a refused draw, discard or PK.
  static constexpr int kNotOnTurn = 1, kNotAllowed = 2;

  explicit KingTable(const TableSetup& setup);

  Phase phase() const { return phase_; }
  // From the deal to the result.
  const std::optional<KingRound>& round() const { return round_; }
  bool isOnTurn(int uid) const override { return phase_ == Phase::turn && round_->onTurn().uid == uid; }
  // The end of the last round, once there has been one.
  const std::optional<Result>& lastResult() const { return lastResult_; }
  // Fixes the next round's dealer and its deck, drawn from the back.
  void stackNextDeal(int dealerUid, std::vector<int> deck);

  bool mayChangeTable(const Player& player) const override { return !inRound(player); }

 private:
  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  bool inRound(const Player& player) const override { return round_ && round_->handOf(player.uid()); }
  void onStood(Account& account, int seat) override;
  int mover() const override { return round_->onTurn().uid; }
  void moveForPlayer() override;

  void describeRound(LoginReply& reply, int uid);

  void countDown();
  void deal();
  void beginTurn();
  void onDraw(Player& from);
  void onOutCard(Player& from, const protocol::king::OutCard& request);
  void onPk(Player& from);
  void draw();
  void discard(const std::vector<int>& cards);
  void pk();
  void goOnAfter(base::Seconds pause);
  void endRound(int type, int winner, int called = 0);
  // As much of the amount as `from` has; the round's changes count it.
  std::int64_t pay(Account& from, Account& to, std::int64_t amount);

  Phase phase_ = Phase::idle;
  std::optional<KingRound> round_;
  std::optional<Result> lastResult_;
  std::vector<int> stackedDeck_;
  std::map<int, std::int64_t> changes_;  // of the balances in this round, by uid
};

}  // namespace sandbox
