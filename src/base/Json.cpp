#include "base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "base/Text.h"
#include "base/Utf8.h"

namespace base {
namespace {

using Tree = nlohmann::ordered_json;

// Far beyond any real reply, and well within the stack.
constexpr std::size_t kMaxDepth = 64;

const Json kNull;
const Json::Array kNoItems;
const Json::Object kNoMembers;

std::optional<std::int64_t> wholePart(double value) {
  if (!(value >= -0x1p63 && value < 0x1p63)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

constexpr std::string_view kReplacement = "\uFFFD";

// A \u escape and the low half that a high surrogate needs after it. A lone half of a surrogate pair, such as a name
// cut in the middle of an emoji, stands for U+FFFD; an escape without four hex digits is left for the parser to refuse.
std::size_t copyUnicodeEscape(std::string_view text, std::size_t at, std::string& out) {
  const auto unit = [text](std::size_t from) -> std::optional<std::uint16_t> {
    std::uint16_t value = 0;
    if (from + 6 > text.size() || text.substr(from, 2) != "\\u") return std::nullopt;
    const char* digits = text.data() + from + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, value, 16);
    return error == std::errc() && end == digits + 4 ? std::optional(value) : std::nullopt;
  };
  const auto first = unit(at);
  if (!first) {
    out.append(text.substr(at, 2));
    return at + 2;
  }
  const bool high = *first >= 0xd800 && *first < 0xdc00, low = *first >= 0xdc00 && *first < 0xe000;
  if (const auto second = high ? unit(at + 6) : std::nullopt; second && *second >= 0xdc00 && *second < 0xe000) {
    out.append(text.substr(at, 12));
    return at + 12;
  }
  out.append(high || low ? "\\ufffd" : text.substr(at, 6));
  return at + 6;
}

// A string from its opening quote on. Servers escape characters that need no escape, and such a character stands
// for itself; a broken byte or a lone surrogate becomes U+FFFD and a raw control character its escape, so one
// stranger's name cannot cost the whole reply.
std::size_t copyString(std::string_view text, std::size_t at, std::string& out) {
  constexpr std::string_view kEscapes = "\"\\/bfnrt";
  out += text[at++];
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '"') {
      out += '"';
      return at + 1;
    }
    if (text.substr(at).starts_with("\\u")) {
      at = copyUnicodeEscape(text, at, out);
    } else if (byte == '\\') {
      if (at + 1 < text.size() && kEscapes.find(text[at + 1]) != kEscapes.npos) out.append(text.substr(at, 2)), ++at;
      ++at;
    } else if (byte < 0x20) {
      constexpr std::string_view kHex = "0123456789abcdef";
      out.append("\\u00").append(1, kHex[byte >> 4]).append(1, kHex[byte & 15]);
      ++at;
    } else if (const std::size_t length = utf8::firstLength(text.substr(at)); length > 0) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      out += kReplacement;
      ++at;
    }
  }
  return at;
}

// A number too large for a double is kept as its text, as servers send most numbers anyway.
std::size_t copyNumber(std::string_view text, std::size_t at, std::string& out) {
  const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
  const std::string number(text.substr(at, end - at));
  char* parsed = nullptr;
  const double value = std::strtod(number.c_str(), &parsed);
  const bool overflows = parsed == number.c_str() + number.size() && !std::isfinite(value);
  out += overflows ? "\"" + number + "\"" : number;
  return end;
}

// Comments are copied whole, so that a quote in them opens no string. A line comment ends where the parser ends it,
// at a line feed, a carriage return or a NUL, which is copied with it.
std::size_t copyComment(std::string_view text, std::size_t at, std::string& out) {
  constexpr std::string_view kLineEnds("\n\r\0", 3);
  const bool block = text.substr(at).starts_with("/*");
  const std::size_t close = block ? text.find("*/", at + 2) : text.find_first_of(kLineEnds, at + 2);
  const std::size_t end = close == text.npos ? text.size() : close + (block ? 2 : 1);
  out.append(text.substr(at, end - at));
  return end;
}

// The text as the parser can read all of it; a NUL between values is a blank and ends nothing.
std::string prepared(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char byte = text[at];
    if (byte == '"') {
      at = copyString(text, at, out);
    } else if (byte == '-' || (byte >= '0' && byte <= '9')) {
      at = copyNumber(text, at, out);
    } else if (text.substr(at).starts_with("//") || text.substr(at).starts_with("/*")) {
      at = copyComment(text, at, out);
    } else {
      out += byte == '\0' ? ' ' : byte;
      ++at;
    }
  }
  return out;
}

// A key that comes twice keeps its first place and its last value. Nulls go.
Json::Object distinct(Json::Object members) {
  std::map<std::string_view, Json*> firsts;
  for (auto& [key, value] : members) {
    const auto [first, isNew] = firsts.emplace(key, &value);
    if (!isNew) *first->second = std::exchange(value, Json());
  }
  std::erase_if(members, [](const Json::Member& member) { return member.second.isNull(); });
  return members;
}

// Builds a value from the parser's events. The library's own tree takes quadratic time over a large table.
class Builder final : public nlohmann::json_sax<Tree> {
 public:
  using ObjectMaker = Json (*)(Json::Object);
  explicit Builder(ObjectMaker makeObject) : makeObject_(makeObject) {}

  bool null() override { return add(Json()); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(std::int64_t value) override { return add(value); }
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return add(value); }
  bool string(std::string& value) override { return add(value); }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& key) override {
    members_.emplace_back(key, Json());
    return true;
  }
  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override {
    Json::Object members = take(members_);
    return add(makeObject_(distinct(std::move(members))));
  }
  bool end_array() override { return add(take(items_)); }
  bool parse_error(std::size_t, const std::string&, const Tree::exception& error) override {
    failure = error.what();
    return false;
  }

  Json result;
  std::string failure;

 private:
  // The values of the open tables wait on one stack, and each table is made at its size when it closes, so that a
  // reply of many small tables is not copied each time one of them grows.
  struct Table {
    bool object;
    std::size_t from;  // where its items or members begin on their stack
  };

  bool open(bool object) {
    open_.push_back({object, object ? members_.size() : items_.size()});
    if (open_.size() > kMaxDepth) failure = "nested too deeply";
    return failure.empty();
  }

  template <typename Values>
  Values take(Values& stack) {
    const auto from = stack.begin() + static_cast<std::ptrdiff_t>(open_.back().from);
    Values values(std::make_move_iterator(from), std::make_move_iterator(stack.end()));
    stack.erase(from, stack.end());
    open_.pop_back();
    return values;
  }

  bool add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().object) {
      members_.back().second = std::move(value);  // the value of the last key
    } else if (!value.isNull()) {
      items_.push_back(std::move(value));
    }
    return true;
  }

  ObjectMaker makeObject_;
  std::vector<Table> open_;
  Json::Array items_;
  Json::Object members_;
};

Tree toTree(const Json& json) {
  if (json.isNull()) return nullptr;
  if (json.isBool()) return json.asBool();
  if (json.isString()) return json.asString();
  if (json.isNumber()) {
    const auto whole = json.toInt64();
    return whole && static_cast<double>(*whole) == json.asDouble() ? Tree(*whole) : Tree(json.asDouble());
  }
  if (json.members().empty()) {
    Tree list = Tree::array();
    for (const Json& item : json.items()) list.push_back(toTree(item));
    return list;
  }
  // Appended, since inserting by key would search all that came before.
  Tree::object_t object;
  object.reserve(json.size());
  for (const auto& [key, value] : json.members()) object.emplace_back(key, toTree(value));
  return Tree(std::move(object));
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
  Builder builder([](Object members) {
    Json object;
    object.value_.emplace<Object>(std::move(members));
    return object;
  });
  const std::string readable = prepared(text);
  const char* const begin = readable.data();
  const bool parsed = Tree::sax_parse(begin, begin + readable.size(), &builder, Tree::input_format_t::json, true, true);
  if (parsed && builder.result.isTable()) return std::move(builder.result);
  if (error) *error = parsed ? "not an object or an array" : builder.failure;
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
    const bool bothObjects = value.isObject() && (*this)[key].isObject();
    Json merged = bothObjects ? (*this)[key] : value;
    if (bothObjects) merged.merge(value);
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
