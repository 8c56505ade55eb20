#pragma once

#include <map>

#include "platform/Secrets.h"

namespace support {

// Credentials in a map that a test can read and fill.
class MemorySecrets final : public platform::Secrets {
 public:
  std::optional<std::string> get(const std::string& key) override {
    const auto found = entries.find(key);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
  }
  void put(const std::string& key, const std::string& value) override { entries[key] = value; }
  void erase(const std::string& key) override { entries.erase(key); }

  std::map<std::string, std::string> entries;
};

}  // namespace support
