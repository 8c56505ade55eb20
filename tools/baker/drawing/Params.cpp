/*
 * Reads typed values from a recipe's JSON, with a fallback where a value is not given. Value holds
 * a pointer and Params a reference, so the JSON must outlive them both.
 */
#include "baker/drawing/Params.h"

#include <nlohmann/json.hpp>

#include "baker/catalogue/Expression.h"
#include "baker/drawing/Paint.h"

namespace baker {

// 0 and false count as given; they do not bring in the fallback.
bool Value::given() const { return json_ && !json_->is_null() && *json_ != ""; }
bool Value::isNumber() const { return json_ && json_->is_number(); }
bool Value::isList() const { return json_ && json_->is_array(); }
bool Value::isObject() const { return json_ && json_->is_object(); }

double Value::number(double fallback) const { return given() ? toNumber(*json_) : fallback; }
bool Value::flag(bool fallback) const { return given() ? isTrue(*json_) : fallback; }
std::string Value::text(std::string_view fallback) const { return given() ? toText(*json_) : std::string(fallback); }
Paint Value::paint(std::string_view fallback) const { return given() ? Paint(*this) : Paint(fallback); }

Point Value::point(Point fallback) const {
  if (!given()) return fallback;
  // A single 3 becomes {3, 3}, while a list must have exactly two members.
  if (!isList()) return {number(), number()};
  if (json_->size() != 2) fail("expected [x, y], found {}", json_->dump());
  return {toNumber((*json_)[0]), toNumber((*json_)[1])};
}

std::vector<Value> Value::list() const {
  if (!given()) return {};
  if (!isList()) return {*this};
  std::vector<Value> members;
  for (const Json& member : *json_) members.emplace_back(&member);
  return members;
}

// The value must be present, as its pointer is followed without a check.
Params::Params(Value object) : object_(*object.json_) {}

Value Params::operator[](const std::string& key) {
  // Noted even if the key is absent, since asking is what makes a key known.
  read_.insert(key);
  return Value(object_.contains(key) ? &object_[key] : nullptr);
}

void Params::expectAllRead() const {
  // Looks at this object's own keys; a nested object needs Params of its own.
  for (const auto& item : object_.items()) {
    if (!read_.contains(item.key())) fail("unknown parameter \"{}\"", item.key());
  }
}

}  // namespace baker
