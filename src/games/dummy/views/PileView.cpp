/*
 * Draws the discard pile as a row of card views, and beside it the stock with its count. sync
 * brings the row in line with the model: cards gone from the pile slide away, new ones are added
 * to the right of their place, and layOut then moves every card to its slot and raises the chosen
 * ones. A tap on a pile card goes to the callback and changes nothing here, so a new choice shows
 * at the next sync. The stock's count and its drawing animation are separate calls that neither
 * read the model nor affect each other.
 */
#include "games/dummy/views/PileView.h"

#include <algorithm>

#include "base/Text.h"
#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/dummy/DummyRes.h"
#include "games/dummy/RoomViewPosition.h"
#include "games/dummy/views/CardView.h"
#include "room/views/PokerCard.h"
#include "ui/NumberImage.h"

namespace dummy {
namespace {

using namespace engine::actions;

constexpr float kScale = 0.8f, kRaise = 20, kArrivesFrom = 40, kLeavesBy = 70, kMovingOpacity = 135;
constexpr float kWideSpacing = 65, kSpan = 655;
constexpr std::size_t kWideCards = 11;
constexpr base::Seconds kArrive = 0.15s, kRelay = 0.5s, kLeave = 0.2s, kDraw = 0.4s;
constexpr Vec2 kCountAt{30, -50};
constexpr float kCountScale = 0.72f, kCountGap = -3;
constexpr int kFullDeck = 52;
constexpr std::string_view kName = "dummy.pile";

bool holds(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

// Up to eleven cards stand 65 apart; from twelve on the row is held to 655 from first to last, so
// twelve stand 655 / 11, about 59.5, apart.
float spacingFor(std::size_t cards) {
  return cards > kWideCards ? kSpan / static_cast<float>(cards - 1) : kWideSpacing;
}

}  // namespace

// The count is a child of a red circle, itself a child of the stock picture, so stock_ must be
// bound before count_. The moving picture is a second copy of the stock's, hidden until a card is
// drawn.
PileView::PileView(Node& layer, const TableModel& model, std::function<void(int card)> tap)
    : layer_(layer),
      model_(model),
      tap_(std::move(tap)),
      stock_(layer.add<Sprite>({.at = stockPosition(), .name = "dummy.stockCards"}, DummyRes::remain_cards)),
      moving_(layer.add<Sprite>({.at = stockPosition(), .visible = false}, DummyRes::remain_cards)),
      count_(stock_.add<Sprite>({.at = stock_.center() + kCountAt}, DummyRes::card_red_circle)
                 .add<ui::NumberImage>({.anchor = anchors::kCenter, .scale = kCountScale, .name = "dummy.stock"},
                                       DummyRes::numPath)) {
  // Centred on the circle, which no member keeps and which is reached as the number's parent.
  count_.setPosition(count_.parent()->center());
  showStock(kFullDeck);
  moving_.setOpacity(kMovingOpacity);
}

PokerCard* PileView::find(int card) const {
  for (const Ref<PokerCard>& view : cards_) {
    if (view && view->getCard() == card) return view.get();
  }
  return nullptr;
}

// Takes the pile's views away at once, without the slide; the stock and its count stay as they
// are.
void PileView::clear() {
  for (Ref<PokerCard>& view : cards_) view.remove();
  cards_.clear();
}

void PileView::showStock(int count) {
  // A count below zero is shown as 0.
  count_.setNumber(std::max(count, 0), kCountGap);
  count_.setAnchor(anchors::kCenter);
}

void PileView::sync() {
  const Cards& pile = model_.pile();
  std::vector<Ref<PokerCard>> kept;
  for (Ref<PokerCard>& view : cards_) {
    if (!view) continue;
    if (holds(pile, view->getCard())) {
      kept.push_back(view);
      continue;
    }
    // The view is dropped from cards_ but stays on the layer for its 0.2 s exit. Without name and
    // touch it no longer passes for a pile card, and layOut cannot stop its slide because it no
    // longer knows it.
    view->setName("");
    view->getFrontSprite().setTouchEnabled(false);
    view->run(sequence(spawn(moveBy(kLeave, {kLeavesBy, 0}), fadeOut(kLeave)).eased(sineOut), removeSelf()));
  }
  cards_ = std::move(kept);
  const float spacing = spacingFor(pile.size());
  for (std::size_t k = 0; k < pile.size(); ++k) {
    // Cards are matched by value, so one that already has a view keeps it and just moves.
    if (find(pile[k])) continue;
    const int card = pile[k];
    const Vec2 home = pileSlot(static_cast<int>(k) + 1, spacing);
    PokerCard& view = addCard(layer_, {.at = home + Vec2{kArrivesFrom, 0}, .scale = kScale, .name = kName}, card,
                              marksOf(card, model_.firstCard(), std::nullopt, model_.ownSeat()));
    // The handler keeps the card's value and not its view. A press that is let go outside the card
    // is no tap.
    poker::TouchHelper(view.getFrontSprite(), [this, card](poker::TouchHelper::Event event, bool inside) {
      if (event == poker::TouchHelper::CLICK && inside && tap_) tap_(card);
    }).setTouchSwallowEnabled(true);
    cards_.emplace_back(view);
  }
  std::ranges::sort(
      cards_, {}, [&](const Ref<PokerCard>& view) { return std::ranges::find(pile, view->getCard()) - pile.begin(); });
  // Needed even when no card came or went: this is where a changed choice raises or lowers cards,
  // and where new views get their z.
  layOut();
}

void PileView::layOut() {
  const float spacing = spacingFor(cards_.size());
  for (std::size_t k = 0; k < cards_.size(); ++k) {
    // Dereferenced without a check: sync, the one caller, has already dropped the empty refs.
    PokerCard& view = *cards_[k];
    Vec2 at = pileSlot(static_cast<int>(k) + 1, spacing);
    if (holds(model_.chosenPile(), view.getCard())) at.y += kRaise;
    view.setZ(static_cast<int>(k) + 1);
    view.stopAllActions();
    // The last card is the newest and arrives in 0.15 s, while the rest take 0.5 s to make room or
    // close a gap.
    view.run(moveTo(k + 1 == cards_.size() ? kArrive : kRelay, at).eased(sineOut));
  }
}

// One picture serves every draw, so each call first undoes the last run, which left it 25 lower
// and faded out. A draw that comes within the 0.4 s of the one before simply starts again from the
// stock. The count is not changed here; that is showStock's part.
void PileView::startMoveCard() {
  moving_.stopAllActions();
  moving_.setPosition(stockPosition());
  moving_.setOpacity(kMovingOpacity);
  moving_.setVisible(true);
  moving_.run(sequence(spawn(moveBy(kDraw, {0, -25}), fadeOut(kDraw)).eased(sineOut),
                       call([this] { moving_.setVisible(false); })));
}

}  // namespace dummy
