#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Settings that outlast the run. A write is durable once it returns true.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual bool put(std::string_view key, std::string_view value) = 0;
  virtual bool erase(std::string_view key) = 0;
};

}  // namespace platform
