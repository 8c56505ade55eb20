#pragma once

#include <fmt/core.h>

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// What every part of the baker shares: its JSON type, its error and the markets.
namespace baker {

// Ordered, because a layer's first key names its painter.
using Json = nlohmann::ordered_json;

inline constexpr std::array<std::string_view, 4> kMarkets{"en", "id", "th", "cn"};
inline constexpr std::string_view kCommonFolder = "common";

template <typename... Values>
[[noreturn]] void fail(fmt::format_string<Values...> pattern, Values&&... values) {
  throw std::runtime_error(fmt::format(pattern, std::forward<Values>(values)...));
}

// Runs the step, and says where it was if it fails.
auto within(std::string_view place, const auto& step) {
  try {
    return step();
  } catch (const std::exception& error) {
    fail("{}: {}", place, error.what());
  }
}

}  // namespace baker
