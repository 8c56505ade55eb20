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
constexpr float kWideSpacing = 72, kSpan = 670, kDragStarts = 40;
constexpr std::size_t kWideCards = 10;
constexpr base::Seconds kDealStep = 0.12s, kDealMove = 0.1s, kDrawnMove = 0.15s, kRelay = 0.5s, kRaiseTime = 0.1s;
constexpr base::Seconds kDiscardTime = 0.2s, kSettle = 0.7s;
constexpr int kDraggedZ = 100;
constexpr std::string_view kName = "dummy.hand";

bool holds(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

}  // namespace

HandView::HandView(Node& layer, const TableModel& model, Hooks hooks)
    : layer_(layer), model_(model), hooks_(std::move(hooks)), spacing_(kWideSpacing) {}

float HandView::spacingFor(std::size_t cards) {
  return cards > kWideCards ? kSpan / static_cast<float>(cards - 1) : kWideSpacing;
}

PokerCard* HandView::find(int card) const {
  for (const Ref<PokerCard>& view : cards_) {
    if (view && view->getCard() == card) return view.get();
  }
  return nullptr;
}

void HandView::clear() {
  for (Ref<PokerCard>& view : cards_) view.remove();
  cards_.clear();
  dragged_ = {};
}

void HandView::sync(Arrival arrival, bool discarded) {
  const Cards& hand = model_.hand();
  std::erase_if(cards_, [](const Ref<PokerCard>& view) { return !view; });
  std::vector<Ref<PokerCard>> kept;
  for (Ref<PokerCard>& view : cards_) {
    if (holds(hand, view->getCard())) {
      kept.push_back(view);
      continue;
    }
    PokerCard& leaving = *view;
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
  const float before = spacing_;
  std::size_t nth = 0;
  for (std::size_t slot = 0; slot < hand.size(); ++slot) {
    if (!find(hand[slot])) add(hand[slot], cards_.size(), nth++, arrival);
  }
  // The order of the model.
  std::ranges::sort(
      cards_, {}, [&](const Ref<PokerCard>& view) { return std::ranges::find(hand, view->getCard()) - hand.begin(); });
  spacing_ = spacingFor(hand.size());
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
  if (arrival == Arrival::dealt) {
    view.run(sequence(delay(kDealStep * static_cast<double>(nth)), moveTo(kDealMove, home)).eased(sineOut));
  }
  view.getFrontSprite().setTouchHandler([this, &view](const Touch& touch) { return onTouch(view, touch); });
  cards_.emplace_back(view);
}

// A tap chooses the card; a finger that moves 40 sideways drags it, and it takes the slot it is let go over.
bool HandView::onTouch(PokerCard& card, const Touch& touch) {
  if (!find(card.getCard())) return false;
  switch (touch.phase) {
    case Touch::Phase::Began:
      return true;
    case Touch::Phase::Moved:
      if (dragged_.get() != &card && std::abs(touch.point.x - card.x()) < kDragStarts) return true;
      dragged_ = Ref<PokerCard>(card);
      card.stopAllActions();
      card.setZ(kDraggedZ);
      card.setPosition({touch.point.x, handSlot(1, spacing_).y});
      return true;
    case Touch::Phase::Ended:
    case Touch::Phase::Cancelled:
      if (dragged_.get() == &card) {
        dragged_ = {};
        const float first = handSlot(1, spacing_).x;
        const float at = std::round((card.x() - first) / spacing_);
        const auto slot = static_cast<std::size_t>(std::clamp(at, 0.0f, static_cast<float>(cards_.size() - 1)));
        if (hooks_.moved) hooks_.moved(card.getCard(), slot);
        return true;
      }
      if (touch.phase == Touch::Phase::Ended && hooks_.tap) hooks_.tap(card.getCard());
      return true;
  }
  return true;
}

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
