#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

// What the running app shows, read from its node tree alone.
namespace soak {

// Something that listens for a touch.
struct Target {
  engine::Node* node;
  std::string key;  // the same for the same control on a later visit
};

std::string classOf(const engine::Node& node);
// Null when none is open.
engine::Node* topPopup();
// The class of the top popup, or else the place.
std::string currentScreen();
// The longest text below a node.
std::string gistOf(const engine::Node& node);
// The shown targets below a node. Some may be covered.
std::vector<Target> targetsIn(engine::Node& root);

}  // namespace soak
