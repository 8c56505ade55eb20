#pragma once

#include "base/Json.h"
#include "ui/Types.h"

namespace shop {

// What each VIP level gives, a column for each level, anchored at its centre. Cells are named "vip.<row>.<level>".
class VipTable : public ui::Node {
 public:
  static constexpr int kLevels = 8;

  VipTable();

  void fill(const base::Json& privilege);
  // Frames that level's column, if it has one.
  void select(int level);
};

}  // namespace shop
