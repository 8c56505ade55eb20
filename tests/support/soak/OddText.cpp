/*
 * Makes up a text for a field by chance: a plausible entry in 25% of the calls, one to seven
 * random digits in 22.5%, and otherwise a piece from the list of odd texts.
 */
#include "support/soak/OddText.h"

namespace soak {
namespace {

constexpr const char* kTexts[] = {
    "hello",
    " ",
    "0",
    "-1",
    "1.5",
    "1e99",
    "99999999999999999999",
    "0812345678",
    "a@b.co",
    "สวัสดีครับ น้ำใจ",
    "้้้้้้้้",
    "😀👨‍👩‍👧🇹🇭",
    "你好",
    "مرحبا",
    "%s%n%d{}",
    "<font color=\"",
    "</b>&amp;&#0;",
    "\"'\\",
    "a&b=c+d%zz",
    "../../x",
    "one\ntwo\tthree",
    "\xff\xfe\xc3",
    "{\"a\":[",
    "null",
};
constexpr const char* kSensible[] = {"0812345678", "081234567890", "10", "2000", "10000"};
constexpr int kMostRepeats = 60, kMostDigits = 7;

}  // namespace

std::string oddText(base::Random& random) {
  std::string text;
  // The chances are drawn one after the other, so the second applies to the remaining 75%: 0.75 *
  // 0.3 = 0.225.
  if (random.chance(0.25)) return random.pick(kSensible);
  if (random.chance(0.3)) {
    for (int digits = random.between(1, kMostDigits); digits > 0; --digits)
      text += std::to_string(random.between(0, 9));
    return text;
  }
  const char* piece = random.pick(kTexts);
  // One odd piece in five is repeated 2 to 60 times, which also tries long input.
  for (int repeats = random.chance(0.2) ? random.between(2, kMostRepeats) : 1; repeats > 0; --repeats) text += piece;
  return text;
}

}  // namespace soak
