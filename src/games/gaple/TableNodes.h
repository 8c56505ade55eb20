#pragma once

#include "games/gaple/Types.h"

namespace gaple {

// The table's layers, from the bottom up.
struct TableNodes {
  explicit TableNodes(Node& scene) : scene(scene) {}

  Node& scene;
  Node& seatNode = scene.add();
  Node& topNode = scene.add();       // pot and dealer mark
  Node& tipPokerNode = scene.add();  // where a dragged tile would go
  Node& bottomNode = scene.add();    // chain, hand and deal
  Node& notStartTipNode = scene.add({.name = "gaple.waitTip", .visible = false});
  Node& countdownNode = scene.add();
  Node& animNode = scene.add();
  Node& showcardNode = scene.add();  // the tiles left in a blocked game
  Node& cardsTipNode = scene.add();  // the marks at a winning tile
};

}  // namespace gaple
