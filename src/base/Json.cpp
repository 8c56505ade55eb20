#include "base/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Text.h"

namespace base {
namespace {

using Tree = nlohmann::ordered_json;

// Far beyond any real reply, and well within the stack.
constexpr int kMaxDepth = 64;

const Json kNull;
const Json::Array kNoItems;
const Json::Object kNoMembers;

std::optional<std::int64_t> wholePart(double value) {
  if (!(value >= -0x1p63 && value < 0x1p63)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// Servers escape characters that need no escape; such a character stands for itself.
std::string withoutOddEscapes(std::string_view text) {
  constexpr std::string_view kEscapes = "\"\\/bfnrtu";
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && kEscapes.find(text[++i]) != kEscapes.npos) plain += '\\';
    plain += text[i];
  }
  return plain;
}

Json fromTree(const Tree& tree) {
  if (tree.is_boolean()) return tree.get<bool>();
  if (tree.is_string()) return tree.get<std::string>();
  if (tree.is_number_unsigned() && !std::in_range<std::int64_t>(tree.get<std::uint64_t>())) return tree.get<double>();
  if (tree.is_number_integer()) return tree.get<std::int64_t>();
  if (tree.is_number()) return tree.get<double>();

  Json table = tree.is_array() ? Json::array() : Json::object();
  for (const auto& entry : tree.items()) {
    if (entry.value().is_null()) continue;
    tree.is_array() ? table.push(fromTree(entry.value())) : table.set(entry.key(), fromTree(entry.value()));
  }
  return table;
}

Tree toTree(const Json& json) {
  if (json.isNull()) return nullptr;
  if (json.isBool()) return json.asBool();
  if (json.isString()) return json.asString();
  if (json.isNumber()) {
    const auto whole = json.toInt64();
    return whole && static_cast<double>(*whole) == json.asDouble() ? Tree(*whole) : Tree(json.asDouble());
  }
  Tree table = json.members().empty() ? Tree::array() : Tree::object();
  for (const Json& item : json.items()) table.push_back(toTree(item));
  for (const auto& [key, value] : json.members()) table[key] = toTree(value);
  return table;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array items) : value_(std::in_place_type<Array>, std::move(items)) {}
Json::Json(std::initializer_list<Member> members) : value_(std::in_place_type<Object>, members) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// By way of a copy, because the other value may be a member of this one.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json Json::array(std::initializer_list<Json> items) { return Json(Array(items)); }

Json Json::object() { return Json(std::initializer_list<Member>{}); }

Json Json::decode(std::string_view text, std::string* error) {
  const auto limitDepth = [](int depth, Tree::parse_event_t, Tree&) {
    if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
    return true;
  };
  try {
    const Tree tree = Tree::parse(withoutOddEscapes(text), limitDepth, true, true);
    if (tree.is_structured()) return fromTree(tree);
    if (error) *error = "not an object or an array";
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
  }
  return Json();
}

std::string Json::encode() const { return toTree(*this).dump(-1, ' ', false, Tree::error_handler_t::replace); }

std::optional<std::int64_t> Json::toInt64() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
  if (const auto* text = std::get_if<std::string>(&value_)) {
    if (const auto whole = parseInt(*text)) return whole;
  }
  const auto number = toDouble();
  return number ? wholePart(*number) : std::nullopt;
}

std::optional<int> Json::toInt() const {
  const auto whole = toInt64();
  if (!whole || !std::in_range<int>(*whole)) return std::nullopt;
  return static_cast<int>(*whole);
}

std::optional<double> Json::toDouble() const {
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  if (const auto* text = std::get_if<std::string>(&value_)) return parseDouble(*text);
  return std::nullopt;
}

std::optional<std::string> Json::toString() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return toText(*whole);
  if (const auto* number = std::get_if<double>(&value_)) return toText(*number);
  return std::nullopt;
}

std::int64_t Json::asInt64(std::int64_t fallback) const { return toInt64().value_or(fallback); }

int Json::asInt(int fallback) const { return toInt().value_or(fallback); }

double Json::asDouble(double fallback) const { return toDouble().value_or(fallback); }

std::string Json::asString(std::string_view fallback) const { return toString().value_or(std::string(fallback)); }

bool Json::asBool(bool fallback) const {
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
  const auto number = toDouble();
  return number ? *number != 0 : fallback;
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = std::ranges::find(members(), key, &Member::first);
  return found == members().end() ? kNull : found->second;
}

const Json& Json::operator[](std::size_t index) const { return index < items().size() ? items()[index] : kNull; }

std::size_t Json::size() const { return items().size() + members().size(); }

const Json::Array& Json::items() const { return isArray() ? std::get<Array>(value_) : kNoItems; }

const Json::Object& Json::members() const { return isObject() ? std::get<Object>(value_) : kNoMembers; }

Json& Json::set(std::string_view key, Json value) {
  auto& object = isObject() ? std::get<Object>(value_) : value_.emplace<Object>();
  const auto found = std::ranges::find(object, key, &Member::first);
  if (found == object.end()) {
    object.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
  return *this;
}

Json& Json::push(Json item) {
  (isArray() ? std::get<Array>(value_) : value_.emplace<Array>()).push_back(std::move(item));
  return *this;
}

void Json::erase(std::string_view key) {
  if (isObject()) std::erase_if(std::get<Object>(value_), [key](const Member& member) { return member.first == key; });
}

void Json::merge(const Json& other) {
  for (const auto& [key, value] : other.members()) {
    Json merged = value.isObject() && (*this)[key].isObject() ? (*this)[key] : value;
    merged.merge(value);
    set(key, std::move(merged));
  }
}

bool Json::operator==(const Json& other) const {
  if (isTable() && other.isTable() && empty() && other.empty()) return true;
  if (isNumber() && other.isNumber()) return toInt64() == other.toInt64() && toDouble() == other.toDouble();
  if (!isObject() || !other.isObject()) return value_ == other.value_;
  return size() == other.size() &&
         std::ranges::all_of(members(), [&](const Member& member) { return other[member.first] == member.second; });
}

}  // namespace base
