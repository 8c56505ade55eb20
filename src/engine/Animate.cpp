/*
 * Builds lists of numbered pictures and plays them as a tween whose share of the way selects the
 * frame.
 */
#include "engine/Animate.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace engine {

// With 2 digits, 8 to 10 fills in 08, 09 and 10. The list is empty if `first` is above `last`.
std::vector<Picture> numberedFrames(std::string_view pattern, int first, int last, int digits) {
  std::vector<Picture> frames;
  for (int number = first; number <= last; ++number)
    frames.emplace_back(base::fill(pattern, fmt::format("{:0{}}", number, digits)));
  return frames;
}

Action actions::animate(std::vector<Picture> frames, base::Seconds perFrame) {
  const auto count = static_cast<int>(frames.size());
  return tween(perFrame * count, [frames = std::move(frames), count](Node& node, float share) {
    if (count == 0) return;
    // Throws std::bad_cast if the action runs on a node that is not a Sprite.
    auto& sprite = dynamic_cast<Sprite&>(node);
    // Of 4 frames, a share of 0.5 shows index 2. The clamp keeps a share of 1, which gives 4, and
    // overshooting shares inside the list.
    const Picture& frame = frames[std::clamp(static_cast<int>(share * count), 0, count - 1)];
    if (sprite.picture() != frame) sprite.setPicture(frame);
  });
}

}  // namespace engine
