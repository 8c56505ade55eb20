#pragma once

#include <vector>

#include "platform/Opener.h"

namespace support {

// Notes the addresses that would have gone to the browser, and plays the person at a file dialog.
class RecordingOpener final : public platform::Opener {
 public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

  std::unique_ptr<platform::FileDialog> chooseFile(const std::string&, const std::string&) override {
    return std::make_unique<Dialog>(chosenFile);
  }

  std::vector<std::string> opened;
  std::optional<std::string> chosenFile = "";  // without a value, dialogs stay open

 private:
  struct Dialog final : platform::FileDialog {
    explicit Dialog(const std::optional<std::string>& choice) : chosen(choice) {}
    std::optional<std::string> answer() override { return chosen; }

    const std::optional<std::string>& chosen;
  };
};

}  // namespace support
