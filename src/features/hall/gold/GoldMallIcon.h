#pragma once

#include "engine/Sheet.h"
#include "ui/Types.h"

namespace hall {

// The way into the gold points mall: a coin that turns over now and then, and two stars.
class GoldMallIcon : public ui::Node {
 public:
  GoldMallIcon();

 private:
  engine::Sheet coinSheet_{"platform/image/lobby/gold_rotates.sheet"};
};

}  // namespace hall
