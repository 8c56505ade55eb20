#pragma once

#include <optional>

#include "features/shop/mall/PayMode.h"

// The stored product lists, one for each pay mode and product type, good for as long as the mode's version stays.
namespace shop::CatalogueCache {

// The phone store's list is never taken from here.
std::optional<base::Json> productsOf(const PayMode& mode);
// Keeps a successful reply and ignores any other.
void store(const PayMode& mode, const base::Json& reply);

}  // namespace shop::CatalogueCache
