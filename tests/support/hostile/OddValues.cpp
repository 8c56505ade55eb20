/*
 * Makes wrong values and damages JSON documents with them. distort picks one of four rules at
 * random and walks the document with it, building a copy in which the rule may put something else
 * in a value's place. The replacement comes from spoil, which starts from the value it finds, or
 * from oddNumber. The choices are drawn from the caller's generator, so its state decides the
 * damage.
 */
#include "support/hostile/OddValues.h"

#include <functional>
#include <limits>

#include "support/soak/OddText.h"

namespace hostile {
namespace {

using base::Json;

// Both are 64-bit, so kMostInt + 1 below goes one past an int without overflowing the sum itself.
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max(), kMostInt = std::numeric_limits<int>::max();
// Some of these pass a check and overflow later: kMost / 2 + 1 does when doubled, and kMost / 99
// still fits when multiplied by 99 but not by 100.
constexpr std::int64_t kLimits[] = {0,
                                    -1,
                                    kMost,
                                    -kMost - 1,
                                    kMost - 1,
                                    -kMost,
                                    kMostInt,
                                    -kMostInt - 1,
                                    kMostInt + 1,
                                    kMost / 2 + 1,
                                    kMost / 99,
                                    1'000'000'000'000};
constexpr std::int64_t kEdges[] = {-2, 1,  4,  5,   6,   7,   8,   9,    10,    15,   16,
                                   67, 77, 79, 100, 127, 128, 255, 1000, 32767, -1000};
constexpr double kFractions[] = {0.5, -0.5, 1e-300, 1e19, 1e308, -1e308};
constexpr const char* kStrings[] = {"",
                                    "[]",
                                    "{}",
                                    "[[1],{}]",
                                    "nan",
                                    "inf",
                                    ",,,",
                                    ":",
                                    "1:2",
                                    "[color=zz]%s",
                                    "#none.png",
                                    "http://",
                                    "file:///dev/zero",
                                    "%s%s%s%s%s%s"};
constexpr std::size_t kLongText = 5'000;
constexpr int kMostRepeats = 40;
constexpr double kShares[] = {0.03, 0.1, 0.3};

// Cases 7 and 8 share the default, so plain numbers come up most. Case 6 nests one or two further
// values, but is drawn too seldom for the nesting to run away.
Json oddValue(base::Random& random) {
  switch (random.between(0, 8)) {
    case 0:
      return {};
    case 1:
      return random.chance(0.5);
    case 2:
      return random.pick(kFractions);
    case 3:
      return oddString(random);
    case 4:
      return std::to_string(oddNumber(random));
    case 5:
      return Json::array();
    case 6:
      return random.chance(0.5) ? Json::array({oddValue(random), oddValue(random)}) : Json{{"1", oddValue(random)}};
    default:
      return oddNumber(random);
  }
}

// A string that holds JSON is distorted inside and encoded again, so the damage also reaches
// documents packed in strings. What has no list items, such as a table of named members, becomes
// an empty array.
Json spoil(const Json& value, base::Random& random) {
  if (random.chance(0.4)) return oddValue(random);
  if (value.toDouble()) return oddNumber(random);
  if (value.isString()) {
    const Json inner = Json::decode(value.asString());
    return inner.isNull() ? oddString(random) : distort(inner, random).encode();
  }
  if (value.items().empty()) return Json::array();
  Json::Array items = value.items();
  // A list of three is cut to at most three items or gains up to forty copies of one of them. The
  // check for an empty list above leaves pick something to choose from.
  items.resize(random.chance(0.5) ? random.between(0, items.size()) : items.size() + random.between(1, kMostRepeats),
               Json(random.pick(items)));
  return items;
}

// Gives the value that takes a member's place, or nothing to go on into it. A list's items have the list's key.
using Change = std::function<std::optional<Json>(const std::string& key, const Json& value)>;

// A replacement is taken as it is and not walked into. An optional that holds a JSON null is a
// replacement too, while an empty one means go on.
Json changed(const std::string& key, const Json& value, const Change& change) {
  if (auto other = change(key, value)) return std::move(*other);
  if (!value.isTable()) return value;
  Json result = Json::array();
  for (const Json& item : value.items()) result.push(changed(key, item, change));
  for (const auto& [name, member] : value.members()) result.set(name, changed(name, member, change));
  return result;
}

// Walks with a change that replaces nothing, to collect the keys. The root adds "", so the result
// is never empty, and a list adds its key again for each item: {"a":[1,2]} gives "", "a", "a",
// "a".
std::vector<std::string> keysIn(const Json& document) {
  std::vector<std::string> keys;
  changed("", document, [&](const std::string& key, const Json&) {
    keys.push_back(key);
    return std::nullopt;
  });
  return keys;
}

}  // namespace

std::int64_t oddNumber(base::Random& random) { return random.chance(0.6) ? random.pick(kLimits) : random.pick(kEdges); }

std::string oddString(base::Random& random) {
  if (random.chance(0.03)) return std::string(kLongText, 'W');
  return random.chance(0.4) ? random.pick(kStrings) : soak::oddText(random);
}

Json distort(const Json& document, base::Random& random) {
  const auto keys = keysIn(document);
  const std::string chosenKey = random.pick(keys);
  const double share = random.pick(kShares);
  // Drawn once, so the third rule puts the same number everywhere it strikes.
  const Json number = oddNumber(random);
  const std::optional<Json> keep;
  // In turn: whatever has the chosen key, a share of everything, a share of the numbers, a share
  // of the values that are no tables. The last two double the share, so 0.3 becomes 0.6. Chance
  // may also leave the document unchanged.
  const Change changes[] = {
      [&](auto& key, auto& value) { return key == chosenKey ? spoil(value, random) : keep; },
      [&](auto&, auto& value) { return random.chance(share) ? spoil(value, random) : keep; },
      [&](auto&, auto& value) { return value.toDouble() && random.chance(2 * share) ? number : keep; },
      [&](auto&, auto& value) { return !value.isTable() && random.chance(2 * share) ? spoil(value, random) : keep; },
  };
  return changed("", document, random.pick(changes));
}

}  // namespace hostile
