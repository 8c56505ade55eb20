#pragma once

#include <span>

#include "features/hall/games/GameTile.h"
#include "ui/Panel.h"

namespace hall {

// The more-games grid: the games that have no place in the hall. It closes before a choice is acted on.
class ItemPopup : public ui::Panel {
 public:
  ItemPopup(std::span<const int> gameIds, const TileActions& actions);

 private:
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }
};

}  // namespace hall
