#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Time.h"

namespace platform {

struct FileEntry {
  std::string name;
  bool isDirectory = false;
  std::int64_t size = 0;
  base::Seconds accessed{};  // since the epoch
};

// The file system, by full paths joined with "/". Nothing here throws; a change tells whether it worked.
class Files {
 public:
  virtual ~Files() = default;

  // The app's own folder. It exists, and its path is absolute and ends with "/".
  virtual const std::string& writablePath() const = 0;

  virtual bool isFileExist(const std::string& path) const = 0;
  virtual bool isDirExist(const std::string& path) const = 0;
  // Nothing unless it is a file.
  virtual std::optional<std::int64_t> sizeOf(const std::string& path) const = 0;
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  // Sorted by name; empty for a missing folder.
  virtual std::vector<FileEntry> list(const std::string& folder) const = 0;

  // All or nothing: a kill mid-write leaves the old content. Missing folders are made.
  virtual bool write(const std::string& path, std::string_view bytes) = 0;
  // Replaces a file that is already there.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool setAccessTime(const std::string& path, base::Seconds sinceEpoch) = 0;
  // Makes every missing parent too; refuses a path that climbs above its own start.
  virtual bool mkdir(const std::string& path) = 0;

  // These two are true when the thing is not there afterwards.
  virtual bool remove(const std::string& file) = 0;
  virtual bool rmdir(const std::string& folder) = 0;  // with everything in it
};

}  // namespace platform
