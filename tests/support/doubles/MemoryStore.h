#pragma once

#include <map>

#include "platform/KeyValueStore.h"

namespace support {

// Settings in a map that a test can read and fill.
class MemoryStore final : public platform::KeyValueStore {
 public:
  std::optional<std::string> get(std::string_view key) const override {
    const auto found = entries.find(std::string(key));
    return found == entries.end() ? std::nullopt : std::optional(found->second);
  }

  bool put(std::string_view key, std::string_view value) override {
    entries[std::string(key)] = value;
    return true;
  }

  bool erase(std::string_view key) override {
    entries.erase(std::string(key));
    return true;
  }

  std::map<std::string, std::string> entries;
};

}  // namespace support
