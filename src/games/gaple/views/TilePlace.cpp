#include "games/gaple/views/TilePlace.h"

#include "engine/Sprite.h"
#include "games/gaple/DiceRes.h"

namespace gaple {

Sprite& addGhost(Node& parent, const TilePlace& place) {
  constexpr std::string_view kNames[] = {"gaple.ghost.center", "gaple.ghost.left", "gaple.ghost.right"};
  auto& ghost =
      parent.add<Sprite>({.at = place.at, .name = kNames[static_cast<int>(place.end)]}, DiceRes::Gaple_card_tip);
  ghost.setRotation(place.spot.rotation);
  return ghost;
}

}  // namespace gaple
