#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/FileDialog.h"

namespace platform {

// An address handed to another program, which may still turn it down (a desktop without a browser does so only after
// it has looked for one).
class Opening {
 public:
  virtual ~Opening() = default;

  // Never waits. Nothing while that program is still deciding; then whether it took the address.
  virtual std::optional<bool> answer() = 0;
};

// What the app leaves to other programs of the system: following an address, and choosing a file.
class Opener {
 public:
  virtual ~Opener() = default;

  // In the browser, or the app registered for its scheme. Null when it is no address or nothing could be started.
  virtual std::shared_ptr<Opening> open(const std::string& url) = 0;
  // The filter is a pattern such as "*.png".
  virtual std::unique_ptr<FileDialog> chooseFile(const std::string& title, const std::string& filter) = 0;
};

}  // namespace platform
