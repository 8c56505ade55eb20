#pragma once

#include "ui/Dialog.h"

namespace ui {
class SlidingButton;
}

namespace social {

// The hall's settings: the account with a way to switch it, music and sound, the version and the fan page.
class SettingPopup : public ui::Dialog {
 public:
  SettingPopup();

 private:
  void addAccount(float y);
  ui::SlidingButton& addSwitch(float y, std::string_view name, std::string_view titleKey);
  void addOthers(float y);
  void addSection(float y, std::string_view key);
  ui::Node& addRow(float y);
  void onMusicSwitchBtnClicked(bool on);
  void onVolumeSwitchBtnClicked(bool on);
  void onClearPopup() override;

  bool m_clearAccountFlag = false;
};

}  // namespace social
