/*
 * Runs a throw as two sprites that start together: one carries the icon, the other waits unseen at
 * the target and then plays the hit. Nothing links them but their timing, so both use the same
 * flight and pause lengths. Hit frames come from a short list kept in order of use.
 */
#include "room/anim/HddjAnim.h"

#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"
#include "ui/Services.h"

namespace room {
namespace {

using namespace engine::actions;

struct Prop {
  int frameCount;
  float hitOffsetX;
};

// Ids start at 1, so id 2 reads entry 1: 10 frames, and a hit drawn 10 to the right.
constexpr std::array<Prop, 6> hddjConfig{{{7, 5}, {10, 10}, {5, 0}, {7, 0}, {11, 0}, {11, 0}}};
constexpr std::size_t kMostLoaded = 4;
constexpr base::Seconds kFlight = 1s, kPause = 0.1s, kPerFrame = 0.1s;

std::vector<Picture> loadHitFrames(int id) {
  const engine::Sheet sheet(base::fill("image/hddjs/hddj-%s.sheet", id));
  return engine::numberedFrames(base::fill("#hddj-%s-%%s.png", id), 1, hddjConfig[id - 1].frameCount, 4);
}

}  // namespace

bool HddjAnim::isProp(int id) { return id >= 1 && id <= std::ssize(hddjConfig); }

void HddjAnim::playHddj(Vec2 from, Vec2 to, int id, std::function<void()> onDone) {
  // Leaves before the table is indexed out of range; onDone is not called then.
  if (!isProp(id)) return;
  const auto landed = [id] { ui::kit().sound.playHddjSound(id); };
  add<Sprite>({.at = from, .name = "effect.prop"}, base::fill("image/hddj/hddj_%s.png", id))
      .run(sequence(moveTo(kFlight, to), delay(kPause), call(landed), removeSelf()));

  const auto done = [onDone = std::move(onDone)] {
    if (onDone) onDone();
  };
  // Appears at 1 + 0.1 = 1.1 s, as the icon goes.
  add<Sprite>({.at = to + Vec2{hddjConfig[id - 1].hitOffsetX, 0}, .name = "effect.hit", .visible = false})
      .run(sequence(delay(kFlight + kPause), appear(), animate(hitFrames(id), kPerFrame), call(done), removeSelf()));
}

const std::vector<Picture>& HddjAnim::hitFrames(int id) {
  const auto found = std::ranges::find(loaded_, id, &Loaded::id);
  if (found != loaded_.end()) {
    // Moves the entry to the back: with 3, 5, 1 loaded, asking for 3 gives 5, 1, 3.
    std::rotate(found, found + 1, loaded_.end());
  } else {
    // The front entry is the one unused for longest.
    if (loaded_.size() == kMostLoaded) loaded_.erase(loaded_.begin());
    loaded_.push_back({id, loadHitFrames(id)});
  }
  return loaded_.back().frames;
}

std::vector<int> HddjAnim::loadedHddjIds() const {
  std::vector<int> ids;
  for (const Loaded& prop : loaded_) ids.push_back(prop.id);
  return ids;
}

}  // namespace room
