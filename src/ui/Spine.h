#pragma once

#include "engine/Skeleton.h"
#include "ui/Types.h"

namespace ui {

// Plays looping bone animations at its position.
class Spine : public Node {
 public:
  // From "<pathPrefix>.json" and "<pathPrefix>.atlas". Each call adds another figure.
  Spine& play(std::string_view pathPrefix, std::string_view animation) {
    add<engine::Skeleton>({}, pathPrefix, animation);
    return *this;
  }
};

}  // namespace ui
