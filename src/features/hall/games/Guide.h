#pragma once

#include "features/hall/games/GameTile.h"

namespace hall {

// Points a new player at the big tile: a shade over the hall, a lit copy of the tile and a tapping hand. It goes when
// either button of the copy is used, and takes no other touch.
class Guide : public ui::Node {
 public:
  Guide(int gameId, ui::Vec2 tileAt, const TileActions& actions);
};

}  // namespace hall
