#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace update {

// The "version.json" that the Updater works from.
struct VersionFile {
  struct Asset {
    std::string md5;
    std::int64_t size = 0;
  };

  std::string EngineVersion;
  std::string GameVersion;
  std::map<std::string, Asset> asserts;  // by path
  std::vector<std::string> packages;     // archive names without word size and ".zip"

  // Nothing for a text that is no version file, and for one with a path that could leave the update folder or a
  // malformed MD5.
  static std::optional<VersionFile> parse(std::string_view text);
};

// Over the first three components.
bool isOlder(std::string_view version, std::string_view than);

}  // namespace update
