#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace base {

// A JSON value, read loosely: numbers may come as text, an empty object as [], and any member may be missing.
// Reading never throws; a missing member is a null value, so chains of reads are safe.
class Json {
 public:
  using Member = std::pair<std::string, Json>;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;  // in the order written

  Json();
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral T>
  Json(T value) : Json(static_cast<std::int64_t>(value)) {}
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(Array items);
  // Braces always make an object: Json{{"tid", 3}}. Lists come from array().
  Json(std::initializer_list<Member> members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json array(std::initializer_list<Json> items = {});
  static Json object();

  // Gives an object or an array, or null for anything else. Comments are skipped; null members and items are dropped.
  static Json decode(std::string_view text, std::string* error = nullptr);
  // An empty object is written as [], which is how the servers write and expect it.
  std::string encode() const;

  bool isNull() const { return value_.index() == 0; }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
  }
  bool isString() const { return std::holds_alternative<std::string>(value_); }
  bool isArray() const { return std::holds_alternative<Array>(value_); }
  bool isObject() const { return std::holds_alternative<Object>(value_); }
  bool isTable() const { return isArray() || isObject(); }

  // A number or numeric text; nothing when it is neither or does not fit. Fractions are cut off.
  std::optional<std::int64_t> toInt64() const;
  std::optional<int> toInt() const;
  std::optional<double> toDouble() const;
  // A text, or a number as text.
  std::optional<std::string> toString() const;

  std::int64_t asInt64(std::int64_t fallback = 0) const;
  int asInt(int fallback = 0) const;
  double asDouble(double fallback = 0) const;
  std::string asString(std::string_view fallback = {}) const;
  // True for true and for any number but 0.
  bool asBool(bool fallback = false) const;

  const Json& operator[](std::string_view key) const;
  const Json& operator[](std::size_t index) const;  // from 0
  const Json& operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }
  bool has(std::string_view key) const { return !(*this)[key].isNull(); }
  std::size_t size() const;  // of an array or an object
  bool empty() const { return size() == 0; }
  const Array& items() const;     // empty unless this is an array
  const Object& members() const;  // empty unless this is an object

  // These turn a value of any other kind into an object or an array first.
  Json& set(std::string_view key, Json value);
  Json& push(Json item);
  void erase(std::string_view key);
  // Lays the other object's members over this one's, object by object.
  void merge(const Json& other);

  // The order of members does not count.
  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace base
