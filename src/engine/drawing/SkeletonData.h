#pragma once

#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/Sheet.h"

namespace engine {

// A skeleton with the keys of one of its animations; docs/formats.md explains the file.
struct SkeletonData {
  struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };
  // One or two values over time.
  struct Track {
    struct Key {
      float time;
      Vec2 value;
    };
    Vec2 at(float time, Vec2 withoutKeys = {}) const;

    std::vector<Key> keys;
    bool linear = false;
  };
  struct Bone {
    Pose poseAt(float time) const;

    int parent = -1;
    Pose rest;
    Track rotate, translate, scale;
  };
  struct Slot {
    struct Swap {
      float time;
      Picture frame;
    };
    const Picture& frameAt(float time) const;

    int bone = -1;
    Pose pose;
    Blend blend = Blend::Normal;
    Picture frame;
    std::vector<Swap> swaps;
    Track opacity;
  };

  // Unknown bones, frames and animations are reported as missing.
  static SkeletonData from(const base::Json& json, const Sheet& atlas, std::string_view animation);

  std::vector<Bone> bones;  // parents first
  std::vector<Slot> slots;
  double duration = 0;
};

}  // namespace engine
