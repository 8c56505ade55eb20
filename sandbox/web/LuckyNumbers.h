#pragma once

#include <cstdint>

#include "base/Json.h"

namespace sandbox {

class Sandbox;
struct Account;

// The numbers that an order of a lucky-number product brings, in the round of the time of the delivery.
void grantLuckyNumbers(Sandbox& sandbox, Account& buyer, int count);
// For tests: the numbers that win a ranking of the round of that time, where they were bought; others by chance.
void chooseLuckyWinners(Sandbox& sandbox, std::int64_t unixTime, int ranking, const base::Json& numbers);
// When the round of that time is drawn.
std::int64_t luckyDrawTime(std::int64_t unixTime);

}  // namespace sandbox
