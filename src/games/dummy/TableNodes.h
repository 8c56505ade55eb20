#pragma once

#include "games/dummy/Types.h"

namespace dummy {

// The table's layers, from the bottom up.
struct TableNodes {
  explicit TableNodes(Node& scene) : scene(scene) {}

  Node& scene;
  Node& seatNode = scene.add();
  Node& roomNode = scene.add();    // cards, melds and their marks
  Node& buttonNode = scene.add();  // the own buttons and the tips
  Node& countdownNode = scene.add();
  Node& notStartTipNode = scene.add({.name = "dummy.waitTip", .visible = false});
  Node& animNode = scene.add();
};

}  // namespace dummy
