/*
 * Draws the player's own hand as a row of card views and turns touches on them into taps and
 * sideways drags. sync is the way in from the model: it drops views of cards that have left, adds
 * views for new ones, sorts them all into the model's order and hands over to layOut for the
 * glide. Touches travel the other way, through onTouch to drag and swap, which move views at once
 * and report through the hooks, so the owner must carry each change into the model. cards_ in slot
 * order, spacing_ and dragged_ are the state both directions share.
 */
#include "games/dummy/views/HandView.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/dummy/RoomViewPosition.h"
#include "games/dummy/views/CardView.h"
#include "room/views/PokerCard.h"

namespace dummy {
namespace {

using namespace engine::actions;

constexpr float kScale = 1.17f, kRaise = 20, kDealDrop = 100, kDrawnFrom = 60, kDiscardRise = 150;
constexpr float kWideSpacing = 72, kSpan = 670, kDragStarts = 40, kSwapsWithin = 15;
constexpr std::size_t kWideCards = 10;
constexpr base::Seconds kDealStep = 0.12s, kDealMove = 0.1s, kDrawnMove = 0.15s, kRelay = 0.5s, kRaiseTime = 0.1s;
constexpr base::Seconds kDiscardTime = 0.2s, kSettle = 0.7s;
constexpr int kDraggedZ = 100;
constexpr std::string_view kName = "dummy.hand";

bool holds(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

}  // namespace

HandView::HandView(Node& layer, const TableModel& model, Hooks hooks)
    : layer_(layer), model_(model), hooks_(std::move(hooks)), spacing_(kWideSpacing) {}

// Ten cards or fewer stand 72 apart; a longer hand is squeezed so that first and last are 670
// apart. Eleven cards give 670 / 10 = 67. The branch also keeps the divisor clear of zero for a
// hand of one or none.
float HandView::spacingFor(std::size_t cards) {
  return cards > kWideCards ? kSpan / static_cast<float>(cards - 1) : kWideSpacing;
}

PokerCard* HandView::find(int card) const {
  for (const Ref<PokerCard>& view : cards_) {
    if (view && view->getCard() == card) return view.get();
  }
  return nullptr;
}

// A card that is not found gives cards_.size(), which is no valid index; onTouch turns such cards
// away before drag relies on this.
std::size_t HandView::slotOf(int card) const {
  const auto found =
      std::ranges::find_if(cards_, [card](const Ref<PokerCard>& view) { return view && view->getCard() == card; });
  return static_cast<std::size_t>(found - cards_.begin());
}

// Views go at once, without the exit a discard gets. dragged_ is let go too, so layOut does not
// skip a card on account of an old drag.
void HandView::clear() {
  for (Ref<PokerCard>& view : cards_) view.remove();
  cards_.clear();
  dragged_ = {};
}

void HandView::sync(Arrival arrival, bool discarded) {
  const Cards& hand = model_.hand();
  // Empty refs go first because the loop below dereferences each view.
  std::erase_if(cards_, [](const Ref<PokerCard>& view) { return !view; });
  std::vector<Ref<PokerCard>> kept;
  for (Ref<PokerCard>& view : cards_) {
    if (holds(hand, view->getCard())) {
      kept.push_back(view);
      continue;
    }
    PokerCard& leaving = *view;
    // The leaving view may still be fading for 0.2 s after it has dropped out of cards_. It must
    // take no more touches, and without its name it no longer counts among the dummy.hand nodes.
    leaving.getFrontSprite().setTouchEnabled(false);
    leaving.setName("");
    if (discarded) {
      leaving.run(
          sequence(spawn(moveBy(kDiscardTime, {0, kDiscardRise}), fadeOut(kDiscardTime)).eased(sineOut), removeSelf()));
    } else {
      leaving.removeFromParent();
    }
  }
  cards_ = std::move(kept);
  // add places new cards with the old spacing, because spacing_ changes only after the loop.
  const float before = spacing_;
  std::size_t nth = 0;
  for (std::size_t slot = 0; slot < hand.size(); ++slot) {
    // New cards join at the right end whatever their place in the hand; the sort below puts them
    // in order. nth counts new cards alone, so the deal's delays start from 0 even when some cards
    // were kept.
    if (!find(hand[slot])) add(hand[slot], cards_.size(), nth++, arrival);
  }
  // The order of the model.
  std::ranges::sort(
      cards_, {}, [&](const Ref<PokerCard>& view) { return std::ranges::find(hand, view->getCard()) - hand.begin(); });
  spacing_ = spacingFor(hand.size());
  // A deal returns before layOut, which would stop the moves add has just started. The old spacing
  // stays while the cards come in, and the row is laid again 1.5 s later if the new size needs
  // another: from 72 to 67 for an eleven-card hand. The size is read afresh then, as the hand may
  // have changed meanwhile.
  if (arrival == Arrival::dealt) {
    spacing_ = before;
    if (spacingFor(hand.size()) != before) {
      engine::after(layer_, 1.5s, [this] {
        spacing_ = spacingFor(model_.hand().size());
        layOut(kRelay);
      });
    }
    return;
  }
  layOut(kRelay, nullptr);
}

void HandView::add(int card, std::size_t slot, std::size_t nth, Arrival arrival) {
  const Vec2 home = handSlot(static_cast<int>(slot) + 1, spacing_);
  const CardMarks marks = marksOf(card, model_.firstCard(), std::nullopt, model_.ownSeat());
  const Vec2 from = arrival == Arrival::dealt   ? home - Vec2{0, kDealDrop}
                    : arrival == Arrival::drawn ? home + Vec2{kDrawnFrom, 0}
                                                : home;
  PokerCard& view =
      addCard(layer_, {.at = from, .scale = kScale, .z = static_cast<int>(slot) + 1, .name = kName}, card, marks);
  // Dealt cards rise from 100 below, each new one held back 0.12 s more than the one before. For
  // the other arrivals sync's layOut starts the move.
  if (arrival == Arrival::dealt) {
    view.run(sequence(delay(kDealStep * static_cast<double>(nth)), moveTo(kDealMove, home)).eased(sineOut));
  }
  view.getFrontSprite().setTouchHandler([this, &view](const Touch& touch) { return onTouch(view, touch); });
  cards_.emplace_back(view);
}

// A tap chooses the card; a finger that moves 40 sideways drags it through the hand.
bool HandView::onTouch(PokerCard& card, const Touch& touch) {
  // A view can outlive its place in the hand, so the card is looked up before the touch counts.
  if (!find(card.getCard())) return false;
  switch (touch.phase) {
    case Touch::Phase::Began:
      return true;
    case Touch::Phase::Moved:
      // The 40 is measured from the card's own x, not from where the finger went down. With the
      // card at 300, a finger at 335 still makes a tap and one at 340 starts the drag. Once the
      // card is dragged the threshold no longer applies, so it can follow small moves.
      if (dragged_.get() != &card && std::abs(touch.point.x - card.x()) < kDragStarts) return true;
      drag(card, touch.point.x);
      return true;
    case Touch::Phase::Ended:
    case Touch::Phase::Cancelled:
      // The end of a drag is no tap: the card takes its slot's z again in place of 100 and settles
      // there. Without a drag, a cancelled touch does nothing.
      if (dragged_.get() == &card) {
        dragged_ = {};
        const std::size_t slot = slotOf(card.getCard());
        card.stopAllActions();
        card.setZ(static_cast<int>(slot) + 1);
        card.run(moveTo(kSettle, handSlot(static_cast<int>(slot) + 1, spacing_)).eased(backOut));
        return true;
      }
      if (touch.phase == Touch::Phase::Ended && hooks_.tap) hooks_.tap(card.getCard());
      return true;
  }
  return true;
}

// The chosen cards drop to the line; the card swaps with a neighbour it has come within 15 of, moving towards it,
// and follows the finger.
void HandView::drag(PokerCard& card, float finger) {
  const float line = handSlot(1, spacing_).y;
  if (!model_.chosenHand().empty()) {
    for (const Ref<PokerCard>& view : cards_) {
      // The dragged card is left out and keeps its height until it is let go. Cards caught in
      // mid-move off the line are stopped and lowered as well. This runs on each move while the
      // model still has chosen cards, so the dragged hook may fire more than once in a drag.
      if (!view || view.get() == &card || view->y() == line) continue;
      view->stopAllActions();
      view->setPosition({view->x(), line});
    }
    if (hooks_.dragged) hooks_.dragged();
  }
  const std::size_t i = slotOf(card.getCard());
  // card.x() is still the place from the previous move. With the neighbour at 300 and the card at
  // 314, a finger at 310 swaps them, as 14 is under 15 and the finger goes left. A card already
  // past its neighbour gives a negative distance, which passes too, so a quick finger skips no
  // swap while it keeps going that way.
  if (i > 0 && cards_[i - 1] && card.x() - cards_[i - 1]->x() < kSwapsWithin && finger < card.x()) {
    swap(i, i - 1, card.getCard());
  }
  if (i + 1 < cards_.size() && cards_[i] && cards_[i + 1] && cards_[i + 1]->x() - cards_[i]->x() < kSwapsWithin &&
      cards_[i]->x() < finger) {
    swap(i, i + 1, card.getCard());
  }
  dragged_ = Ref<PokerCard>(card);
  card.stopAllActions();
  card.setZ(kDraggedZ);
  card.setPosition({finger, card.y()});
}

// The card that comes into `slot` glides there.
void HandView::swap(std::size_t slot, std::size_t with, int dragged) {
  // After the exchange `slot` holds the neighbour, which glides, while the dragged card stays
  // under the finger. The hook hears the dragged card's new slot; sync sorts by the model, so an
  // order the model has not taken is lost at the next sync.
  std::swap(cards_[slot], cards_[with]);
  PokerCard& glides = *cards_[slot];
  glides.stopAllActions();
  glides.setZ(static_cast<int>(slot) + 1);
  glides.run(moveTo(kSettle, handSlot(static_cast<int>(slot) + 1, spacing_)).eased(backOut));
  if (hooks_.moved) hooks_.moved(dragged, slotOf(dragged));
}

// The dragged card is passed over, so a sync in mid-drag does not pull it from the finger. Raised
// cards take 0.1 s whatever time is asked for. Old moves are stopped first, or two would pull at
// the same card.
void HandView::layOut(base::Seconds time, const PokerCard* except) {
  const Cards& chosen = model_.chosenHand();
  for (std::size_t k = 0; k < cards_.size(); ++k) {
    PokerCard* view = cards_[k].get();
    if (!view || view == except || view == dragged_.get()) continue;
    Vec2 at = handSlot(static_cast<int>(k) + 1, spacing_);
    const bool raised = holds(chosen, view->getCard());
    if (raised) at.y += kRaise;
    view->setZ(static_cast<int>(k) + 1);
    view->stopAllActions();
    view->run(moveTo(raised ? kRaiseTime : time, at).eased(sineOut));
  }
}

}  // namespace dummy
