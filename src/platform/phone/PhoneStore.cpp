#include "platform/phone/PhoneStore.h"

#include <algorithm>

#include "base/Text.h"
#include "platform/KeyValueStore.h"

namespace platform {
namespace {

constexpr std::string_view kOwnedKey = "phone.store.owned";
constexpr std::string_view kSerialKey = "phone.store.serial";

}  // namespace

base::Json PhoneStore::buy(const std::string& buyer, const std::string& productId, base::Json details) {
  const auto serial = std::to_string(base::parseInt(storage_.get(kSerialKey).value_or("")).value_or(0) + 1);
  storage_.put(kSerialKey, serial);
  details.set("productId", productId);
  details.set("transactionId", buyer + "-" + serial);

  auto purchases = owned();
  purchases.push_back(details);
  storage_.put(kOwnedKey, base::Json(std::move(purchases)).encode());
  return details;
}

bool PhoneStore::owns(const std::string& productId) const {
  return std::ranges::any_of(owned(), [&](const auto& each) { return each["productId"].asString() == productId; });
}

base::Json::Array PhoneStore::owned() const { return base::Json::decode(storage_.get(kOwnedKey).value_or("")).items(); }

void PhoneStore::consume(std::string_view member, const std::string& value) {
  auto purchases = owned();
  const auto found = std::ranges::find(purchases, value, [&](const auto& each) { return each[member].asString(); });
  if (found == purchases.end()) return;
  purchases.erase(found);
  storage_.put(kOwnedKey, base::Json(std::move(purchases)).encode());
}

}  // namespace platform
