#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The read-only pictures, sounds and data, found by relative path along a search order of folders and ZIP archives.
class Resources {
 public:
  virtual ~Resources() = default;

  // Full paths of folders and archives; the first that holds a file wins. Gives those that could not be opened, which
  // are left out.
  virtual std::vector<std::string> setSearchOrder(const std::vector<std::string>& roots) = 0;
  virtual const std::vector<std::string>& searchOrder() const = 0;

  virtual bool exists(const std::string& path) const = 0;
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  // The names directly inside a folder, over all roots, sorted.
  virtual std::vector<std::string> list(const std::string& folder) const = 0;
};

}  // namespace platform
