/*
 * Turns bets and payouts into chip sprites and flies them between players, regions and the banker.
 * place() puts bets into onTable_; settle() sends off the lost regions' chips and queues pay(),
 * which fills paid_, then sendHome(), which empties both layers. A chip carries its own
 * bookkeeping: its node name holds the region and its tag the uid, and the later flights read them
 * back from there. Caps on the number of flying chips thin out large piles, so the sprites don't
 * add up to the amounts.
 */
#include "games/hundred/views/TableChips.h"

#include <map>

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/hundred/Layout.h"
#include "room/TableBalance.h"
#include "rules/HundredChips.h"
#include "ui/Audio.h"

namespace hundred {
namespace {

using namespace engine::actions;
using room::Node;
using room::Sprite;

constexpr std::int64_t kChipFaces[] = {10, 100, 1'000, 10'000, 100'000};
constexpr std::int64_t kGoldFaces[] = {1, 5, 20, 50, 200};
constexpr std::int64_t kHundredths = 100;
constexpr float kChip = 50;
constexpr int kMostToTheBanker = 20, kMostHome = 10, kScatter = 20;
constexpr base::Seconds kBetFlight = 0.3s, kEachLater = 0.003s, kToTheBanker = 0.4s, kPayFlight = 0.3s,
                        kEachPayment = 0.03s, kHome = 0.4s;

std::string frameOf(std::int64_t value) {
  if (room::isGoldRoom()) {
    for (const std::int64_t gold : kGoldFaces) {
      // Gold faces are whole gold while values come in hundredths, so the face 5 matches the value
      // 500. A value without a face of its own gets the lowest one.
      if (gold * kHundredths == value) return base::fill("#hundred_gold_%s.png", gold);
    }
    return "#hundred_gold_1.png";
  }
  for (const std::int64_t chip : kChipFaces) {
    if (chip == value) return base::fill("#hundred_chip_%s.png", chip);
  }
  return "#hundred_chip_10.png";
}

int randomIn(float halfRange) {
  const int half = static_cast<int>(halfRange);
  return engine::services().random.between(-half, half);
}

float randomAngle() { return static_cast<float>(engine::services().random.between(0, 360)); }

std::string nameOf(int regionId) { return base::fill("region%s", regionId); }

// Reads back what nameOf() wrote: the character after "region" is the id, so "region3" gives 3. A
// shorter name gives 0, which is no region.
int regionOf(const Node& chip) { return chip.name().size() > 6 ? chip.name()[6] - '0' : 0; }

}  // namespace

Node& TableChips::addChip(std::int64_t value, int regionId, int uid, Node& layer) {
  Sprite& chip = layer.add<Sprite>({.name = nameOf(regionId)}, frameOf(value));
  chip.setTag(uid);
  return chip;
}

void TableChips::place(int regionId, int uid, std::int64_t amount, Vec2 from, std::span<const std::int64_t> values,
                       Motion motion) {
  if (regionId < 1 || regionId > 4) return;
  if (motion == Motion::animated) qv().sound.playSound(Audio::Effects::CHIP_ON_TABLE);
  const Vec2 centre = regionPoint(regionId);
  // Keeps a whole chip inside the box: half the box less half a chip, with 10 more to spare.
  const float spreadX = (kChipBox.width - kChip) / 2 - 10, spreadY = (kChipBox.height - kChip) / 2 - 10;
  for (const rules::ChipPart& part : rules::splitHundredChips(amount, values)) {
    for (int n = 0; n < part.num; ++n) {
      Node& chip = addChip(part.money, regionId, uid, onTable_);
      const Vec2 to = centre + Vec2{static_cast<float>(randomIn(spreadX)), static_cast<float>(randomIn(spreadY))};
      if (motion == Motion::still) {
        chip.setPosition(to);
        chip.setRotation(randomAngle());
        continue;
      }
      chip.setPosition(from);
      chip.run(spawn(moveTo(kBetFlight, to).eased(sineOut), rotateTo(kBetFlight, randomAngle())));
    }
  }
}

std::size_t TableChips::chipCount() const { return onTable_.children().size() + paid_.children().size(); }

void TableChips::clear() {
  // Stopped first, since a settlement still waiting in its delays would otherwise pay chips onto
  // the cleared table.
  stopAllActions();
  onTable_.removeAllChildren();
  paid_.removeAllChildren();
}

void TableChips::settle(const std::array<bool, 4>& won, const std::vector<Payout>& payouts,
                        std::span<const std::int64_t> values, const PlaceOf& placeOf) {
  std::map<int, int> toTheBanker;
  int flying = 0;
  // Gathered before the flights, because removing a chip changes the list of children being
  // walked.
  std::vector<Node*> taken;
  for (const auto& chip : onTable_.children()) {
    const int region = regionOf(*chip);
    if (region >= 1 && region <= 4 && !won[region - 1]) taken.push_back(chip.get());
  }
  for (Node* chip : taken) {
    // At most 20 chips of a region fly and the rest vanish at once.
    if (++toTheBanker[regionOf(*chip)] > kMostToTheBanker) {
      chip->removeFromParent();
      continue;
    }
    ++flying;
    const Vec2 to =
        fromTopCentre(kTakesTo) + Vec2{static_cast<float>(randomIn(kScatter)), static_cast<float>(randomIn(kScatter))};
    // Each chip takes a little longer than the one before, so they arrive as a stream. At the
    // most, 4 regions of 20 chips, the last one needs 0.4 + 0.003 * 80 = 0.64 s and is gone before
    // the payment at 0.7 s.
    chip->run(sequence(moveTo(kToTheBanker + kEachLater * flying, to), removeSelf()));
  }
  if (flying > 1) qv().sound.playSound(Audio::MOVE_CHIPS);
  // Payment starts after 0.7 s, the flight home after 1.3 s and the final clearing after 2.1 s.
  // The payouts, chip values and place lookup are copied into the steps because they run long
  // after this call has returned, when the caller's span may be gone.
  run(sequence(delay(kPaysAfter),
               call([this, payouts, chips = std::vector(values.begin(), values.end())] { pay(payouts, chips); }),
               delay(kHomeAfter), call([this, placeOf] { sendHome(placeOf); }), delay(kClearedAfter), call([this] {
                 onTable_.removeAllChildren();
                 paid_.removeAllChildren();
               })));
}

void TableChips::pay(const std::vector<Payout>& payouts, std::span<const std::int64_t> values) {
  const Vec2 banker = fromTopCentre(kPaysFrom);
  const float spreadX = (kChipBox.width - kChip) / 2, spreadY = (kChipBox.height - kChip) / 2;
  int payment = 0;
  for (const Payout& payout : payouts) {
    ++payment;
    const Vec2 centre = regionPoint(payout.regionId);
    for (const rules::ChipPart& part : rules::splitHundredChips(payout.amount, values)) {
      for (int n = 0; n < part.num; ++n) {
        Node& chip = addChip(part.money, payout.regionId, payout.uid, paid_);
        chip.setPosition(banker);
        const Vec2 to = centre + Vec2{static_cast<float>(randomIn(spreadX)), static_cast<float>(randomIn(spreadY))};
        // All chips of one payout share a flight time: the first takes 0.33 s, the second 0.36 s.
        chip.run(
            spawn(moveTo(kPayFlight + kEachPayment * payment, to).eased(sineOut), rotateTo(kPayFlight, randomAngle())));
      }
    }
  }
  if (payment > 0) qv().sound.playSound(Audio::MOVE_CHIPS);
}

void TableChips::sendHome(const PlaceOf& placeOf) {
  std::vector<Node*> chips;
  for (Node* layer : {&onTable_, &paid_}) {
    for (const auto& chip : layer->children()) chips.push_back(chip.get());
  }
  if (!paid_.children().empty()) qv().sound.playSound(Audio::MOVE_CHIPS);
  std::map<std::pair<int, int>, int> homeward;
  int flying = 0;
  for (Node* chip : chips) {
    const std::optional<Vec2> home = placeOf(chip->tag());
    // A chip whose player has no place is dropped. The others fly up to 10 for each pair of region
    // and uid, and bets are gathered before payments, so the cap cuts the paid chips first.
    if (!home || ++homeward[{regionOf(*chip), chip->tag()}] > kMostHome) {
      chip->removeFromParent();
      continue;
    }
    ++flying;
    chip->run(sequence(moveTo(kHome + kEachLater * flying, *home), removeSelf()));
  }
}

}  // namespace hundred
