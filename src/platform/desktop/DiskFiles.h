#pragma once

#include "platform/Files.h"

#include <system_error>

namespace platform {

// Makes a folder and every missing folder above it, readable by the user alone. Folders that are there keep their mode.
std::error_code makeFolders(const std::string& folder);

// The machine's file system.
class DiskFiles : public Files {
 public:
  // Makes the writable folder when it is missing; throws when that fails.
  explicit DiskFiles(const std::string& writableFolder);

  const std::string& writablePath() const override { return writablePath_; }

  bool isFileExist(const std::string& path) const override;
  bool isDirExist(const std::string& path) const override;
  std::optional<std::int64_t> sizeOf(const std::string& path) const override;
  std::optional<std::string> read(const std::string& path) const override;
  std::vector<FileEntry> list(const std::string& folder) const override;

  bool write(const std::string& path, std::string_view bytes) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool setAccessTime(const std::string& path, base::Seconds sinceEpoch) override;
  bool mkdir(const std::string& path) override;
  bool remove(const std::string& file) override;
  bool rmdir(const std::string& folder) override;

 private:
  std::string writablePath_;
};

}  // namespace platform
