#pragma once

#include <span>
#include <string_view>

#include "sandbox/Account.h"

namespace sandbox::shop {

enum ProductType { kGold = 1, kChips = 2, kProps = 3 };
// Where a product is sold, which orders carry as `origin`.
enum Origin { kShop = 0, kFirstPurchase = 1, kRelief = 2, kLuckyNumbers = 3 };

inline constexpr int kStoreMode = 1, kIosMode = 17, kIosPid = 2;

// Something that money buys. The same products are sold in every market and through every pay mode.
struct Product {
  std::string_view id;
  ProductType type;
  int dollars;          // each market's price follows from it
  std::int64_t amount;  // chips, hundredths of gold, or props
  int bonusPercent = 0;
  int prop = 0;
  Origin origin = kShop;
  int points = 0;
  int luckyNumbers = 0;  // that the order brings in the lucky-number draw

  std::int64_t total() const { return amount + amount * bonusPercent / 100; }
};

std::span<const Product> products();
const Product* findProduct(std::string_view id);

// In the market's own money: exactly, and as a price tag says it.
std::int64_t localAmount(Market market, std::int64_t dollars);
base::Json priceOf(Market market, int dollars);
std::string priceText(Market market, int dollars);
std::string nameOf(Market market, const Product& product);

// The store of the player's phone.
int storeModeOf(const Account& account);
// As a catalogue or an offer lists it.
base::Json rowOf(const Account& account, const Product& product, int mode);

}  // namespace sandbox::shop
