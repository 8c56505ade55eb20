/*
 * Keeps the state of the table as the server's packets report it, without touching a view.
 * restore() and start() set up a round, the bet methods add stakes and totals while it runs, and
 * gameOver() closes betting and stores the own result. Whatever changes limits or stakes ends with
 * remask(), which chooses the chips the player may still use.
 */
#include "games/hundred/TableModel.h"

#include <algorithm>
#include <numeric>

#include "base/Saturating.h"

namespace hundred {
namespace {

using namespace protocol::hundred;

constexpr int kBettingWithBets = 1, kBetting = 2;

bool isRegion(int regionId) { return regionId >= 1 && regionId <= kRegions; }

std::int64_t sum(const RegionAmounts& amounts) {
  std::int64_t total = 0;
  for (const std::int64_t amount : amounts) total = base::saturatingAdd(total, amount);
  return total;
}

}  // namespace

void TableModel::restore(const LoginReply& reply, int ownUid) {
  // The chip values are the one thing carried over a login; everything else falls back to its
  // default before the reply is read.
  std::vector<std::int64_t> chips = std::move(chips_);
  *this = TableModel{};
  chips_ = std::move(chips);
  dealerUid_ = reply.dealerUid;
  totalLimit_ = reply.totalLimit;
  selfLimit_ = reply.selfLimit;
  ownBalance_ = reply.money;
  for (const auto& player : reply.sitPlayers) {
    // If the player is seated, the money in the seat's entry replaces the reply's own.
    if (player.uid == ownUid) ownBalance_ = player.money;
  }
  pot_ = reply.totalPot;
  for (const Record& record : reply.records) history_.push_back(record);
  canBet_ = reply.tableStatus == kBettingWithBets || reply.tableStatus == kBetting;
  if (reply.tableStatus == kBettingWithBets) {
    for (const Region& region : reply.regions) {
      if (!isRegion(region.regionId)) continue;
      // The total is recorded before regions without an own bet are skipped, so the others' stakes
      // show there too.
      recordTotal(region.regionId, region.regionTotalBet);
      if (region.betAmount <= 0) continue;
      // Restored bets belong to the round's own bets, or a later bet on the region would show only what came after.
      own_[region.regionId - 1] = region.betAmount;
      ownBets_ = base::saturatingAdd(ownBets_, region.betAmount);
      betHistory_.push_back({region.regionId, region.betAmount, region.regionTotalBet});
    }
  }
  remask();
}

void TableModel::start(const Start& start) {
  clearRound();
  totalLimit_ = start.totalLimit;
  selfLimit_ = start.selfLimit;
  pot_ = start.totalPot;
  canBet_ = true;
  remask();
}

// Pot, balance, limits, history and the chip choice outlast the round.
void TableModel::clearRound() {
  canBet_ = limitReached_ = false;
  ownBets_ = 0;
  totals_ = own_ = {};
  betHistory_.clear();
  // A game over that brings no own result keeps none from the round before.
  forgetOwnResult();
}

// Totals only grow within a round: after 500, a late packet with 300 leaves 500. The id isn't
// checked here, so callers must test it with isRegion() first.
void TableModel::recordTotal(int regionId, std::int64_t regionTotalBet) {
  totals_[regionId - 1] = std::max(totals_[regionId - 1], regionTotalBet);
}

void TableModel::ownBet(const BetReply& reply) {
  // A refusal at the limit only sets the flag; stakes and balance stay as they are.
  if (reply.ret == BetReply::kLimitReached) {
    limitReached_ = true;
    return;
  }
  if (reply.ret != 0 || !isRegion(reply.regionId)) return;
  ownBalance_ = reply.money;
  ownBets_ = base::saturatingAdd(ownBets_, reply.betAmount);
  // The own stake adds up while the total is taken from the server: bets of 100 and 200 on region
  // 2 leave 300 in own_[1].
  own_[reply.regionId - 1] = base::saturatingAdd(own_[reply.regionId - 1], reply.betAmount);
  betHistory_.push_back({reply.regionId, reply.betAmount, reply.regionTotalBet});
  recordTotal(reply.regionId, reply.regionTotalBet);
  remask();
}

void TableModel::seatedBet(const SeatedBet& bet, int ownUid) {
  // An own bet is left out here because ownBet() records it from its reply.
  if (!isRegion(bet.regionId) || bet.uid == ownUid) return;
  recordTotal(bet.regionId, bet.regionTotalBet);
  remask();
}

void TableModel::crowdBet(const CrowdBet& bet) {
  if (!isRegion(bet.regionId)) return;
  recordTotal(bet.regionId, bet.regionTotalBet);
  remask();
}

bool TableModel::gameOver(const GameOver& over, int ownUid) {
  canBet_ = false;
  pot_ = over.totalPot;
  const Outcome* own = over.isNoSeatPlayer == 1 && over.own ? &*over.own : nullptr;
  if (!own) {
    const auto found = std::ranges::find(over.users, ownUid, &Outcome::uid);
    if (found != over.users.end()) own = &*found;
  }
  if (own) {
    ownResult_ = OwnResult{own->money, own->deltaMoney, own->deltaRegion};
    ownBalance_ = own->money;
  }
  // Heaps are read by position, and entry 0 is passed over. isWin values of 1, 1, 0, 0, 1 give the
  // record 1, 0, 0, 1; a list of another length adds none.
  if (over.dealCardInfo.size() == kRegions + 1) {
    const auto won = [&](int region) { return over.dealCardInfo[region].isWin == 1 ? 1 : 0; };
    history_.push_back({won(1), won(2), won(3), won(4)});
  }
  return own != nullptr;
}

void TableModel::chooseChip(int button) {
  if (button < 1 || button > choice_.allowed) return;
  choice_.selected = button;
  // A chip picked by hand is no longer marked automatic, and remask() passes that mark on with the
  // choice.
  choice_.automatic = false;
}

void TableModel::remask() {
  const std::int64_t allowance = rules::hundredAllowance(totalLimit_, selfLimit_, ownBets_, sum(totals_));
  // If no choice comes back, the earlier one stays.
  if (const auto choice = rules::chooseHundredChip(chips_, allowance, choice_)) choice_ = *choice;
}

std::int64_t TableModel::ownOn(int regionId) const { return isRegion(regionId) ? own_[regionId - 1] : 0; }

std::int64_t TableModel::totalOn(int regionId) const { return isRegion(regionId) ? totals_[regionId - 1] : 0; }

std::optional<std::int64_t> TableModel::betToSend(int ownUid) const {
  // Buttons count from 1, so button 1 sends chips_[0]; with none selected there is no bet.
  if (!canBet() || isOwnBanker(ownUid) || choice_.selected < 1) return std::nullopt;
  return chips_.at(choice_.selected - 1);
}

}  // namespace hundred
