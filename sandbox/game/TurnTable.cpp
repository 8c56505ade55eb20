/*
 * Runs the clock of a turn through the table's one pending step. For a bot or auto play the step
 * makes the move after a short pause; for a person it waits out the turn, switches auto play on
 * and then moves. Turning auto play off in mid-turn starts the wait again.
 */
#include "sandbox/game/TurnTable.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

constexpr double kQuickestThought = 0.6, kSlowestThought = 1.6;

}  // namespace

void TurnTable::awaitMove() {
  const int uid = mover();
  if (player(uid)->isBot() || onAutoPlay_.contains(uid)) {
    return nextStep(base::Seconds(random().uniform(kQuickestThought, kSlowestThought)), [this] { moveForPlayer(); });
  }
  nextStep(base::Seconds(turnSeconds_), [this, uid] {
    setAutoPlay(*player(uid), true);
    moveForPlayer();
  });
}

int TurnTable::secondsLeftOfTurn() {
  const int uid = mover();
  return player(uid)->isBot() || onAutoPlay_.contains(uid) ? turnSeconds_ : secondsToNextStep();
}

void TurnTable::setAutoPlay(Player& player, bool on) {
  send(player, protocol::AutoPlay{on ? 1 : 0});
  if (on) {
    onAutoPlay_.insert(player.uid());
  } else if (onAutoPlay_.erase(player.uid()) > 0 && isOnTurn(player.uid())) {
    // The player is already off the set, so this replaces the quick automatic move with a whole
    // new turn.
    awaitMove();
  }
}

void TurnTable::autoPlayOffOnLogin(const Player& player) {
  if (onAutoPlay_.erase(player.uid()) > 0 && isOnTurn(player.uid())) awaitMove();
}

void TurnTable::standUpTheIdle() {
  // Emptied as it is read, so that the coming round's marks start afresh.
  for (const int uid : std::exchange(idleThisRound_, {})) {
    if (onAutoPlay_.contains(uid)) standUp(*player(uid), protocol::stand_reason::kNotice);
  }
}

bool TurnTable::countDownTo(int seconds, std::function<void()> deal) {
  standUpTheIdle();
  refreshSeats(level().least_take);
  if (isDeserted()) return false;
  broadcast(protocol::ReadyTime{seconds});
  nextStep(base::Seconds(seconds), std::move(deal));
  return true;
}

std::vector<int> TurnTable::turnOrderFromDealer() {
  std::vector<int> uids;
  for (const Player* player : seated()) uids.push_back(player->uid());
  if (std::ranges::count(uids, dealerUid_) == 0) dealerUid_ = random().pick(uids);
  // With 11, 12 and 13 seated and 12 dealing, the order is 12, 13, 11.
  std::ranges::rotate(uids, std::ranges::find(uids, dealerUid_));
  return uids;
}

}  // namespace sandbox
