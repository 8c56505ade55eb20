#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/pay/OrderItem.h"
#include "features/shop/mall/HiddenProducts.h"

namespace shop {

// One product of the shop, with the texts that its row shows.
struct Goods {
  // The most products of a catalogue that are shown: a shop sells a handful of products of a kind, and rows beyond
  // these are left unread, so that no reply, whatever it lists, makes the shop build more rows.
  static constexpr std::size_t kMostRows = 64;

  // In the server's order, without the products that are hidden, up to `kMostRows` of them.
  static std::vector<Goods> listFrom(const base::Json& rows, const HiddenProducts& hidden);

  bool isDiscounted() const { return discount != 0; }
  // With the bonus.
  std::int64_t amount() const;
  // In the units of the product's balance.
  std::string amountText(std::int64_t value) const;
  // What one unit of money buys when the price buys this much; empty where it cannot be said.
  std::string rateText(std::int64_t value) const;
  std::string priceText() const;

  app::OrderItem order;
  app::ProductType type;
  std::int64_t money, count;
  double discount, price;
  int prop, propnum;
  std::string name, desc, currency;
  int rank = 0;  // by size, from 1; equal ones share the highest
};

}  // namespace shop
