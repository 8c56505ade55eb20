/*
 * Turns the rows of a reply into pay modes, in the same order.
 */
#include "features/shop/mall/PayMode.h"

#include <ranges>

#include "app/pay/OrderItem.h"

namespace shop {

std::vector<PayMode> PayMode::listFrom(const base::Json& rows) {
  std::vector<PayMode> modes;
  for (const base::Json& row : rows.items() | std::views::take(kMostRows)) {
    const auto mode = row["mode"].toInt();
    // A row without a usable mode is skipped but still counts towards the 64 that are read.
    if (!mode) continue;
    // A row that names no type is taken to sell chips.
    modes.push_back({.mode = *mode,
                     .type = row["type"].asInt(static_cast<int>(app::ProductType::chips)),
                     .time = row["time"].asString(),
                     .hidden = HiddenProducts(row["hidden"]),
                     .hot = row["hot"].asInt() == 1});
  }
  return modes;
}

}  // namespace shop
