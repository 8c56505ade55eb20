/*
 * Turns amounts into text by way of Shown, which says whether the number counts hundredths. The
 * short forms compare the divided amount with their limits, so 999900 hundredths counts as 9999.
 * Below its limit, which takes in every negative amount, a short form returns Shown::text() in
 * full.
 */
#include "app/MoneyUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "base/Text.h"

namespace app::MoneyUtil {
namespace {

constexpr std::string_view kLetters = "kmbt";

double numberOf(Shown money) { return static_cast<double>(money.value) / (money.hundredths ? 100 : 1); }

std::string grouped(std::string digits) {
  const std::size_t first = digits.starts_with('-') ? 1 : 0;
  // Working from the right keeps the positions still to come valid. The sign is not counted as a
  // digit: -1234567 becomes -1,234,567 and -123 stays as it is.
  for (std::size_t end = std::min(digits.find('.'), digits.size()); end > first + 3; end -= 3)
    digits.insert(end - 3, ",");
  return digits;
}

std::string exactShort(Shown money, std::string_view thousand, std::string_view million) {
  const double amount = numberOf(money);
  if (amount < 1e3) return money.text();
  return amount < 1e6 ? base::toText(amount / 1e3).append(thousand) : base::toText(amount / 1e6).append(million);
}

}  // namespace

std::string Shown::text() const {
  if (!hundredths) return std::to_string(value);
  const auto fraction = std::abs(value % 100);
  // Division cuts towards zero, so the sign is written apart: -5 hundredths has the whole part 0
  // and shows -0.05. 1250 shows 12.5, and 1205 shows 12.05.
  std::string text = fmt::format("{}{}", value < 0 ? "-" : "", std::abs(value / 100));
  if (fraction != 0) text += fraction % 10 == 0 ? fmt::format(".{}", fraction / 10) : fmt::format(".{:02}", fraction);
  return text;
}

Shown formatGold(std::int64_t gold, GoldForm form) {
  return {gold, qv().settings.LANG != LANG_ID && (form == GoldForm::always || isGoldGame(qv().app.gameId))};
}

std::string splitMoneyForThree(Shown money) { return grouped(money.text()); }

std::string splitMoney(Shown money) { return numberOf(money) < 1e4 ? money.text() : splitCoinFormat(money); }

std::string splitCoinFormat(Shown money) {
  const double amount = numberOf(money);
  if (amount < 1e3) return money.text();

  std::size_t level = 0;
  double unit = 1e3;
  for (; amount >= unit * 1e3 && level + 1 < kLetters.size(); ++level) unit *= 1e3;
  const double value = amount / unit;

  if (value < 1e3 && std::fmod(amount, unit) == 0) return fmt::format("{:.0f}{}", value, kLetters[level]);
  // The added half keeps 1000.0k from appearing: 999400 shows 999.4k, while 999500 moves on to the
  // next letter as 1.0m.
  if (value + 0.5 < 1e3) return fmt::format("{:.1f}{}", value, kLetters[level]);
  if (level + 1 < kLetters.size()) return fmt::format("{:.1f}{}", value / 1e3, kLetters[level + 1]);
  // No letter is left, so the number itself grows: 1.5e15 shows 1,500t.
  return grouped(base::toText(value)) + kLetters.back();
}

std::string splitMoneyFormat(Shown money) { return exactShort(money, "k", "m"); }

std::string splitMoneyFormat2(Shown money) { return exactShort(money, "K", "M"); }

}  // namespace app::MoneyUtil
