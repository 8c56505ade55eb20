/*
 * Flies the cards of a deal from the deck, and a settlement's chips into the pot and out again.
 * settle() sweeps the stakes in and hands over to payOut() through timers_, and payOut() calls
 * `paid` in the end. Cards and chip piles are all children of flights_, so clear() can drop them
 * together.
 */
#include "games/pokdeng/views/Felt.h"

#include <algorithm>

#include "app/Services.h"
#include "base/Saturating.h"
#include "engine/Actions.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "room/TableBalance.h"
#include "room/table/BetPlate.h"
#include "room/table/ChipPile.h"
#include "room/views/PokerCard.h"
#include "rules/ChipSplit.h"
#include "ui/Audio.h"

namespace pokdeng {
namespace {

using namespace engine::actions;

constexpr base::Seconds kCardFlight = 0.5s;
constexpr base::Seconds kSweep = 0.32s, kHold = 1.3s, kPour = 0.6s;
constexpr Vec2 kPotPlateAt{0, -36};

}  // namespace

Felt::Felt()
    : flights_(add({.name = "pokdeng.felt"})),
      pot_(add<room::BetPlate>({.at = RoomViewPosition::pot() + kPotPlateAt, .name = "pokdeng.pot", .visible = false},
                               room::BetPlate::Options{.size = {150, 32}, .textLeft = -20})) {}

void Felt::deal(Vec2 to, float scale, float turn, base::Seconds wait, std::function<void()> landed) {
  // Hidden until its wait is over, so that cards still to be dealt do not lie on the deck.
  auto& card = flights_.add<room::PokerCard>({.at = RoomViewPosition::deck(), .scale = 0.37f, .visible = false});
  card.showBack();
  card.run(
      sequence(delay(wait), appear(), call([] { qv().sound.playSound(Audio::DELIVER_CARD); }),
               spawn(moveTo(kCardFlight, to), scaleTo(kCardFlight, scale), rotateTo(kCardFlight, turn)).eased(backOut),
               call(std::move(landed)), removeSelf()));
}

// An empty list means no chips, which both callers skip. At a gold table the amount only sets the
// number of coins, each of tier 0.
std::vector<int> Felt::pileOf(std::int64_t amount, std::int64_t unit) const {
  if (amount <= 0) return {};
  return room::isGoldRoom() ? std::vector<int>(rules::goldCoinsOf(amount, unit), 0) : rules::pileOf(amount, unit);
}

void Felt::settle(const std::vector<Stake>& stakes, const std::vector<Payout>& payouts, std::int64_t unit,
                  std::function<void()> paid) {
  // Ends an earlier settlement first; its timers go, and its `paid` with them.
  clear();
  std::int64_t total = 0;
  base::Seconds longest{};
  for (const Stake& stake : stakes) {
    std::vector<int> tiers = pileOf(stake.amount, unit);
    if (tiers.empty()) continue;
    total = base::saturatingAdd(total, stake.amount);
    auto& pile = flights_.add<room::ChipPile>({.at = stake.from}, std::move(tiers), room::ChipPile::Shape{});
    longest = std::max(longest, pile.sweepTo(RoomViewPosition::pot(), kSweep));
  }
  // With no stakes there is nothing to wait for. If no payout has chips either, `paid` runs before
  // settle() returns.
  if (total == 0) return payOut(payouts, unit, std::move(paid));
  qv().sound.playSound(Audio::MOVE_CHIPS);
  timers_.delayCall(longest, [this, total] {
    pot_.setAmount(total);
    pot_.setVisible(true);
  });
  // If the longest sweep takes 0.5 s, the payouts leave at 1.8 s and `paid` follows 0.8 s later.
  // The list is copied, as the caller's may be gone by then.
  timers_.delayCall(longest + kHold, [this, payouts, unit, paid = std::move(paid)]() mutable {
    payOut(payouts, unit, std::move(paid));
  });
}

void Felt::payOut(const std::vector<Payout>& payouts, std::int64_t unit, std::function<void()> paid) {
  pot_.setVisible(false);
  bool flies = false;
  for (const Payout& payout : payouts) {
    std::vector<int> tiers = pileOf(payout.amount, unit);
    if (tiers.empty()) continue;
    flights_.add<room::ChipPile>({.at = RoomViewPosition::pot()}, std::move(tiers), room::ChipPile::Shape{})
        .pourTo(payout.from);
    flies = true;
  }
  if (!flies) return paid();
  qv().sound.playSound(Audio::MOVE_CHIPS);
  timers_.delayCall(kPour + 0.2s, std::move(paid));
}

void Felt::clear() {
  // The timers go first, so no late total or payout appears on a cleared table.
  timers_.clearAll();
  flights_.removeAllChildren();
  pot_.setVisible(false);
}

}  // namespace pokdeng
