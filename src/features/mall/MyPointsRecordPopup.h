#pragma once

#include "ui/RecordBubble.h"

namespace mall {

// The player's own exchanges in one mall, and how far each has been handled.
class MyPointsRecordPopup : public ui::RecordBubble {
 public:
  // The arrow points at `button`, given from the screen's centre.
  MyPointsRecordPopup(std::string_view method, ui::Vec2 button);

 private:
  void requestPage(int page, const base::Owner& owner) override;

  std::string method_;
};

}  // namespace mall
