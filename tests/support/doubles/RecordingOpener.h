#pragma once

#include <vector>

#include "platform/Opener.h"

namespace support {

// Notes the addresses that would have gone to the browser.
class RecordingOpener final : public platform::Opener {
 public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

  std::vector<std::string> opened;
};

}  // namespace support
