#include "games/gaple/views/HandView.h"

#include <algorithm>

#include "engine/Actions.h"
#include "games/gaple/RoomViewPosition.h"
#include "games/gaple/views/DealPile.h"
#include "room/views/DominoView.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace gaple {
namespace {

using namespace engine::actions;

constexpr base::Seconds kSortSlide = 0.5s;

}  // namespace

void HandView::clear() {
  stopShakeCard();
  stopAllActions();
  tiles_.clear();
  removeAllChildren();
}

void HandView::restore(const std::vector<Domino>& tiles) {
  for (const Domino tile : tiles) {
    auto& view = add<DominoView>({.at = PokerPosition(std::ssize(tiles_))}, tile);
    tiles_.push_back({&view});
    land(view);
  }
}

void HandView::stack(const std::vector<Domino>& tiles) {
  for (const Domino tile : tiles) {
    const Vec2 at = dealPilePosition() + Vec2{0, 2 * (tiles_.size() + 1)};
    tiles_.push_back({&add<DominoView>({.at = at, .scale = DealPile::kScale, .name = "pile.tile"}, tile).showBack()});
  }
}

void HandView::deal(const std::function<void(int slot)>& onLanded) {
  const int count = static_cast<int>(tiles_.size());
  for (int slot = 0; slot < count; ++slot) {
    DominoView& view = *tiles_[slot].view;
    const base::Seconds wait = DealPile::kGap * (2 * (count - slot) - 1);
    view.run(sequence(delay(wait), call([] { ui::kit().sound.playSound(Audio::GAPLE_DEALCARD); }),
                      spawn(moveTo(DealPile::kFlight, PokerPosition(slot)), scaleTo(DealPile::kFlight, 1)),
                      call([this, &view] {
                        land(view);
                        sortMyCard();
                      })));
    // Not the tile's own action, since the server may lay that tile before it lands.
    run(sequence(delay(wait + DealPile::kFlight), call([onLanded, slot] { onLanded(slot); })));
  }
}

void HandView::land(DominoView& view) {
  std::ranges::find(tiles_, &view, &Tile::view)->landed = true;
  view.flip().setName("hand.tile");
  view.setTouchHandler([this, &view](const Touch& touch) { return touched(view, touch); });
  showPlayable();
}

std::optional<Vec2> HandView::take(Domino tile) {
  const auto found = std::ranges::find(tiles_, tile.id(), [](const Tile& each) { return each.view->getCard().id(); });
  if (found == tiles_.end()) return std::nullopt;
  DominoView& view = *found->view;
  tiles_.erase(found);
  view.removeFromParent();
  return view.position();
}

void HandView::showPlayable() {
  for (const Tile& tile : tiles_) {
    if (options_.mayPlay(tile.view->getCard())) {
      tile.view->removeDark();
    } else {
      tile.view->addDark();
    }
  }
}

bool HandView::sortIfDealt() {
  if (!std::ranges::all_of(tiles_, &Tile::landed)) return false;
  std::ranges::sort(tiles_, rules::comesFirstInHand, [](const Tile& tile) { return tile.view->getCard(); });
  return true;
}

void HandView::sortMyCard() {
  if (!sortIfDealt()) return;
  for (int slot = 0; slot < std::ssize(tiles_); ++slot) {
    if (tiles_[slot].view != held_.get()) tiles_[slot].view->run(moveTo(kSortSlide, PokerPosition(slot)));
  }
}

void HandView::checkMyPoker() {
  if (!sortIfDealt()) return;
  for (int slot = 0; slot < std::ssize(tiles_); ++slot) {
    DominoView& view = *tiles_[slot].view;
    view.stopAllActions();
    if (&view != held_.get()) view.setPosition(PokerPosition(slot));
  }
}

void HandView::shakeCard() {
  stopShakeCard();
  bool shaking = false;
  for (const Tile& tile : tiles_) {
    if (tile.view->darked()) continue;
    tile.view->shake();
    shaking = true;
  }
  if (shaking) countdownSound_ = ui::kit().sound.playSound(Audio::GAPLE_COUNTDOWN);
}

void HandView::stopShakeCard() {
  for (const Tile& tile : tiles_) tile.view->stopShake();
  if (countdownSound_ != 0) ui::kit().sound.stopSound(std::exchange(countdownSound_, 0));
}

void HandView::onCleanup() { stopShakeCard(); }

bool HandView::touched(DominoView& view, const Touch& touch) {
  if (touch.phase == Touch::Phase::Began) return pickUp(view);
  if (touch.phase == Touch::Phase::Moved) {
    view.setPosition(heldFrom_ + touch.point - touch.start);
    return true;
  }
  held_ = {};
  if (!options_.onReleased(view.getCard(), touch.point)) checkMyPoker();
  return true;
}

bool HandView::pickUp(DominoView& view) {
  stopShakeCard();
  checkMyPoker();
  if (view.darked()) return false;
  held_ = view;
  heldFrom_ = view.position();
  view.setZ(0);  // to the top of its equals
  options_.onPickedUp(view.getCard());
  return true;
}

}  // namespace gaple
