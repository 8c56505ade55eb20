#pragma once

#include "platform/desktop/DiskFiles.h"

namespace support {

// The real file system with a fresh writable folder, which is deleted afterwards.
class TempFiles final : public platform::DiskFiles {
 public:
  TempFiles();
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;
  ~TempFiles() override { rmdir(writablePath()); }

  // The full path of something inside the folder.
  std::string path(std::string_view relative) const { return writablePath() + std::string(relative); }
};

}  // namespace support
