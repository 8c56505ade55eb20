#pragma once

#include "ui/Panel.h"

namespace ui {

// A popup at the edge of a room, such as its menu or chat: no shade, and a quicker, calmer way in and out.
class CornerPopup : public Panel {
 public:
  CornerPopup(std::string_view name, Size size, Picture background, Vec2 at);

 protected:
  void onShowPopUp() override;
  void onRemovePopup(std::function<void()> removeFunc) override;
};

}  // namespace ui
