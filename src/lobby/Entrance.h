#pragma once

#include <functional>

#include "engine/Node.h"

// The one way in which the parts of the hall and the lobbies come on screen: they fade in while they grow.
namespace lobby {

struct EntranceStart {
  float opacity = 102, scale = 0.8f;
};

// Takes the place of an entrance that is still playing.
void playEntrance(engine::Node& node, EntranceStart start = {}, std::function<void()> onEntered = {});

}  // namespace lobby
