#pragma once

#include "games/gaple/Types.h"
#include "rules/ChainLayout.h"

namespace gaple {

// Where on the screen a tile would join the chain.
struct TilePlace {
  ChainEnd end;
  Vec2 at;
  rules::TileSpot spot;
};

// Outlines the place.
Sprite& addGhost(Node& parent, const TilePlace& place);

}  // namespace gaple
