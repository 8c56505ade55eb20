#pragma once

#include <map>
#include <vector>

#include "room/Types.h"

namespace room {

// Shows chat expressions, each looping for a few seconds. An expression's frames load on its first use.
class ExpressionAnim : public Node {
 public:
  // Nothing for an id that is no expression.
  void play(Vec2 position, int id);

 private:
  std::map<int, std::vector<Picture>> frames_;
};

}  // namespace room
