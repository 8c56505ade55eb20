#pragma once

#include <memory>
#include <string>

#include "platform/FileDialog.h"

namespace platform {

// What the app leaves to other programs of the system: following an address, and choosing a file.
class Opener {
 public:
  virtual ~Opener() = default;

  // In the browser, or the app registered for its scheme. False when it is no address or nothing could be started.
  virtual bool open(const std::string& url) = 0;
  // The filter is a pattern such as "*.png".
  virtual std::unique_ptr<FileDialog> chooseFile(const std::string& title, const std::string& filter) = 0;
};

}  // namespace platform
