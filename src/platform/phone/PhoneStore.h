#pragma once

#include <string>

#include "base/Json.h"

namespace platform {

class KeyValueStore;

// The simulated app store's ledger. A purchase stays owned, also across restarts, until it is consumed.
class PhoneStore {
 public:
  explicit PhoneStore(KeyValueStore& storage) : storage_(storage) {}

  // Gives the purchase: the details with `productId` and a `transactionId` that starts with the buyer's id.
  base::Json buy(const std::string& buyer, const std::string& productId, base::Json details);
  bool owns(const std::string& productId) const;
  base::Json::Array owned() const;  // oldest first
  // Removes the oldest purchase whose member has that value.
  void consume(std::string_view member, const std::string& value);

 private:
  KeyValueStore& storage_;
};

}  // namespace platform
