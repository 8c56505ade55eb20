/*
 * Plays the end of a round as one timed sequence: cards fly out face down, then the heaps turn one
 * after another and get their results. deal copies the packet and schedules everything up front;
 * the scheduled turns call turn, which flips the cards and hands over to showResult. heaps_ and
 * cards_ share one index, the packet's entry, while turned_ is indexed by region. The outside is
 * reached through two optional hooks, one asked for the own result and one told how a region came
 * out.
 */
#include "games/hundred/views/Heaps.h"

#include "app/Services.h"
#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/hundred/Layout.h"
#include "room/TableBalance.h"
#include "room/turns/TurnsRes.h"
#include "room/views/PokerCard.h"
#include "rules/HundredHand.h"
#include "ui/Audio.h"
#include "ui/NumberImage.h"

namespace hundred {
namespace {

using namespace engine::actions;
using room::Label;
using room::Node;
using room::Sprite;

constexpr float kCardScale = 0.85f, kCardGap = 36;
constexpr Vec2 kDealFrom{0, 200}, kLabelAt{0, -35}, kBadgeAt{83, -30}, kResultAt{0, -102}, kFrameAt{0, -2};
// kDealt in the header follows from these: the fifth heap's last card starts at 0.26 * 4 + 0.03 *
// 2 = 1.1 s and flies for 0.3 s, so it lands at 1.4 s. Change them together.
constexpr base::Seconds kHeapsApart = 0.26s, kCardsApart = 0.03s, kCardFlight = 0.3s;
// kLastTurned follows from the first two: 1 + 0.8 * 4 = 4.2 s after the deal for the fifth entry.
constexpr base::Seconds kFirstTurn = 1s, kTurnsApart = 0.8s, kFlip = 0.2s, kLabelGrows = 0.3s;
constexpr base::Seconds kCloseUp = 0.05s, kClosed = 0.1s, kSpread = 0.02s;
constexpr float kResultScale = 0.7f;
constexpr room::Color kPointColor{254, 255, 161};
constexpr std::array<std::string_view, 6> kTypes{"Flush", "Stream", "Gongzai", "FlushStream", "SanGong", "SanGong3"};
constexpr std::string_view kWinFrame = "image/hundredroom/regionBetWinBg.png";

// The deal goes regions 1 to 4, then the banker; the turn banker first.
constexpr std::array<std::size_t, 5> kDealOrder{1, 2, 3, 4, 0};

std::string_view labelBackground(const protocol::hundred::Heap& heap) {
  if (heap.regionId == 0) return "image/hundredroom/cardPointDealerBg.png";
  return heap.isWin == 1 ? "image/hundredroom/cardPointWinBg.png" : "image/hundredroom/cardPointLoseBg.png";
}

}  // namespace

Heaps::Heaps(Hooks hooks) : hooks_(std::move(hooks)) {}

void Heaps::deal(const std::vector<protocol::hundred::Heap>& heaps) {
  clear();
  // A copy, because the turns read the heaps seconds after this call has returned.
  heaps_ = heaps;
  // Slots start as null and stay so where a heap has fewer than three cards; turn skips them.
  cards_.assign(heaps_.size(), {});
  const Vec2 from = fromCentre(kDealFrom);
  int dealt = 0;
  for (const std::size_t entry : kDealOrder) {
    if (entry >= heaps_.size()) continue;
    const Vec2 heapAt = regionPoint(heaps_[entry].regionId);
    const bool rightFirst = heaps_[entry].regionId >= 3;
    for (std::size_t card = 0; card < 3 && card < heaps_[entry].cards.size(); ++card) {
      auto& view = add<room::PokerCard>({.at = from, .scale = kCardScale, .visible = false});
      view.setCard(heaps_[entry].cards[card]).showBack();
      view.setName(base::fill("hundred.card.%s.%s", heaps_[entry].regionId, card + 1));
      cards_[entry][card] = &view;
      // Regions 3 and 4 deal from the right: card index 2 gets step 0 and index 0 gets step 2.
      const std::size_t step = rightFirst ? 2 - card : card;
      const base::Seconds start = kHeapsApart * dealt + kCardsApart * static_cast<int>(step);
      // The middle card sits on the heap's point, its neighbours 36 to either side.
      const Vec2 to = heapAt + Vec2{kCardGap * (static_cast<float>(card) - 1), 0};
      view.run(sequence(delay(start), appear(), call([last = card == 2] {
                          if (last) qv().sound.playSound(Audio::HUNDRED_MOVE_CARD);
                        }),
                        moveTo(kCardFlight, to)));
    }
    ++dealt;
  }
  // The banker's heap is the first entry, and turns first.
  for (std::size_t entry = 0; entry < heaps_.size(); ++entry) {
    run(sequence(delay(kDealt + kFirstTurn + kTurnsApart * static_cast<int>(entry)),
                 call([this, entry] { turn(entry); })));
  }
}

void Heaps::clear() {
  // The pending turns run on this node and index heaps_ and cards_, so they must stop before those
  // are emptied. cards_ points at the children, so it cannot outlast them either.
  stopAllActions();
  removeAllChildren();
  heaps_.clear();
  cards_.clear();
  turned_ = {};
}

bool Heaps::isTurned(int regionId) const { return regionId >= 0 && regionId <= 4 && turned_[regionId]; }

// The cards close up to the heap's middle and spread again while they flip.
void Heaps::turn(std::size_t entry) {
  const Vec2 middle = regionPoint(heaps_[entry].regionId);
  for (Node* card : cards_[entry]) {
    if (!card) continue;
    qv().sound.playSound(Audio::HUNDRED_OPEN_CARD);
    // position() is read here, while the sequence is built, so the card returns to the spot it
    // holds now. That needs the deal to have landed, which the wait of kFirstTurn after kDealt
    // provides.
    card->run(sequence(moveTo(kCloseUp, middle), delay(kClosed), moveTo(kSpread, card->position())));
    // The cast holds because deal stores nothing but PokerCards in cards_.
    static_cast<room::PokerCard*>(card)->flip(kFlip);
  }
  showResult(entry);
}

void Heaps::showResult(std::size_t entry) {
  const protocol::hundred::Heap& heap = heaps_[entry];
  const Vec2 at = regionPoint(heap.regionId);
  // Set before the hooks run, so a hook that asks isTurned already gets true for this region.
  if (heap.regionId >= 0 && heap.regionId <= 4) turned_[heap.regionId] = true;
  if (const int odds = rules::oddsBadge(heap.odds); odds > 0) {
    add<Sprite>({.at = at + kBadgeAt, .z = 3, .name = base::fill("hundred.odds.%s", heap.regionId)},
                base::fill("image/hundredroom/oddsMulti%s.png", odds));
  }
  if (heap.regionId > 0) {
    const std::int64_t own = hooks_.ownResult ? hooks_.ownResult(heap.regionId) : 0;
    if (own > 0) {
      add<Sprite>({.at = at + kFrameAt, .z = -1}, kWinFrame);
      // A second frame over the still one: it grows and fades for 1.2 s, rests unseen for 0.2 s,
      // then jumps back to full opacity and size.
      Sprite& pulse = add<Sprite>({.at = at + kFrameAt, .z = -1}, kWinFrame);
      pulse.run(forever(sequence(spawn(scaleTo(1.2s, 1.1f), fadeOut(1.2s)), delay(0.2s), fadeIn(0s), scaleTo(0s, 1))));
    }
    if (own != 0) {
      add<ui::NumberImage>({.at = at + kResultAt,
                            .anchor = engine::anchors::kCenter,
                            .scale = kResultScale,
                            .z = 3,
                            .name = base::fill("hundred.result.%s", heap.regionId)},
                           own > 0 ? room::TurnsRes::winNumberPath : room::TurnsRes::loseNumberPath)
          .setNumber(room::signedAmount(own));
    }
    if (hooks_.turned) hooks_.turned(heap.regionId, heap.isWin == 1);
  }
  Node& label = add<Sprite>({.at = at + kLabelAt, .z = 2, .name = base::fill("hundred.label.%s", heap.regionId)},
                            labelBackground(heap));
  // kTypes is indexed by cardType - 1, so hasTypeLabel may admit 1 to 6 and nothing else; cardType
  // 4 picks FlushStream.
  if (rules::hasTypeLabel(heap.cardType)) {
    label.add<Sprite>({.at = label.center()},
                      base::fill("platform/image/hundredroom/cardType%s.png", kTypes[heap.cardType - 1]));
  } else {
    label.add<Label>({.at = label.center()}, base::fill("%s %s", heap.point, poker::text("HUNDRED", "POINT")),
                     engine::LabelStyle{.size = 24, .color = kPointColor, .maxWidth = 140});
  }
  // Starts with no width and full height, so the label opens sideways.
  label.setScale(0, 1);
  label.run(scaleTo(kLabelGrows, 1));
}

}  // namespace hundred
