#pragma once

#include <vector>

#include "app/Events.h"
#include "ui/Panel.h"

namespace ui {
class EditBox;
}

namespace login {

// For testers, in debug builds: picks the test or the release servers, and a device id to sign in with.
class ServerSetPopup : public ui::Panel {
 public:
  ServerSetPopup();

 private:
  void addServerRow(float y, std::string_view name, std::string text, app::events::ServerSet kind);
  void addDeviceIdForm();
  void save();
  void clear();

  std::vector<ui::Sprite*> marks_;
  ui::EditBox* deviceId_ = nullptr;
};

}  // namespace login
