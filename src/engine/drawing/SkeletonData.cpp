/*
 * Reads a skeleton and one of its animations from JSON, then samples them at a given time. from()
 * resolves bone names to indices and frame names to pictures once, so sampling needs no lookups by
 * name. Each track interpolates its own keys, and a bone lays the results over its rest pose. Slot
 * pictures don't blend: they switch at their keys.
 */
#include "engine/drawing/SkeletonData.h"

#include <algorithm>

#include "engine/Services.h"

namespace engine {
namespace {

float number(const base::Json& json, float fallback = 0) { return static_cast<float>(json.asDouble(fallback)); }

SkeletonData::Pose pose(const base::Json& json) {
  return {{number(json["x"]), number(json["y"])},
          number(json["rotation"]),
          {number(json["scaleX"], 1), number(json["scaleY"], 1)}};
}

SkeletonData::Track track(const base::Json& keyed, std::string_view name) {
  // A key is an array of time, first value and optional second value. Without the second, the
  // first serves for both, so a scale key of [1, 0.5] shrinks both axes.
  SkeletonData::Track result{.linear = keyed["linear"].asBool()};
  for (const base::Json& key : keyed[name].items())
    result.keys.push_back({number(key[0]), {number(key[1]), number(key[2], number(key[1]))}});
  return result;
}

// Among the first `count` bones; -1 for the skeleton's origin.
int boneIndex(const base::Json& bones, std::size_t count, const std::string& name) {
  // Searching just the bones read so far keeps parents before children; a parent listed later is
  // reported and becomes -1.
  for (std::size_t i = 0; i < count; ++i) {
    if (bones[i]["name"].asString() == name) return static_cast<int>(i);
  }
  if (!name.empty()) services().reportMissing("bone " + name);
  return -1;
}

Picture frame(const Sheet& atlas, const std::string& name) {
  Picture picture = atlas.frame(name);
  if (!picture && !name.empty()) services().reportMissing("skeleton frame " + name);
  return picture;
}

}  // namespace

SkeletonData SkeletonData::from(const base::Json& json, const Sheet& atlas, std::string_view animationName) {
  const base::Json& animation = json["animations"][animationName];
  // With null JSON the absent animation is not reported as well.
  if (!json.isNull() && animation.isNull())
    services().reportMissing("skeleton animation " + std::string(animationName));

  SkeletonData data{.duration = animation["duration"].asDouble()};
  for (const base::Json& bone : json["bones"].items()) {
    const base::Json& keyed = animation["bones"][bone["name"].asString()];
    data.bones.push_back({.parent = boneIndex(json["bones"], data.bones.size(), bone["parent"].asString()),
                          .rest = pose(bone),
                          .rotate = track(keyed, "rotate"),
                          .translate = track(keyed, "translate"),
                          .scale = track(keyed, "scale")});
  }
  for (const base::Json& slot : json["slots"].items()) {
    const base::Json& keyed = animation["slots"][slot["name"].asString()];
    data.slots.push_back({.bone = boneIndex(json["bones"], data.bones.size(), slot["bone"].asString()),
                          .pose = pose(slot),
                          .blend = slot["blend"].asString() == "additive" ? Blend::Additive : Blend::Normal,
                          .frame = frame(atlas, slot["frame"].asString()),
                          .opacity = track(keyed, "opacity")});
    for (const base::Json& key : keyed["frame"].items())
      data.slots.back().swaps.push_back({number(key[0]), frame(atlas, key[1].asString())});
  }
  return data;
}

Vec2 SkeletonData::Track::at(float time, Vec2 withoutKeys) const {
  if (keys.empty()) return withoutKeys;
  // The first key strictly later than the time, so with the one before it the divisor below is
  // above zero, even when keys share a time.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = next[-1];
  const float share = (time - last.time) / (next->time - last.time);
  // Between 0 at 1 s and 10 at 3 s, 1.5 s gives a share of 0.25: 2.5 when linear, about 1.56 when
  // eased.
  return last.value + (next->value - last.value) * (linear ? share : share * share * (3 - 2 * share));
}

SkeletonData::Pose SkeletonData::Bone::poseAt(float time) const {
  // Scale multiplies the rest pose while the others add to it, so a track without keys must yield
  // 1 here, not 0.
  const Vec2 factor = scale.at(time, {1, 1});
  return {rest.position + translate.at(time),
          rest.rotation + rotate.at(time).x,
          {rest.scale.x * factor.x, rest.scale.y * factor.y}};
}

const Picture& SkeletonData::Slot::frameAt(float time) const {
  // Before the first swap, or without swaps, the slot keeps its own frame.
  const auto next = std::ranges::find_if(swaps, [time](const Swap& swap) { return swap.time > time; });
  return next == swaps.begin() ? frame : next[-1].frame;
}

}  // namespace engine
