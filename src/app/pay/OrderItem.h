#pragma once

#include "base/Json.h"

namespace app {

enum class ProductType { gold = 1, chips = 2, props = 3 };

// Every other pay mode is paid on a web page.
inline constexpr int kPayModeStore = 1, kPayModeIos = 17;

// What an order names. The values go back to the server in the form in which it gave them.
struct OrderItem {
  // From a product of the shop, or from an offer.
  static OrderItem from(const base::Json& row) { return {row["mode"], row["id"], row["type"], row["origin"]}; }

  base::Json mode, id, type, origin;
};

}  // namespace app
