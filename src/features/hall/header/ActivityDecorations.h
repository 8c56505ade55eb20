#pragma once

#include "engine/Node.h"

namespace hall {

// What makes the activity icon call for attention: a lid that lifts and shakes, and a blink.
class ActivityDecorations : public engine::Node {
 public:
  ActivityDecorations();
};

}  // namespace hall
