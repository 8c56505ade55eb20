#pragma once

#include <string>

#include "base/Json.h"

namespace platform {

class KeyValueStore;

// The simulated app store's ledger. A purchase stays owned, also across restarts, until it is consumed. The ledger is
// one record, so a purchase is either sold and owned or neither, whenever the program ends.
class PhoneStore {
 public:
  explicit PhoneStore(KeyValueStore& storage) : storage_(storage) {}

  // Gives the purchase: the details with `productId` and a `transactionId` that starts with the buyer's id.
  base::Json buy(const std::string& buyer, const std::string& productId, base::Json details);
  bool owns(const std::string& productId) const;
  base::Json::Array owned() const;  // oldest first
  // How many purchases it has sold on this phone.
  std::int64_t sales() const;
  // Removes the oldest purchase whose member has that value. False when there is none.
  bool consume(std::string_view member, const std::string& value);

 private:
  struct Ledger {
    std::int64_t sales = 0;
    base::Json::Array owned;
  };

  Ledger read() const;
  void write(const Ledger& ledger);

  KeyValueStore& storage_;
};

}  // namespace platform
