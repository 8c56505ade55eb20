/*
 * Keeps the simulated store's sales count and owned purchases in key-value storage. Nothing is
 * cached: each query decodes the record afresh, and buy and consume read it, change the copy and
 * write it back whole.
 */
#include "platform/phone/PhoneStore.h"

#include <algorithm>

#include "base/Text.h"
#include "platform/KeyValueStore.h"

namespace platform {
namespace {

constexpr std::string_view kLedgerKey = "phone.store";
// Where earlier versions kept the purchases and their count, in two records.
constexpr std::string_view kOwnedKey = "phone.store.owned", kSerialKey = "phone.store.serial";

}  // namespace

base::Json PhoneStore::buy(const std::string& buyer, const std::string& productId, base::Json details) {
  Ledger ledger = read();
  ++ledger.sales;
  details.set("productId", productId);
  // The count includes this sale and consume never lowers it, so numbers are not reused: after 4
  // sales, buyer "17" gets "17-5".
  details.set("transactionId", buyer + "-" + std::to_string(ledger.sales));
  ledger.owned.push_back(details);
  write(ledger);
  return details;
}

bool PhoneStore::owns(const std::string& productId) const {
  return std::ranges::any_of(owned(), [&](const auto& each) { return each["productId"].asString() == productId; });
}

base::Json::Array PhoneStore::owned() const { return read().owned; }

std::int64_t PhoneStore::sales() const { return read().sales; }

bool PhoneStore::consume(std::string_view member, const std::string& value) {
  Ledger ledger = read();
  const auto found = std::ranges::find(ledger.owned, value, [&](const auto& each) { return each[member].asString(); });
  if (found == ledger.owned.end()) return false;
  // Purchases are appended, so the first match is the oldest; only that one goes.
  ledger.owned.erase(found);
  write(ledger);
  return true;
}

PhoneStore::Ledger PhoneStore::read() const {
  if (const auto stored = storage_.get(kLedgerKey)) {
    const base::Json ledger = base::Json::decode(*stored);
    return {ledger["sales"].asInt64(), ledger["owned"].items()};
  }
  // Used until the first write creates the single record, which from then on takes precedence. A
  // count that does not parse becomes 0.
  return {base::parseInt(storage_.get(kSerialKey).value_or("")).value_or(0),
          base::Json::decode(storage_.get(kOwnedKey).value_or("")).items()};
}

void PhoneStore::write(const Ledger& ledger) {
  storage_.put(kLedgerKey, base::Json{{"sales", ledger.sales}, {"owned", base::Json(ledger.owned)}}.encode());
}

}  // namespace platform
