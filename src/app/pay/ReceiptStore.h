#pragma once

#include <vector>

#include "app/pay/Receipt.h"

namespace poker {
class GameState;
}

namespace app {

// The receipts that are paid for and not yet consumed, kept across restarts.
//
// They are one settings entry, so that a kill cannot tear them. KEY_PURCHAS, KEY_SIGNATURE and KEY_SKU mirror the
// newest one, and are read where that entry has never been written.
class ReceiptStore {
 public:
  explicit ReceiptStore(poker::GameState& state) : state_(state) {}

  std::vector<Receipt> all() const;  // oldest first
  void keep(const Receipt& receipt);
  void forget(const Receipt& receipt);
  // Whether the same product has been bought again since.
  bool hasSuccessor(const Receipt& receipt) const;

 private:
  void write(const std::vector<Receipt>& receipts);

  poker::GameState& state_;
};

}  // namespace app
