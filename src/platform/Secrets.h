#pragma once

#include <optional>
#include <string>

namespace platform {

// The protected store for credentials, which are texts. Where the system has none they last for this run only.
class Secrets {
 public:
  virtual ~Secrets() = default;

  virtual std::optional<std::string> get(const std::string& key) = 0;
  virtual void put(const std::string& key, const std::string& value) = 0;
  virtual void erase(const std::string& key) = 0;
};

}  // namespace platform
