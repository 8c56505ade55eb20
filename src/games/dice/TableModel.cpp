/*
 * Keeps the state and stakes of a round. Amounts are clamped as they enter and added with
 * saturation, so no total can overflow. A round runs through startRound, openBetting and
 * closeBetting, while restore replaces everything from a login.
 */
#include "games/dice/TableModel.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace dice {
namespace {

std::int64_t sumOn(const std::vector<PlacedBet>& bets, rules::dice::Bet bet) {
  std::int64_t sum = 0;
  for (const PlacedBet& placed : bets) sum = addSane(sum, placed.bet == bet ? placed.money : 0);
  return sum;
}

}  // namespace

// A negative amount becomes 0. The cap of a 1024th of the largest value leaves room for ten
// doublings.
std::int64_t saneAmount(std::int64_t amount) {
  return std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int64_t>::max() / 1024);
}

// Only operands of the same sign can overflow, so the sign of `amount` tells which limit was
// passed: the maximum plus 1 stays the maximum.
std::int64_t addSane(std::int64_t sum, std::int64_t amount) {
  std::int64_t result = 0;
  if (!__builtin_add_overflow(sum, amount, &result)) return result;
  return amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

protocol::dice::GameEnd saneEnd(protocol::dice::GameEnd end) {
  for (protocol::dice::Outcome& outcome : end.user) {
    for (protocol::dice::SettledBet& bet : outcome.betInfo) {
      bet.chip = saneAmount(bet.chip);
      bet.win = saneAmount(bet.win);
    }
  }
  return end;
}

void TableModel::restore(const protocol::dice::LoginReply& reply, int ownUid) {
  *this = {};
  // Any number but 1 or 2 counts as waiting, so the cast never yields a value the enum doesn't
  // name.
  state_ = reply.state == 1 || reply.state == 2 ? static_cast<State>(reply.state) : State::waiting;
  for (const protocol::dice::Player& player : reply.users) {
    // An onlooker's stakes are not shown: only seated players and the own player have a place to bet from.
    if (player.seatId < 0 && player.uid != ownUid) continue;
    for (const protocol::dice::Stake& stake : player.betinfo)
      addBet({player.uid, {stake.type, stake.param}, saneAmount(stake.money)}, ownUid);
  }
}

// ownBets_ is deliberately left alone: openBetting still has to move it into lastOwnBets_.
void TableModel::startRound() {
  state_ = State::shaking;
  bets_.clear();
  limitReached_ = false;
}

void TableModel::openBetting() {
  state_ = State::betting;
  // After a round without own bets the older list stays, but repeatable_ remains false since
  // closeBetting cleared it.
  if (!ownBets_.empty()) {
    lastOwnBets_ = std::move(ownBets_);
    repeatable_ = true;
  }
  ownBets_.clear();
}

void TableModel::closeBetting() {
  state_ = State::waiting;
  repeatable_ = false;
}

void TableModel::addBet(PlacedBet placed, int ownUid) {
  placed.money = saneAmount(placed.money);
  if (placed.money <= 0) return;
  bets_.push_back(placed);
  if (placed.uid == ownUid) ownBets_.push_back(placed);
}

std::int64_t TableModel::ownStakeOn(rules::dice::Bet bet) const { return sumOn(ownBets_, bet); }
std::int64_t TableModel::stakeOn(rules::dice::Bet bet) const { return sumOn(bets_, bet); }

std::int64_t TableModel::ownStake() const {
  return std::accumulate(ownBets_.begin(), ownBets_.end(), std::int64_t{0},
                         [](std::int64_t sum, const PlacedBet& placed) { return addSane(sum, placed.money); });
}

}  // namespace dice
