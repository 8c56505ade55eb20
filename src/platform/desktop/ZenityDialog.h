#pragma once

#include "platform/FileDialog.h"

namespace platform {

// A file-open dialog in a process of its own, so that the game's frames and heartbeats go on. Where the program is
// not installed, nothing gets chosen.
class ZenityDialog final : public FileDialog {
 public:
  ZenityDialog(const std::string& title, const std::string& filter, std::string program = "zenity");
  ZenityDialog(const ZenityDialog&) = delete;
  ~ZenityDialog() override;

  std::optional<std::string> answer() override;

 private:
  int child_ = 0, output_ = -1;
  std::string printed_;
};

}  // namespace platform
