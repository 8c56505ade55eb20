#pragma once

#include "base/Json.h"
#include "ui/Types.h"

namespace ui {
class ProgressBar;
}

namespace shop {

// The player's VIP level and the way to the next one. Its parts are placed from its centre.
class VipHeader : public ui::Node {
 public:
  VipHeader();

  void show(int level, const base::Json& config);

 private:
  void showLevel(int level);
  void setTitleType(int titleType, int level, const base::Json& payAim);

  ui::Sprite &icon_, &digit_;
  ui::ProgressBar& progress_;
};

}  // namespace shop
