#pragma once

#include "ui/Types.h"

namespace app {
class Avatar;
class ChipPlate;
}  // namespace app

namespace hall {

// The player's avatar, name, VIP level and chips, at the left end of the bottom bar.
class OwnInfo : public ui::Node {
 public:
  OwnInfo();

  void refresh();

 private:
  app::Avatar* avatar_;
  ui::Label* name_;
  ui::Sprite* vipLogo_;
  app::ChipPlate* chips_;
};

}  // namespace hall
