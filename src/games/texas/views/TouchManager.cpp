/*
 * Keeps the amounts, plates and chip piles of the bets and pots, and moves chips between players,
 * bets and pots. The amount in each Spot leads: round sets it at once, and the sweep, the plates
 * and the new pot piles catch up through delayed calls in sweeps_. Piles are cut by smallBlind_,
 * so setSmallBlind has to come before the calls that build them. reconnectPots shows the pots at
 * once, without a flight.
 */
#include "games/texas/views/TouchManager.h"

#include <utility>

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Sprite.h"
#include "games/texas/DiceRes.h"
#include "room/table/BetPlate.h"
#include "room/table/ChipPile.h"
#include "rules/ChipSplit.h"
#include "ui/Audio.h"

namespace texas {
namespace {

using namespace RoomViewPosition;
using room::ChipPile;

constexpr float BET_GAP_X = 8, GAP_X = 48, kChipStep = 5;
// The two top places bet right under their stacks, which a tall pile would hide.
constexpr float kFlatChipStep = 1.5f;
constexpr Vec2 kBetPlateAt{28, 2}, kSweptTo{-GAP_X, -10};
constexpr room::BetPlate::Options kBetPlate{.size = {110, 30}, .textLeft = -12}, kPotPlate{};
// With a small blind of 20 these chips stand for 20, 100, 300 and 500.
constexpr int kPotChipValues[] = {1, 5, 15, 25};  // small blinds
constexpr int kMostRestored = 4, kMostPaid = 8;   // chips of one value
constexpr base::Seconds kSweepStarts = 0.55s, kPlatesChange = 0.6s, kPotsRestacked = 0.5s;
constexpr base::Seconds kSweepIntoOnePot = 0.225s, kSweepIntoSeveral = 0.15s;

}  // namespace

TouchManager::TouchManager()
    : banker_(add<Sprite>({.name = "texas.button", .visible = false}, DiceRes::Texas_room_banker)),
      chips_(add({.z = 1, .name = "texas.chips"})) {
  for (int place = 1; place <= UserNum; ++place) {
    betAt(Place{place}).plate = &add<room::BetPlate>(
        {.at = BetPosition(Place{place}) + kBetPlateAt, .name = base::fill("texas.bet.%s", place)}, kBetPlate);
  }
  for (std::size_t pot = 0; pot < kPots; ++pot)
    pots_[pot].plate =
        &add<room::BetPlate>({.at = PotPosition(pot), .name = base::fill("texas.pot.%s", pot + 1)}, kPotPlate);
  showPlates();
}

void TouchManager::showBanker(Place place) {
  banker_.setPosition(BankerPosition(place));
  banker_.setVisible(true);
}

void TouchManager::bet(Place place, std::int64_t added, Motion motion) {
  // A reference into the spot, so the new pile takes the old one's place there. The plate is left
  // to updateBetMoney.
  Ref<ChipPile>& pile = betAt(place).pile;
  pile.remove();
  const bool atTheTop = place == Place{1} || place == Place{UserNum};
  pile = chips_.add<ChipPile>({.at = BetPosition(place) - Vec2{BET_GAP_X, 0}}, rules::pileOf(added, smallBlind_),
                              ChipPile::Shape{.step = atTheTop ? kFlatChipStep : kChipStep});
  if (motion == Motion::animated) pile->flyFrom(SeatPosition(place));
}

void TouchManager::updateBetMoney(Place place, std::int64_t total) {
  betAt(place).amount = total;
  betAt(place).plate->setAmount(total);
}

void TouchManager::clearBetNode() {
  for (Spot& bet : bets_) {
    bet.pile.remove();
    bet.plate->setAmount(bet.amount = 0);
  }
}

// The piles are taken now, so that a bet of the next street is not swept up with them.
void TouchManager::round(std::span<const std::int64_t> pots) {
  std::vector<Ref<ChipPile>> piles;
  for (Spot& bet : bets_) {
    // The plate keeps its old figure until showPlates runs 0.6 s later, just after the chips have
    // set off at 0.55 s.
    bet.amount = 0;
    if (bet.pile) piles.push_back(std::exchange(bet.pile, {}));
  }
  setPots(pots);
  sweeps_.delayCall(kSweepStarts, [this, piles, intoOnePot = pots.size() < 2] { sweep(piles, intoOnePot); });
  // showPlates writes the amounts of that moment, so a bet of the next street made in the meantime
  // keeps its figure.
  sweeps_.delayCall(kPlatesChange, [this] { showPlates(); });
}

void TouchManager::reconnectPots(std::span<const std::int64_t> pots) {
  setPots(pots);
  showPlates();
  for (std::size_t pot = 0; pot < kPots; ++pot) {
    if (pots_[pot].amount <= 0) continue;
    const auto parts = rules::splitMpney(pots_[pot].amount, smallBlind_, kPotChipValues);
    pots_[pot].pile = addPotPile(pot, rules::chipsOf(parts, kMostRestored), kChipStep);
  }
}

void TouchManager::payOut(std::size_t pot, std::int64_t money, std::span<const Place> winners) {
  if (pot >= kPots) return;
  pots_[pot].pile.remove();
  // With the amount at 0, a restack that is still pending gives this pot no new pile.
  pots_[pot].plate->setAmount(pots_[pot].amount = 0);
  qv().sound.playSound(Audio::QIUQIU_MOVECHIPS);
  const auto tiers = rules::chipsOf(rules::splitMpney(money, smallBlind_, kPotChipValues), kMostPaid);
  // These piles are not kept in pots_, so a later change of the pot's pile does not touch them in
  // flight.
  for (const Place winner : winners) addPotPile(pot, tiers, 0).pourTo(SeatPosition(winner));
}

void TouchManager::hideChips() {
  // A sweep still waiting would otherwise start on the cleared table, with its sound and a restack
  // to follow.
  sweeps_.clearAll();
  clearBetNode();
  setPots({});
  showPlates();
  // This also takes the piles that no spot holds any longer: those being swept and those poured to
  // winners.
  chips_.removeAllChildren();
  banker_.setVisible(false);
}

void TouchManager::setPots(std::span<const std::int64_t> pots) {
  // Pots missing from a shorter list become 0, so an empty list clears them all; entries beyond
  // the ninth are dropped.
  for (std::size_t pot = 0; pot < kPots; ++pot) pots_[pot].amount = pot < pots.size() ? pots[pot] : 0;
}

void TouchManager::sweep(const std::vector<Ref<ChipPile>>& piles, bool intoOnePot) {
  base::Seconds landed{};
  for (const auto& pile : piles)
    landed =
        std::max(landed, pile->sweepTo(PotPosition(0) + kSweptTo, intoOnePot ? kSweepIntoOnePot : kSweepIntoSeveral));
  if (!piles.empty()) qv().sound.playSound(Audio::QIUQIU_MOVECHIPS);
  // A single pot is restacked when the slowest pile has landed. With several pots, or no pile to
  // wait for, it happens 0.5 s after the sweep began, which is 1.05 s after round.
  sweeps_.delayCall(intoOnePot && !piles.empty() ? landed : kPotsRestacked, [this] { stackPots(); });
}

void TouchManager::showPlates() {
  for (const Spot& bet : bets_) bet.plate->setAmount(bet.amount);
  for (const Spot& pot : pots_) pot.plate->setAmount(pot.amount);
}

void TouchManager::stackPots() {
  // Each pile is rebuilt from the pot's whole amount, so chips from earlier streets are not added
  // up here.
  for (std::size_t pot = 0; pot < kPots; ++pot) {
    pots_[pot].pile.remove();
    if (pots_[pot].amount > 0)
      pots_[pot].pile = addPotPile(pot, rules::pileOf(pots_[pot].amount, smallBlind_), kChipStep);
  }
}

ChipPile& TouchManager::addPotPile(std::size_t pot, std::vector<int> tiers, float step) {
  return chips_.add<ChipPile>({.at = PotPosition(pot) - Vec2{GAP_X, 0}}, std::move(tiers),
                              ChipPile::Shape{.step = step});
}

}  // namespace texas
