/*
 * Keeps the receipts as one JSON array in the game state. Nothing is cached: each change reads the
 * list, alters it and writes it back whole.
 */
#include "app/pay/ReceiptStore.h"

#include <algorithm>

#include "app/Const.h"
#include "core/GameState.h"

namespace app {
namespace {

using base::Json;

constexpr std::string_view kReceiptsKey = "KEY_RECEIPTS";

}  // namespace

std::vector<Receipt> ReceiptStore::all() const {
  std::vector<Receipt> receipts;
  // An empty array counts as written too, so once the last receipt is forgotten the single keys
  // are not consulted.
  if (const Json stored = Json::decode(state_.getString(kReceiptsKey)); stored.isArray()) {
    for (const Json& record : stored.items()) receipts.push_back(Receipt::from(record));
    return receipts;
  }
  const Receipt single{state_.getString(Const::KEY_SKU), state_.getString(Const::KEY_PURCHAS),
                       state_.getString(Const::KEY_SIGNATURE)};
  if (!single.originalJson.empty() && !single.signature.empty()) receipts.push_back(single);
  return receipts;
}

void ReceiptStore::keep(const Receipt& receipt) {
  auto receipts = all();
  // All three fields are compared, so a receipt delivered twice is stored once and keeps its place
  // in the order.
  if (std::ranges::find(receipts, receipt) == receipts.end()) receipts.push_back(receipt);
  write(receipts);
}

void ReceiptStore::forget(const Receipt& receipt) {
  auto receipts = all();
  std::erase(receipts, receipt);
  write(receipts);
}

bool ReceiptStore::hasSuccessor(const Receipt& receipt) const {
  const auto receipts = all();
  // Searches from the newest end. With A1, B1 and A2 stored for products A and B, A1 has a
  // successor in A2, while B1 and A2 have none.
  const auto newest = std::ranges::find(receipts.rbegin(), receipts.rend(), receipt.sku, &Receipt::sku);
  return newest != receipts.rend() && *newest != receipt;
}

void ReceiptStore::write(const std::vector<Receipt>& receipts) {
  Json records = Json::array();
  for (const Receipt& receipt : receipts) records.push(receipt.toRecord());
  state_.putString(kReceiptsKey, records.encode());

  const Receipt newest = receipts.empty() ? Receipt() : receipts.back();
  state_.putString(Const::KEY_PURCHAS, newest.originalJson);
  state_.putString(Const::KEY_SIGNATURE, newest.signature);
  // The product key keeps its last value when the list is empty. `all` needs the other two, which
  // are cleared, so it makes no receipt of the product alone.
  if (!receipts.empty()) state_.putString(Const::KEY_SKU, newest.sku);
}

}  // namespace app
