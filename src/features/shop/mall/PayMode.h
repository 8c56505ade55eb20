#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/Json.h"
#include "features/shop/mall/HiddenProducts.h"

namespace shop {

// One way to pay for one type of product, as the server offers it.
struct PayMode {
  // The most rows of a reply that are read: a shop offers a handful of ways to pay, and rows beyond these are left
  // unread, so that no reply, whatever it lists, makes the shop build more entries.
  static constexpr std::size_t kMostRows = 64;

  // From the first `kMostRows` rows, each with every id that it hides.
  static std::vector<PayMode> listFrom(const base::Json& rows);

  bool isBank() const { return mode >= 13 && mode <= 16; }

  int mode = 0;
  int type = 0;           // of its products
  std::string time;       // the version of its catalogue
  HiddenProducts hidden;  // the products that are not for sale
  bool hot = false;
};

}  // namespace shop
