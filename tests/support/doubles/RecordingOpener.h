#pragma once

#include <memory>
#include <vector>

#include "platform/Opener.h"

namespace support {

// Notes the addresses that would have gone to the browser, and plays the person at a file dialog.
class RecordingOpener final : public platform::Opener {
 public:
  std::shared_ptr<platform::Opening> open(const std::string& url) override {
    opened.push_back(url);
    return std::make_shared<Opening>(hasBrowser);
  }

  std::unique_ptr<platform::FileDialog> chooseFile(const std::string&, const std::string&) override {
    return std::make_unique<Dialog>(chosenFile);
  }

  std::vector<std::string> opened;
  std::optional<std::string> chosenFile = "";  // without a value, dialogs stay open
  bool hasBrowser = true;                      // without one, every address is turned down once looked at

 private:
  struct Opening final : platform::Opening {
    explicit Opening(bool taken) : taken(taken) {}
    std::optional<bool> answer() override { return taken; }

    bool taken;
  };

  struct Dialog final : platform::FileDialog {
    explicit Dialog(const std::optional<std::string>& choice) : chosen(choice) {}
    std::optional<std::string> answer() override { return chosen; }

    const std::optional<std::string>& chosen;
  };
};

}  // namespace support
