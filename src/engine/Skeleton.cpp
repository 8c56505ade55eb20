/*
 * Plays a looping animation straight from the clock: each draw works out the time within the loop,
 * then the transform of every bone, then draws the slots on those bones. No state is carried from
 * frame to frame except the starting time.
 */
#include "engine/Skeleton.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Services.h"
#include "engine/drawing/Placing.h"
#include "engine/drawing/SkeletonData.h"

namespace engine {
namespace {

SkeletonData load(const std::string& prefix, std::string_view animation) {
  Textures& textures = services().textures;
  return SkeletonData::from(textures.description(prefix + ".json"), textures.loadPrivateSheet(prefix + ".atlas"),
                            animation);
}

}  // namespace

Skeleton::Skeleton(std::string_view pathPrefix, std::string_view animation)
    : data_(std::make_unique<SkeletonData>(load(std::string(pathPrefix), animation))),
      started_(services().clock.now()) {}

Skeleton::~Skeleton() = default;

void Skeleton::draw(Canvas& canvas, const DrawState& state) {
  const double elapsed = (services().clock.now() - started_).count();
  // With a duration of 2 s, 5 s after the start is time 1. A duration of 0 stays at time 0, as
  // fmod by 0 would give NaN. The remainder is taken in double, before the cast can lose
  // precision.
  const auto time = static_cast<float>(data_->duration > 0 ? std::fmod(elapsed, data_->duration) : 0);
  const auto toWorld = [&](int bone, const SkeletonData::Pose& pose) {
    return (bone < 0 ? state.transform : poses_[bone]) * placing(pose.position, pose.rotation, pose.scale);
  };

  poses_.clear();
  // A bone reads its parent's entry while the list is being filled, so parents must stand before
  // their children; a negative parent means the node itself.
  for (const auto& bone : data_->bones) poses_.push_back(toWorld(bone.parent, bone.poseAt(time)));
  for (const auto& slot : data_->slots) {
    const Picture& frame = slot.frameAt(time);
    // A slot without opacity keys counts as opaque, and values outside 0..1 are clamped.
    const float opacity = std::clamp(slot.opacity.at(time, {1, 1}).x, 0.0f, 1.0f);
    canvas.draw(frame, Rect::around({}, frame.size()),
                {toWorld(slot.bone, slot.pose), state.opacity * opacity, state.tint}, slot.blend);
  }
}

}  // namespace engine
