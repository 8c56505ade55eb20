#pragma once

#include "core/ImageLoader.h"
#include "ui/HeaderNode.h"

namespace profile {

// The player's large avatar. Unlike a seat's it keeps its picture until the next one has come, so that a new photo
// stays in sight from the pick on.
class Portrait : public ui::HeaderNode {
 public:
  static constexpr float kDiameter = 154;

  Portrait();

  // As the player's record has it.
  void showStored(poker::ImageLoader::Fetch fetch);
  void showDefault(int gender);
  // An empty picture changes nothing.
  void setHeaderTex(const ui::Picture& picture);
};

}  // namespace profile
