/*
 * Stacks face-down tiles and deals them out by timed actions, either flying to the seats or just
 * vanishing under the own hand. A stack call comes before deal(), and clear() resets flyingTo_,
 * which picks between the two.
 */
#include "games/gaple/views/DealPile.h"

#include "engine/Actions.h"
#include "games/gaple/RoomViewPosition.h"
#include "room/views/DominoView.h"

namespace gaple {

using namespace engine::actions;

void DealPile::stackForWatcher(int players) {
  flyingTo_ = players;
  // One round shares a height: with four players, tiles 0 to 3 lie at 1 and tiles 4 to 7 at 5.
  for (int index = 0; index < players * kHandSize; ++index) addTile(index - index % players + 1);
}

void DealPile::stackUnderHand(int ownTiles) {
  for (int index = 1; index <= ownTiles; ++index) addTile(2 * index + 1);
}

void DealPile::deal(const Receivers& receivers) {
  const int count = static_cast<int>(children().size());
  for (int index = 0; index < count; ++index) {
    Node& tile = *children()[index];
    if (flyingTo_ == 0) {
      // The top tile goes first: of seven, the last leaves after 0.05 s and the first after 1.25
      // s.
      tile.run(sequence(delay(kGap * (2 * (count - index) - 1.5)), removeSelf()));
      continue;
    }
    // Player 1 is served first and player 0 last in each round. With four players, tile 4 is
    // player 1's second.
    const int player = (index + 1) % flyingTo_, held = index / flyingTo_ + 1;
    const auto seat = receivers.seatOf(player);
    // Without a seat the tile does not fly, but its arrival is still reported.
    tile.run(sequence(delay(kGap * (index + 0.5)), seat ? moveTo(kFlight, *seat) : delay(0s),
                      call([onArrived = receivers.onArrived, player, held] { onArrived(player, held); }),
                      removeSelf()));
  }
}

void DealPile::clear() {
  removeAllChildren();
  flyingTo_ = 0;
}

void DealPile::addTile(int height) {
  add<DominoView>({.at = dealPilePosition() + Vec2{0, height}, .scale = kScale, .name = "pile.tile"}).showBack();
}

}  // namespace gaple
