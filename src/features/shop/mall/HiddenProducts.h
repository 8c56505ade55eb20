#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "base/Json.h"

namespace shop {

// The ids of the products that a pay mode does not show, read once from its row and shared by every copy of it. Ids
// match as JSON values do: 7 matches 7.0, and a number does not match a text.
class HiddenProducts {
 public:
  HiddenProducts() = default;
  explicit HiddenProducts(const base::Json& ids);

  bool contains(const base::Json& id) const;

 private:
  struct Ids {
    // A whole number that fits is equal to another with the same value, and so is any other number.
    std::unordered_set<std::int64_t> wholes;
    std::unordered_set<double> others;
    std::unordered_set<std::string> texts;
    std::unordered_set<std::string> rest;  // written out, their members by name
  };

  std::shared_ptr<const Ids> ids_;
};

}  // namespace shop
