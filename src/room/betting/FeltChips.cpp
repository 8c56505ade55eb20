/*
 * Each place and each pot keeps an amount, a plate and a pile, and the amount leads the other two.
 * When a street ends, round changes the amounts at once, while timers in sweeps_ later move the
 * piles, update the plates and restack the pots. Restoring after a login skips those timers, and
 * hideChips cancels them. Chips are split in unit_, which is 0 until setUnit is called, so the
 * unit has to come before the first bet.
 */
#include "room/betting/FeltChips.h"

#include <utility>

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "room/table/ChipPile.h"
#include "rules/ChipSplit.h"
#include "ui/Audio.h"

namespace room::betting {

// The counts are read from layout_, not from the moved parameter, so layout_ must stay declared
// before bets_ and pots_.
FeltChips::FeltChips(FeltLayout layout, FeltLook look)
    : layout_(std::move(layout)),
      look_(std::move(look)),
      bets_(layout_.places),
      pots_(layout_.pots),
      // The button lies over the plates and under the chips.
      banker_(add<Sprite>({.z = 1, .name = layout_.name + ".button", .visible = false}, layout_.bankerArt)),
      chips_(add({.z = 2, .name = layout_.name + ".chips"})) {
  for (int index = 0; index < layout_.places; ++index) {
    const Place place{number(layout_.firstPlace) + index};
    betAt(place).plate = &add<BetPlate>({.name = base::fill("%s.bet.%s", layout_.name, number(place))}, look_.betPlate);
  }
  placePlates();
  for (std::size_t pot = 0; pot < layout_.pots; ++pot)
    pots_[pot].plate =
        &add<PotView>({.at = layout_.pot(pot), .name = base::fill("%s.pot.%s", layout_.name, pot + 1)}, look_.pot);
  showPlates();
}

void FeltChips::placePlates() {
  for (int index = 0; index < layout_.places; ++index) {
    const Place place{number(layout_.firstPlace) + index};
    betAt(place).plate->setPosition(layout_.bet(place) + look_.betPlateAt);
  }
}

void FeltChips::showBanker(Place place) {
  banker_.setPosition(layout_.banker(place));
  banker_.setVisible(true);
}

void FeltChips::bet(Place place, std::int64_t added, Motion motion, std::int64_t total) {
  Ref<ChipPile>& pile = betAt(place).pile;
  pile.remove();
  // With the whole bet shown, adding 100 to reach 300 piles 300. Without a total, as in redraw,
  // the amount passed as added is piled.
  const std::int64_t piled = look_.pilesWholeBet && total > 0 ? total : added;
  pile = chips_.add<ChipPile>({.at = layout_.bet(place) - Vec2{look_.pileBesideBet, 0}}, pileOf(piled),
                              ChipPile::Shape{.step = layout_.betsFlat(place) ? look_.flatChipStep : look_.chipStep});
  if (motion == Motion::animated) pile->flyFrom(layout_.seat(place));
}

void FeltChips::updateBetMoney(Place place, std::int64_t total) {
  betAt(place).amount = total;
  betAt(place).plate->setAmount(total);
}

void FeltChips::redraw(const Hand& hand, const SeatRotation& rotation) {
  // After a change of seat the same bet may belong to another place, so every place is emptied
  // before the hand's bets are laid out again.
  clearBetNode();
  placePlates();
  for (const auto& [seat, amount] : hand.bets) {
    bet(rotation.placeOf(seat), amount, Motion::instant);
    updateBetMoney(rotation.placeOf(seat), amount);
  }
  if (hand.dealer) showBanker(rotation.placeOf(*hand.dealer));
}

void FeltChips::clearBetNode() {
  for (auto& bet : bets_) {
    bet.pile.remove();
    bet.plate->setAmount(bet.amount = 0);
  }
}

// The piles are taken now, so that a bet of the next street is not swept up with them.
void FeltChips::round(std::span<const std::int64_t> pots) {
  std::vector<Ref<ChipPile>> piles;
  for (auto& bet : bets_) {
    // Only the amount goes to 0 here; the plate keeps its old figure until showPlates runs.
    bet.amount = 0;
    if (bet.pile) piles.push_back(std::exchange(bet.pile, {}));
  }
  // Read before lastFilled_ moves on: if pot 0 was the last filled and two pots arrive, this sweep
  // still goes to pot 0 and the next one to pot 1.
  const std::size_t into = look_.sweepsIntoLastPot ? lastFilled_ : 0;
  setPots(pots);
  if (!pots.empty() && !pots_.empty()) lastFilled_ = std::min(pots.size(), pots_.size()) - 1;
  sweeps_.delayCall(look_.sweepStarts,
                    [this, piles, intoOnePot = pots.size() < 2, into] { sweep(piles, intoOnePot, into); });
  // The plates take the amounts that hold when the timer fires, so a bet made in the meantime is
  // shown and not wiped.
  sweeps_.delayCall(look_.platesChange, [this] { showPlates(); });
}

void FeltChips::reconnectPots(std::span<const std::int64_t> pots) {
  setPots(pots);
  showPlates();
  for (std::size_t pot = 0; pot < pots_.size(); ++pot) {
    if (pots_[pot].amount <= 0) continue;
    // The highest pot with money in it wins, so the next sweep continues from there.
    lastFilled_ = pot;
    pots_[pot].pile = addPotPile(pot, potChips(pots_[pot].amount, look_.mostRestored), look_.chipStep);
  }
}

void FeltChips::payOut(std::size_t pot, std::int64_t money, std::span<const Place> winners) {
  if (pot >= pots_.size()) return;
  pots_[pot].pile.remove();
  pots_[pot].plate->setAmount(pots_[pot].amount = 0);
  qv().sound.playSound(Audio::QIUQIU_MOVECHIPS);
  const auto tiers = potChips(money, look_.mostPaid);
  // These piles are not kept in pots_, so a later restack does not touch them while they fly.
  for (const Place winner : winners) addPotPile(pot, tiers, 0).pourTo(layout_.seat(winner));
}

void FeltChips::hideChips() {
  // The timers go first, or a late sweep or restack would put chips back on the cleared felt.
  sweeps_.clearAll();
  clearBetNode();
  setPots({});
  lastFilled_ = 0;
  showPlates();
  // This also reaches piles that no place or pot holds any more, such as those being swept or paid
  // out.
  chips_.removeAllChildren();
  banker_.setVisible(false);
}

void FeltChips::setPots(std::span<const std::int64_t> pots) {
  // Pots missing from the list become 0, and those beyond the last place are dropped.
  for (std::size_t pot = 0; pot < pots_.size(); ++pot) pots_[pot].amount = pot < pots.size() ? pots[pot] : 0;
}

void FeltChips::sweep(const std::vector<Ref<ChipPile>>& piles, bool intoOnePot, std::size_t into) {
  base::Seconds landed{};
  for (const auto& pile : piles) {
    landed = std::max(landed, pile->sweepTo(layout_.pot(into) + look_.sweptTo,
                                            intoOnePot ? look_.sweepIntoOnePot : look_.sweepIntoSeveral));
  }
  if (!piles.empty()) qv().sound.playSound(Audio::QIUQIU_MOVECHIPS);
  // With one pot and something to sweep, the new pile waits for the slowest flight to land;
  // otherwise the fixed delay counts.
  sweeps_.delayCall(intoOnePot && !piles.empty() ? landed : look_.potsRestacked, [this] { stackPots(); });
}

void FeltChips::showPlates() {
  for (const auto& bet : bets_) bet.plate->setAmount(bet.amount);
  for (const auto& pot : pots_) pot.plate->setAmount(pot.amount);
}

void FeltChips::stackPots() {
  for (std::size_t pot = 0; pot < pots_.size(); ++pot) {
    pots_[pot].pile.remove();
    if (pots_[pot].amount > 0) pots_[pot].pile = addPotPile(pot, pileOf(pots_[pot].amount), look_.chipStep);
  }
}

std::vector<int> FeltChips::pileOf(std::int64_t amount) const {
  return coinsByAmount() ? coinsOf(amount) : rules::pileOf(amount, unit_);
}

std::vector<int> FeltChips::potChips(std::int64_t amount, int mostOfAValue) const {
  // The limit on chips of one value applies only to the pots' own chip values, not to piles made
  // like a bet.
  if (coinsByAmount() || look_.potsPiledAsBets) return pileOf(amount);
  return rules::chipsOf(rules::splitMpney(amount, unit_, look_.potChipValues), mostOfAValue);
}

bool FeltChips::coinsByAmount() const { return look_.coinsByAmount && isGoldRoom(); }

std::vector<int> FeltChips::coinsOf(std::int64_t amount) const {
  return std::vector<int>(rules::goldCoinsOf(amount, unit_), 0);
}

ChipPile& FeltChips::addPotPile(std::size_t pot, std::vector<int> tiers, float step) {
  return chips_.add<ChipPile>({.at = layout_.pot(pot) - Vec2{look_.pileBesidePot, 0}}, std::move(tiers),
                              ChipPile::Shape{.step = step});
}

}  // namespace room::betting
