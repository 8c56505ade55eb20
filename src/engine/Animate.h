#pragma once

#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Picture.h"

namespace engine {

// The pictures whose names are the pattern with "%s" filled by each number from `first` to `last`, with leading zeros
// up to `digits`.
std::vector<Picture> numberedFrames(std::string_view pattern, int first, int last, int digits = 1);

namespace actions {

// Shows the frames in turn on a Sprite, which keeps the last one.
Action animate(std::vector<Picture> frames, base::Seconds perFrame);

}  // namespace actions
}  // namespace engine
