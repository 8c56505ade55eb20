#pragma once

#include <functional>

#include "room/Types.h"
#include "ui/Panel.h"

namespace room {

// A full-height popup that slides in from the right edge and back out, such as a table's history.
class SidePanel : public ui::Panel {
 public:
  struct Options {
    std::string_view name;
    float width = 220;
    Picture background;
    float margin = 12;                // between it and the edge once in
    std::function<void()> onClosing;  // as its removal begins
  };

  explicit SidePanel(const Options& options);

 private:
  void onShowPopUp() override;
  void onClearPopup() override;
  void onRemovePopup(std::function<void()> removeFunc) override;

  float inX() const;
  float outX() const;

  Options options_;
};

}  // namespace room
