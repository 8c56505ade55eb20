#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

namespace base {

// A dotted version that compares by its numbers: 2.0.10 is newer than 2.0.6, and 2.0 equals 2.0.0.
class Version {
 public:
  // A component that is not a number counts as 0.
  explicit Version(std::string_view text);

  auto operator<=>(const Version&) const = default;

 private:
  std::vector<std::int64_t> components_;  // without trailing zeros
};

}  // namespace base
