#pragma once

#include <optional>
#include <string>

namespace platform {

// A file-open dialog of the desktop that is on the screen. Destroying it closes it.
class FileDialog {
 public:
  virtual ~FileDialog() = default;

  // Never waits. Nothing while the dialog is open; then the chosen path, which is empty when none was chosen.
  virtual std::optional<std::string> answer() = 0;
};

}  // namespace platform
