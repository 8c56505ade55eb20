#pragma once

#include "games/king/Types.h"

namespace king {

// The table's layers, from the bottom up.
struct TableNodes {
  explicit TableNodes(Node& scene) : scene(scene) {}

  Node& scene;
  Node& seatNode = scene.add();
  Node& dealerNode = scene.add();
  Node& bottomEmptyNode = scene.add();   // carries the pending suggestion
  Node& callandpktipNode = scene.add();  // call and PK tips
  Node& touchNode = scene.add();         // the action buttons; hidden under auto play
  Node& topNode = scene.add();           // deck, deck counter and bet
  Node& bottomNode = scene.add();        // hands, backs and piles
  Node& pokerTypeNode = scene.add();     // special-hand banners
  Node& specialCardNode = scene.add();   // special hands at the result
  Node& pkNode = scene.add();            // badges, fireworks and the king flash
  Node& pointNode = scene.add();         // points at the seats
  Node& notStartTipNode = scene.add({.name = "king.waitTip", .visible = false});
  Node& animNode = scene.add();
  Node& cardsTipNode = scene.add();  // the own win overlay
  Node& topPointNode = scene.add();  // the own hand's points
};

}  // namespace king
