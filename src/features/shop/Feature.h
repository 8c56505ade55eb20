#pragma once

namespace shop {

// Sets the routes to the phones' stores, the shop, the offers and the VIP screens.
void install();

}  // namespace shop
