#pragma once

#include <map>
#include <set>

#include "protocol/messages/Dummy.h"
#include "sandbox/game/TurnTable.h"
#include "sandbox/game/dummy/DummyRound.h"

namespace sandbox {

// A Dummy table: it paces the games, plays for bots and for those on auto play, and moves the money. Its rules are in
// docs/dummy.md.
class DummyTable : public TurnTable {
 public:
  using LoginReply = protocol::dummy::LoginReply;
  enum class Phase { idle, countdown, dealing, turn, betweenMoves, ending, result };
  static constexpr int kRefused = 1;  // `ret` of a refused request
  // The user states of the seats.
  static constexpr int USER_SEAT = 0, USER_PLAY = 1, USER_READY = 2;

  explicit DummyTable(const TableSetup& setup);

  Phase phase() const { return phase_; }
  const std::optional<DummyRound>& round() const { return round_; }
  bool isOnTurn(int uid) const override { return phase_ == Phase::turn && round_->onTurn().uid == uid; }
  bool isReady(int uid) const { return ready_.contains(uid); }
  // Fixes the next game's deck, dealt from the back, and who begins.
  void stackNextDeal(int firstUid, std::vector<int> deck);

  bool mayChangeTable(const Player& player) const override { return !inRound(player); }

 private:
  void sendSnapshot(Player& to) override;
  void onPacket(Player& from, const protocol::Packet& packet) override;
  bool inRound(const Player& player) const override {
    return round_ && !round_->isOver() && round_->handOf(player.uid());
  }
  void onStood(Account& account, int seat) override;
  int stateOf(const Player& player) const override;
  int mover() const override { return round_->onTurn().uid; }
  void moveForPlayer() override;

  void describeGame(LoginReply& reply, int uid);
  int secondsToNextGame() const;
  std::vector<std::pair<int, int>> turnOrder();

  void countDown();
  void deal();
  void beginTurn();
  void onReady(Player& from);
  void onDraw(Player& from);
  void onBuild(Player& from, const protocol::dummy::BuildCard& request);
  void onMeld(Player& from, const protocol::dummy::SuitCard& request);
  void onLayOff(Player& from, const protocol::dummy::SaveCard& request);
  void onDiscard(Player& from, const protocol::dummy::FoldCard& request);
  void onKnock(Player& from);
  void onOnceKnock(Player& from);

  void draw();
  bool build(const DummyRound::Cards& fromHand, const DummyRound::Cards& fromPile);
  bool meld(const DummyRound::Cards& cards);
  bool layOff(int card);
  bool discard(int card);
  void knock();
  void onceKnock();
  void announceFlowers();
  // After a move that keeps the turn: the game may have ended with it.
  void afterMove();
  void endGame();
  std::int64_t pay(Account& from, Account& to, std::int64_t amount);

  Phase phase_ = Phase::idle;
  std::optional<DummyRound> round_;
  std::vector<int> stackedDeck_;
  int firstUid_ = 0;
  std::set<int> ready_;
  std::map<int, int> satOut_;    // games in a row that a seated person was not ready for, by uid
  std::map<int, int> winTimes_;  // games won in a row, by uid
};

}  // namespace sandbox
