/*
 * Draws the chips lying on the table and moves them through a round. place() splits a bet into
 * chips and throws them on its area; settle() sends the losing ones to the banker, then on timers
 * pays out the wins, collects what is left to the players' seats and empties the layer. Each chip
 * is one child node whose name is the bet's tag and whose tag is the player's uid, and the later
 * steps sort chips by these. Finished pictures are cached until the room's chip values change.
 */
#include "games/dice/views/ChipLayer.h"

#include <algorithm>
#include <map>

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "room/table/StampedPicture.h"
#include "rules/DiceChips.h"
#include "rules/DiceLanding.h"
#include "ui/Audio.h"

namespace dice {
namespace {

using namespace engine::actions;
using room::Node;
using room::Sprite;
using rules::dice::ChipKind;

// Chip faces by value; another value shows the first face.
constexpr std::pair<std::int64_t, int> kFaces[] = {
    {1, 1},   {2, 2},    {4, 3},    {5, 4},    {10, 5},    {20, 6},    {40, 7},      {50, 8},
    {100, 9}, {200, 10}, {400, 11}, {500, 12}, {1000, 13}, {3000, 14}, {5000, 5000}, {10000, 10000}};
// Faces that carry their value in the picture, outside the gold room.
constexpr std::int64_t kPlainFaces[] = {3000, 5000, 10000};
// Shown values that a Hi-Lo chip carries no digits for, whatever its face.
constexpr std::int64_t kBareBets[] = {3000}, kBarePayouts[] = {3000, 5000, 10000};
// Hi-Lo pays these first, as the room shows them.
constexpr std::int64_t kBigPayoutPieces[] = {10'000, 5'000};
// As many big pieces as fit, within reason: a wild amount must not flood the table.
constexpr std::int64_t kMostOfAPiece = 50;
constexpr float kChipScale = 50.f / 54.f;
// Limits on the chips that fly: to the banker for one area, and home for one area and player.
// Those beyond are removed on the spot.
constexpr int kMostToTheBanker = 20, kMostHomeHiLo = 10, kMostHomeCrabs = 20;
// kEachLater lengthens a flight instead of delaying its start: chips leave together and arrive one
// after another, the 100th losing chip after 0.4 + 0.3 = 0.7 s.
constexpr base::Seconds kBetFlight = 0.3s, kEachLater = 0.003s;
constexpr base::Seconds kToTheBanker = 0.4s, kPayFlight = 0.3s, kHome = 0.4s;
// These follow one another: payouts at 0.7 s, the way home at 1.3 s, an empty table at 2.1 s. A
// payout chip flies for 0.3 s plus 0.003 s times its number, so up to 100 of them land before the
// collection begins.
constexpr base::Seconds kPayoutsAfter = 0.7s, kHomeAfter = 0.6s, kCleared = 0.8s;
constexpr int kBankerScatter = 20;
constexpr std::string_view kCrabTipChip = "image/yxxroom/dealer_chip.png";

std::string faceOf(std::int64_t value) {
  if (room::isGoldRoom()) return "#chip_gold.png";
  for (const auto& [chip, face] : kFaces)
    if (chip == value) return base::fill("#chip_%s.png", face);
  return "#chip_1.png";
}

// "0" to "9" and "k" have frames; any other character, such as a point or "m", leaves a gap.
std::string digitFrame(char c) {
  // '7' becomes "#chip_07.png"; the extra zero keeps digit frames apart from faces such as
  // "#chip_7.png".
  if (c >= '0' && c <= '9') return base::fill("#chip_0%s.png", c - '0');
  if (c == 'k' || c == 'K') return "#chip_k.png";
  return {};
}

// A gold room's amounts are in hundredths and its chips are named by what they show.
std::int64_t onTheWire(std::int64_t shown) {
  // A shown 5000 becomes 500'000 where formatGold() reports hundredths and stays 5000 elsewhere.
  return app::MoneyUtil::formatGold(shown).hundredths ? shown * 100 : shown;
}

bool shows(std::int64_t value, std::int64_t shown) { return value == onTheWire(shown); }

// Decides whether digits are laid on a chip. Where amounts are in hundredths, a Hi-Lo bet chip of
// 500'000 gets digits while a payout chip of that value gets none, since a shown 5000 is bare for
// payouts but not for bets.
bool carriesDigits(std::int64_t value, ChipKind kind, rules::dice::Variant variant) {
  if (variant == rules::dice::Variant::FishPrawnCrab) return true;
  if (!room::isGoldRoom() && std::ranges::count(kPlainFaces, value) > 0) return false;
  const std::span<const std::int64_t> bare =
      kind == ChipKind::payout ? std::span<const std::int64_t>(kBarePayouts) : std::span<const std::int64_t>(kBareBets);
  return std::ranges::none_of(bare, [value](std::int64_t shown) { return shows(value, shown); });
}

// The face with its digits laid on it, as one picture, so that a chip is one node however many lie on the table.
// Fish-prawn-crab tells its chips apart by the room chip they equal, in the room's order.
room::Picture chipPicture(std::int64_t value, ChipKind kind, rules::dice::Variant variant = rules::dice::Variant::HiLo,
                          std::span<const std::int64_t> crabChips = {}) {
  std::string faceName = faceOf(value);
  if (!crabChips.empty()) {
    const auto found = std::ranges::find(crabChips, value);
    // With room chips of 10, 50, 100 and 500, a chip of 100 is at index 2 and wears face 3; a
    // value outside the room's list wears face 1.
    faceName = base::fill("#chip_%s.png", found == crabChips.end() ? 1 : found - crabChips.begin() + 1);
  }
  const room::Picture face(faceName);
  std::vector<room::Stamp> digits;
  for (const ChipLayer::Digit& digit : ChipLayer::digitsOn(value, kind, variant))
    digits.push_back({room::Picture(digit.frame), {face.size().width / 2 + digit.dx, face.size().height / 2}});
  return room::stamped(face, digits);
}

}  // namespace

// Pairs the characters of the shortened amount with their offsets from the chip's middle. A
// character without a frame still uses up its offset, so its neighbours keep their places.
std::vector<ChipLayer::Digit> ChipLayer::digitsOn(std::int64_t value, ChipKind kind, rules::dice::Variant variant) {
  if (!carriesDigits(value, kind, variant)) return {};
  const std::string text = app::MoneyUtil::splitMoneyFormat(app::MoneyUtil::formatGold(value));
  const auto offsets = rules::dice::chipLabelOffsets(variant, text.size());
  std::vector<Digit> digits;
  for (std::size_t n = 0; n < offsets.size(); ++n) {
    std::string frame = digitFrame(text[n]);
    if (!frame.empty()) digits.push_back({std::move(frame), static_cast<float>(offsets[n])});
  }
  return digits;
}

// Splits a win into the chips that show it. Without hundredths, a Hi-Lo net of 27'300 gives two of
// 10'000 and one of 5'000, and the remaining 2'300 is split into room chips. net must not be
// negative, since the count is cast to an unsigned type.
std::vector<std::int64_t> ChipLayer::payoutPieces(std::int64_t net, std::span<const std::int64_t> chips, int rateNum,
                                                  rules::dice::Variant variant) {
  std::vector<std::int64_t> bigOnes;
  for (const std::int64_t shown : kBigPayoutPieces) {
    if (variant != rules::dice::Variant::HiLo) break;
    const std::int64_t big = onTheWire(shown);
    bigOnes.insert(bigOnes.end(), static_cast<std::size_t>(std::min(net / big, kMostOfAPiece)), big);
    // The remainder is taken even when the cap cut the count: 1'234'567 keeps 50 of its 123 pieces
    // of 10'000 and goes on with 4'567, so the pieces can add up to less than the win.
    net %= big;
  }
  std::vector<std::int64_t> pieces;
  for (const auto& part : rules::dice::splitDiceChips(net, chips, rateNum))
    pieces.insert(pieces.end(), part.num, part.money);
  // The big pieces are split off first but go to the end of the list, so payout() throws them
  // last.
  pieces.insert(pieces.end(), bigOnes.begin(), bigOnes.end());
  return pieces;
}

ChipLayer::ChipLayer(const Variant& variant) : variant_(variant) {}

// Fish-prawn-crab's faces depend on the order of the room's chips, so a changed list makes the
// cached pictures stale. It has to run before addChip().
void ChipLayer::knowRoomChips(std::span<const std::int64_t> chips) {
  if (std::ranges::equal(chips, roomChips_)) return;
  roomChips_.assign(chips.begin(), chips.end());
  pictures_.clear();
}

void ChipLayer::dressTip(Node& tip, std::int64_t amount, const Variant& variant) {
  if (variant.rules == rules::dice::Variant::HiLo) {
    tip.add<Sprite>({.scale = kChipScale}, chipPicture(amount, ChipKind::bet));
    return;
  }
  Sprite& chip = tip.add<Sprite>({}, kCrabTipChip);
  chip.add<room::Label>({.at = chip.center()}, app::MoneyUtil::splitMoney(amount), engine::LabelStyle{.size = 14});
}

Node& ChipLayer::addChip(std::int64_t value, ChipKind kind, rules::dice::Bet bet, int uid) {
  // The kind is part of the key because the same value may carry digits as a bet and none as a
  // payout.
  auto [known, isNew] = pictures_.try_emplace({value, kind});
  if (isNew) {
    const bool crab = variant_.rules == rules::dice::Variant::FishPrawnCrab;
    known->second = chipPicture(value, kind, variant_.rules,
                                crab ? std::span<const std::int64_t>(roomChips_) : std::span<const std::int64_t>{});
  }
  // settle() turns this name back into a number with std::stoi, so it must stay the bare tag.
  Sprite& chip = add<Sprite>({.scale = kChipScale, .name = base::fill("%s", bet.tag())}, known->second);
  chip.setTag(uid);
  return chip;
}

// Picks a random point in the landing box, whose ranges count from the area's centre, so that
// chips spread out instead of piling up.
Vec2 ChipLayer::landingOn(const rules::dice::Area& area, ChipKind kind) {
  const rules::dice::LandingBox box = rules::dice::landingBox(variant_.rules, area, kind);
  base::Random& random = engine::services().random;
  return {static_cast<float>(area.dx + random.between(box.x.low, box.x.high)),
          static_cast<float>(area.dy + random.between(box.y.low, box.y.high))};
}

// A bet with no matching area is dropped without a sound or a chip. Motion::still sets the chips
// down at once; otherwise they start at from and turn as they fly.
void ChipLayer::place(const PlacedBet& placed, Vec2 from, std::span<const std::int64_t> chips, int rateNum,
                      Motion motion) {
  const rules::dice::Area* area = rules::dice::findArea(variant_.rules, placed.bet);
  if (!area) return;
  knowRoomChips(chips);
  if (motion == Motion::animated) qv().sound.playSound(Audio::Effects::CHIP_ON_TABLE);
  for (const rules::dice::DiceChip& part : rules::dice::splitDiceChips(placed.money, chips, rateNum)) {
    for (int n = 0; n < part.num; ++n) {
      Node& chip = addChip(part.money, ChipKind::bet, placed.bet, placed.uid);
      const Vec2 to = landingOn(*area, ChipKind::bet);
      const float angle = static_cast<float>(engine::services().random.between(0, 360));
      if (motion == Motion::still) {
        chip.setPosition(to);
        chip.setRotation(angle);
        continue;
      }
      chip.setPosition(from);
      chip.run(spawn(moveTo(kBetFlight, to).eased(sineOut), rotateTo(kBetFlight, angle)));
    }
  }
}

// Chips still in flight count too.
std::size_t ChipLayer::chipCount() const { return children().size(); }

void ChipLayer::clear() {
  removeAllChildren();
  // This also cancels the timers of settle(), which run on this layer; otherwise a payout could
  // drop chips onto the cleared table.
  stopAllActions();
}

// Starts the settlement and returns at once with the 2.1 s it takes. Stakes on won bets stay on
// the table until collect().
base::Seconds ChipLayer::settle(const std::vector<rules::dice::Bet>& won, const protocol::dice::GameEnd& end,
                                std::span<const std::int64_t> chips, int rateNum, Vec2 banker, Vec2 payoutsFrom,
                                const PlaceOf& placeOf) {
  std::vector<int> winning;
  for (const rules::dice::Bet bet : won) winning.push_back(bet.tag());
  std::map<std::string, int> toTheBanker;
  int flying = 0;
  std::vector<Node*> losing;
  // The losing chips are listed first because removing one changes children() under the loop.
  for (const auto& child : children()) {
    const int tag = std::stoi(child->name());
    if (std::ranges::count(winning, tag) == 0) losing.push_back(child.get());
  }
  for (Node* chip : losing) {
    // Counted by area: the 21st losing chip of an area goes without flying.
    if (++toTheBanker[chip->name()] > kMostToTheBanker) {
      chip->removeFromParent();
      continue;
    }
    const float dx = static_cast<float>(engine::services().random.between(-kBankerScatter, kBankerScatter));
    const float dy = static_cast<float>(engine::services().random.between(-kBankerScatter, kBankerScatter));
    ++flying;
    chip->run(sequence(moveTo(kToTheBanker + kEachLater * flying, banker + Vec2{dx, dy}), removeSelf()));
  }
  if (flying > 1) qv().sound.playSound(Audio::MOVE_CHIPS);
  // The steps run after this call has returned, so they hold copies of end, the chip values and
  // placeOf; what the chips span points to may be gone by then.
  run(sequence(delay(kPayoutsAfter),
               call([this, end, chipValues = std::vector(chips.begin(), chips.end()), rateNum, payoutsFrom] {
                 payout(end, chipValues, rateNum, payoutsFrom);
               }),
               delay(kHomeAfter), call([this, placeOf] { collect(placeOf); }), delay(kCleared),
               call([this] { removeAllChildren(); })));
  return kPayoutsAfter + kHomeAfter + kCleared;
}

void ChipLayer::payout(const protocol::dice::GameEnd& end, std::span<const std::int64_t> chips, int rateNum,
                       Vec2 banker) {
  knowRoomChips(chips);
  int flying = 0;
  for (const protocol::dice::Outcome& outcome : end.user) {
    for (const protocol::dice::SettledBet& settled : outcome.betInfo) {
      const rules::dice::Bet bet{settled.type, settled.point};
      const rules::dice::Area* area = rules::dice::findArea(variant_.rules, bet);
      // The stake already lies on the area, so just the profit is added: a chip of 100 with a win
      // of 300 brings 200 in new chips. A lost or even bet brings none.
      const std::int64_t net = settled.win - settled.chip;
      if (!area || net <= 0) continue;
      for (const std::int64_t value : payoutPieces(net, chips, rateNum, variant_.rules)) {
        Node& chip = addChip(value, ChipKind::payout, bet, outcome.uid);
        chip.setPosition(banker);
        ++flying;
        const float angle = static_cast<float>(engine::services().random.between(0, 360));
        chip.run(spawn(moveTo(kPayFlight + kEachLater * flying, landingOn(*area, ChipKind::payout)).eased(sineOut),
                       rotateTo(kPayFlight, angle)));
      }
    }
  }
  if (flying > 0) qv().sound.playSound(Audio::MOVE_CHIPS);
}

// Takes the winning stakes and the payouts to their owners' seats, which placeOf looks up by uid.
void ChipLayer::collect(const PlaceOf& placeOf) {
  if (!children().empty()) qv().sound.playSound(Audio::MOVE_CHIPS);
  const int most = variant_.rules == rules::dice::Variant::HiLo ? kMostHomeHiLo : kMostHomeCrabs;
  std::map<std::pair<std::string, int>, int> homeward;
  int flying = 0;
  std::vector<Node*> all;
  // The pointers are copied because removeFromParent() below changes the child list.
  for (const auto& child : children()) all.push_back(child.get());
  for (Node* chip : all) {
    const std::optional<Vec2> home = placeOf(chip->tag());
    if (!home) {
      // For a player without a place, Hi-Lo removes the chip now, while fish-prawn-crab leaves it
      // lying until settle() empties the layer.
      if (variant_.rules == rules::dice::Variant::HiLo) chip->removeFromParent();
      continue;
    }
    // Counted by area and player together, so at Hi-Lo the 11th chip of one player on one area is
    // removed at once.
    if (++homeward[{chip->name(), chip->tag()}] > most) {
      chip->removeFromParent();
      continue;
    }
    ++flying;
    chip->run(sequence(moveTo(kHome + kEachLater * flying, *home), removeSelf()));
  }
}

}  // namespace dice
