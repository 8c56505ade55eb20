#include "features/shop/mall/HiddenProducts.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace shop {
namespace {

using base::Json;

// The whole number that a number is, if it is one that fits.
std::optional<std::int64_t> wholeOf(const Json& number) {
  const auto whole = number.toInt64();
  return whole && static_cast<double>(*whole) == number.toDouble() ? whole : std::nullopt;
}

// Adds a text that two values give alike exactly when they are equal as JSON values.
void appendKey(std::string& key, const Json& value) {
  const auto out = std::back_inserter(key);
  if (value.isTable() && value.empty()) {
    key += 'e';  // [] is {}
  } else if (value.isNumber()) {
    if (const auto whole = wholeOf(value)) {
      fmt::format_to(out, "n{};", *whole);
    } else {
      fmt::format_to(out, "d{};", value.toDouble().value_or(0));
    }
  } else if (value.isString()) {
    const std::string text = value.asString();
    fmt::format_to(out, "s{}:{}", text.size(), text);
  } else if (value.isBool()) {
    key += value.asBool() ? "b1" : "b0";
  } else if (value.isArray()) {
    fmt::format_to(out, "a{}[", value.size());
    for (const Json& item : value.items()) appendKey(key, item);
    key += ']';
  } else if (value.isObject()) {
    // The order of members does not count.
    std::vector<std::string> members;
    for (const auto& [name, member] : value.members()) {
      std::string memberKey = fmt::format("{}:{}", name.size(), name);
      appendKey(memberKey, member);
      members.push_back(std::move(memberKey));
    }
    std::ranges::sort(members);
    fmt::format_to(out, "o{}{{{}}}", members.size(), fmt::join(members, ""));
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
  if (!ids_) return false;
  if (id.isString()) return ids_->texts.contains(id.asString());
  if (!id.isNumber()) return ids_->rest.contains(keyOf(id));
  if (const auto whole = wholeOf(id)) return ids_->wholes.contains(*whole);
  return ids_->others.contains(id.toDouble().value_or(0));
}

}  // namespace shop
