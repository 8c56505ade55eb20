#pragma once

#include "platform/Opener.h"

namespace platform {

// Opens addresses with xdg-open. They come from servers, so no shell sees them and none may name a local file.
class XdgOpener final : public Opener {
 public:
  explicit XdgOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  std::shared_ptr<Opening> open(const std::string& url) override;
  std::unique_ptr<FileDialog> chooseFile(const std::string& title, const std::string& filter) override;

 private:
  std::string program_;
};

}  // namespace platform
