#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace mall {

// What sets the points mall apart from the gold mall.
struct Variant {
  struct TextKey {
    std::string_view section, key;
  };

  static const Variant& points();
  static const Variant& gold();

  bool isGold() const { return method == gold().method; }
  std::int64_t balance() const;
  // Stores the balance that a reply carries, if it carries one.
  void storeBalance(const base::Json& info) const;
  // A balance or a price as labels show it.
  std::string shortText(std::int64_t amount) const;
  std::string question(std::int64_t price, std::string_view goodsName) const;

  std::string_view method;  // also the name of the balance in replies
  std::string_view title, styleSection, icon;
  std::string_view priceButton, priceButtonDisabled;
  TextKey tooPoor, confirmation;
};

}  // namespace mall
