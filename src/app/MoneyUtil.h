#pragma once

#include <concepts>
#include <cstdint>
#include <string>

// Amounts as the short texts that fit a screen.
namespace app::MoneyUtil {

// An amount as it is shown: a whole number, or one in hundredths that is shown divided.
struct Shown {
  Shown(std::integral auto whole) : value(whole) {}
  Shown(std::int64_t amount, bool inHundredths) : value(amount), hundredths(inHundredths) {}

  // No trailing zeros, and no point for a whole number.
  std::string text() const;

  std::int64_t value;
  bool hundredths = false;
};

enum class GoldForm { inGoldGames, always };

// Gold shows divided by 100, except in the Indonesian market.
Shown formatGold(std::int64_t gold, GoldForm form = GoldForm::inGoldGames);

std::string splitMoneyForThree(Shown money);  // 1,234,567
std::string splitMoney(Shown money);          // in full below 10000, then 15.5k
std::string splitCoinFormat(Shown money);     // in full below 1000, then 1.2k, 2.5m, 1.2b, 5t
std::string splitMoneyFormat(Shown money);    // not rounded: 1.234k, 2.5m
std::string splitMoneyFormat2(Shown money);   // the same with K and M

}  // namespace app::MoneyUtil
