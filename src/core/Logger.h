#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "base/Json.h"
#include "base/Text.h"

namespace poker {

// The calls that led here, one a line.
std::string stackTrace();

// Writes "[LEVEL][tag][function]message" lines. The plain calls join their values with blanks; those ending in "f"
// fill a pattern's %s and %d. JSON values are written with their secrets masked.
class Logger {
 public:
  enum Level { LEVEL_FETAL = 1, LEVEL_ERROR, LEVEL_WARN, LEVEL_INFO, LEVEL_DEBUG };

  // The first argument of a call, which also picks up the calling function's name.
  struct First {
    template <class Value>
    First(const Value& value, const char* caller = __builtin_FUNCTION()) : value(&value), caller(caller) {
      toText = [](const void* erased) { return textOf(*static_cast<const Value*>(erased)); };
    }
    const void* value;
    const char* caller;
    std::string (*toText)(const void*);
  };

  explicit Logger(std::string name) : name_(std::move(name)) {}

  Logger& setTag(std::string name);
  Logger& enabled(bool isEnabled);
  // For skipping the making of a costly message.
  bool writes(Level level) const;

  const Logger& debug(First first, const auto&... rest) const { return plain(LEVEL_DEBUG, first, rest...); }
  const Logger& info(First first, const auto&... rest) const { return plain(LEVEL_INFO, first, rest...); }
  const Logger& warn(First first, const auto&... rest) const { return plain(LEVEL_WARN, first, rest...); }
  const Logger& error(First first, const auto&... rest) const { return plain(LEVEL_ERROR, first, rest...); }
  const Logger& fetal(First first, const auto&... rest) const { return plain(LEVEL_FETAL, first, rest...); }

  const Logger& debugf(First pattern, const auto&... values) const { return filled(LEVEL_DEBUG, pattern, values...); }
  const Logger& infof(First pattern, const auto&... values) const { return filled(LEVEL_INFO, pattern, values...); }
  const Logger& warnf(First pattern, const auto&... values) const { return filled(LEVEL_WARN, pattern, values...); }
  const Logger& errorf(First pattern, const auto&... values) const { return filled(LEVEL_ERROR, pattern, values...); }
  const Logger& fetalf(First pattern, const auto&... values) const { return filled(LEVEL_FETAL, pattern, values...); }

  // To the console, without a prefix, at debug level only.
  void normalPrint(std::string_view message) const;

  static std::string concatParams(const auto&... values) {
    return base::join(std::vector<std::string>{textOf(values)...}, " ");
  }

 private:
  template <class Value>
  static std::string textOf(const Value& value) {
    if constexpr (std::is_same_v<Value, base::Json>) {
      return jsonText(value);
    } else if constexpr (std::is_same_v<Value, bool>) {
      return value ? "true" : "false";
    } else {
      return base::toText(value);
    }
  }
  static std::string jsonText(const base::Json& value);

  const Logger& plain(Level level, const First& first, const auto&... rest) const {
    if (writes(level)) write(level, first.caller, concatParams(first.toText(first.value), rest...));
    return *this;
  }
  const Logger& filled(Level level, const First& pattern, const auto&... values) const {
    if (writes(level)) write(level, pattern.caller, base::fill(pattern.toText(pattern.value), textOf(values)...));
    return *this;
  }
  void write(Level level, std::string_view caller, std::string_view message) const;

  std::string name_;
  bool isEnabled_ = true;
};

}  // namespace poker
