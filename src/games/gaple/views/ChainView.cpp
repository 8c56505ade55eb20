/*
 * Draws the chain and keeps its own layout of it, which may trail the model. Both put() and fly()
 * first take a spot through reserve() and then adopt the tile as a child; put() lays it at once,
 * fly() moves it there. Spots are relative to centerPoint(), which shifts with the layout.
 * restore() rebuilds everything from a chain.
 */
#include "games/gaple/views/ChainView.h"

#include "engine/Actions.h"
#include "room/views/DominoView.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace gaple {
namespace {

using namespace engine::actions;

constexpr Vec2 kCenter{0, 9};
constexpr base::Seconds kFlight = 0.3s, kFade = 0.4s;
constexpr float kFadedOpacity = 140;
constexpr float kScale = rules::ChainLayout::TABLE_SCALE;

// Indexed by the enum's value, so the names must stay in the order of ChainEnd.
std::string_view nameAt(ChainEnd end) {
  constexpr std::string_view kNames[] = {"chain.center", "chain.left", "chain.right"};
  return kNames[static_cast<int>(end)];
}

void turnFaceUp(DominoView& tile) {
  if (tile.isBack()) tile.flip();
}

}  // namespace

Vec2 ChainView::centerPoint() const { return engine::screen().center() + kCenter + Vec2{0, layout_.shift()}; }

std::vector<TilePlace> ChainView::placesFor(Domino tile) const {
  const rules::DominoChain& chain = layout_.chain();
  std::vector<TilePlace> places;
  for (const ChainEnd end : {ChainEnd::center, ChainEnd::left, ChainEnd::right}) {
    // The tile is turned as it would lie before its spot is asked for. Nothing is reserved, so
    // this can be called freely during a drag.
    if (chain.fits(tile, end)) places.push_back(placeOf(layout_.spotFor(chain.facing(tile, end), end), end));
  }
  return places;
}

void ChainView::clear() {
  // A running fade would go on changing the opacity, so it is stopped before the reset.
  stopAllActions();
  setOpacity(255);
  removeAllChildren();
  layout_ = {};
}

void ChainView::restore(const rules::DominoChain& chain) {
  clear();
  if (chain.empty()) return;
  // The centre goes first, as both arms start from it.
  put(std::make_unique<DominoView>(*chain.center()), ChainEnd::center);
  for (const ChainEnd end : {ChainEnd::right, ChainEnd::left}) {
    for (const Domino tile : chain.arm(end)) put(std::make_unique<DominoView>(tile), end);
  }
}

void ChainView::put(std::unique_ptr<DominoView> tile, ChainEnd end) {
  const TilePlace place = reserve(tile->getCard(), end);
  DominoView& laid = adopt(std::move(tile), {.at = place.at, .scale = kScale, .name = nameAt(end)});
  laid.setRotation(place.spot.rotation);
  turnFaceUp(laid);
}

void ChainView::fly(std::unique_ptr<DominoView> tile, ChainEnd end, std::function<void()> onLanded) {
  // The spot is taken at take-off, so a tile that follows during the flight gets the next one. The
  // tile turns face up on landing, before onLanded runs.
  const TilePlace place = reserve(tile->getCard(), end);
  DominoView& flying = adopt(std::move(tile), {.name = nameAt(end)});
  ui::kit().sound.playSound(Audio::GAPLE_DEALCARD);
  flying.run(
      sequence(spawn(moveTo(kFlight, place.at), rotateTo(kFlight, place.spot.rotation), scaleTo(kFlight, kScale)),
               call([&flying] { turnFaceUp(flying); }), call(std::move(onLanded))));
}

void ChainView::fade() { run(fadeTo(kFade, kFadedOpacity)); }

// A long arm moves the tiles that are already there.
TilePlace ChainView::reserve(Domino tile, ChainEnd end) {
  // The centre is read before lay() because lay() may shift it. If the shift goes from 0 to 20,
  // every laid tile moves by 20. The new tile is adopted only afterwards, as its place already
  // includes the shift.
  const Vec2 before = centerPoint();
  const rules::TileSpot spot = layout_.lay(tile, end);
  for (const auto& laid : children()) laid->setPosition(laid->position() + centerPoint() - before);
  return placeOf(spot, end);
}

TilePlace ChainView::placeOf(const rules::TileSpot& spot, ChainEnd end) const {
  return {end, centerPoint() + Vec2{spot.x, spot.y}, spot};
}

}  // namespace gaple
