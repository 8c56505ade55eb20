#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/Routes.h"
#include "base/Json.h"
#include "base/Lifetime.h"

namespace tree {

// What differs between the chip tree and the gold tree.
struct TreeKind {
  app::Currency currency;
  std::string_view type;  // sent as `type`
  std::string_view smallIcon, coinPicture, midIcon, coinFlash;

  static const TreeKind& of(app::Currency currency);
  bool isGold() const { return currency == app::Currency::gold; }
  // An amount as a coin, a row or a label shows it: gold in hundredths divided by 100 (but in the Indonesian market),
  // abbreviated from 10000 on.
  std::string shown(std::int64_t amount) const;
};

// The gold coin faces: one picture for each character, k, m, b and t among them.
inline constexpr std::string_view kGoldDigits = "image/popup/moneytree/goldCoinNum/%s.png";

// Asks for the tree's invitation and opens the phone's share sheet with it.
void shareInvite(const base::Owner& owner);

}  // namespace tree
