#pragma once

#include "protocol/messages/Gaple.h"
#include "sandbox/game/TurnTable.h"
#include "sandbox/game/gaple/GapleRound.h"

namespace sandbox {

// A Gaple table: it paces the games and moves the chips. Its rules are in docs/gaple.md.
class GapleTable : public TurnTable {
 public:
  using LoginReply = protocol::gaple::LoginReply;
  enum class Phase { idle, countdown, dealing, turn, betweenTurns, showing, result };
  // `ret` of a refused play or pass.
  static constexpr int kNotOnTurn = -1, kNotHeld = -3, kIllegal = -5;

  explicit GapleTable(const TableSetup& setup);

  Phase phase() const { return phase_; }
  // From the deal to the result.
  const std::optional<GapleRound>& round() const { return round_; }
  bool isOnTurn(int uid) const override { return phase_ == Phase::turn && round_->onTurn().uid == uid; }
  std::int64_t pot() const { return pot_; }
  // Fixes the next game's dealer and its deck, which must be a whole set.
  void stackNextDeal(int dealerUid, std::vector<rules::Domino> deck);

  bool mayChangeTable(const Player& player) const override { return !inRound(player); }

 private:
  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  bool inRound(const Player& player) const override { return round_ && round_->handOf(player.uid()); }
  void onStood(Account& account, int seat) override;
  int mover() const override { return round_->onTurn().uid; }
  void moveForPlayer() override;

  void describeRound(LoginReply& reply, int uid);
  protocol::gaple::ShowCards shownCards() const;
  std::vector<int> tileIdsOf(int uid) const;

  void countDown();
  void deal();
  void beginTurn();
  void onPlay(Player& from, const protocol::gaple::Play& request);
  void onPass(Player& from);
  void play(GapleRound::Move move);
  void pass();
  void goOnAfter(base::Seconds pause);
  void showCards();
  void payOut();
  void settle();
  std::int64_t take(Account& from, std::int64_t amount);

  Phase phase_ = Phase::idle;
  std::optional<GapleRound> round_;
  std::vector<rules::Domino> stackedDeck_;
  std::vector<Account*> contenders_;  // those of the round who are still there, or were when it ended
  protocol::gaple::Result result_;    // paid and not yet told
  std::int64_t pot_ = 0;
};

}  // namespace sandbox
