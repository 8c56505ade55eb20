/*
 * Sorts a JSON list of ids into sets by kind and tells whether a given id is among them. The
 * constructor and the lookup test an id in the same order (text, not a number, whole number, other
 * number), so an id is sought in the very set where an equal one was put. A change to one of the
 * two needs the same change in the other. The sets are filled once and then held as const, so
 * copies can share them.
 */
#include "features/shop/mall/HiddenProducts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace shop {
namespace {

using base::Json;

// The whole number that a number is, if it is one that fits.
std::optional<std::int64_t> wholeOf(const Json& number) {
  // Comparing back as a double keeps fractions out: 7.0 gives 7, while 7.5 equals no whole number
  // and gives nothing.
  const auto whole = number.toInt64();
  return whole && static_cast<double>(*whole) == number.toDouble() ? whole : std::nullopt;
}

// The length ahead of a text keeps it apart from what follows: ["a","b"] becomes a2:s1:as1:b,
// which no other list can produce.
void appendCount(std::string& key, char kind, std::size_t count) {
  key += kind;
  key += std::to_string(count);
  key += ':';
}

// Adds a text that two values give alike exactly when they are equal as JSON values.
void appendKey(std::string& key, const Json& value) {
  if (value.isTable() && value.empty()) {
    key += 'e';  // [] is {}
  } else if (value.isNumber()) {
    const auto whole = wholeOf(value);
    key += whole ? 'n' : 'd';
    key += whole ? std::to_string(*whole) : fmt::to_string(value.toDouble().value_or(0));
    key += ';';
  } else if (value.isString()) {
    const std::string text = value.asString();
    appendCount(key, 's', text.size());
    key += text;
  } else if (value.isBool()) {
    key += value.asBool() ? "b1" : "b0";
  } else if (value.isArray()) {
    appendCount(key, 'a', value.size());
    for (const Json& item : value.items()) appendKey(key, item);
  } else if (value.isObject()) {
    // The order of members does not count.
    std::vector<const Json::Member*> members;
    members.reserve(value.size());
    for (const Json::Member& member : value.members()) members.push_back(&member);
    // With members sorted by name, {"b":1,"a":2} and {"a":2,"b":1} both become o2:k1:an2;k1:bn1;.
    if (members.size() > 1) std::ranges::sort(members, {}, &Json::Member::first);
    appendCount(key, 'o', members.size());
    for (const Json::Member* member : members) {
      appendCount(key, 'k', member->first.size());
      key += member->first;
      appendKey(key, member->second);
    }
  } else {
    key += 'z';
  }
}

std::string keyOf(const Json& value) {
  std::string key;
  appendKey(key, value);
  return key;
}

}  // namespace

HiddenProducts::HiddenProducts(const Json& ids) {
  Ids hidden;
  for (const Json& id : ids.items()) {
    if (id.isString()) {
      hidden.texts.insert(id.asString());
    } else if (!id.isNumber()) {
      hidden.rest.insert(keyOf(id));
    } else if (const auto whole = wholeOf(id)) {
      hidden.wholes.insert(*whole);
    } else {
      hidden.others.insert(id.toDouble().value_or(0));
    }
  }
  ids_ = std::make_shared<const Ids>(std::move(hidden));
}

bool HiddenProducts::contains(const Json& id) const {
  // A default-constructed object has no sets and hides nothing.
  if (!ids_) return false;
  if (id.isString()) return ids_->texts.contains(id.asString());
  if (!id.isNumber()) return ids_->rest.contains(keyOf(id));
  if (const auto whole = wholeOf(id)) return ids_->wholes.contains(*whole);
  return ids_->others.contains(id.toDouble().value_or(0));
}

}  // namespace shop
