#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace support {

// Shapes of document that cost their reader far more than their bytes, and inflate from very little: a list of
// zeros, of empty lists, objects or texts, an object of distinct keys, and nests 61 deep.
inline constexpr std::string_view kCostlyShapes[] = {"zeros", "lists", "objects", "strings", "keys", "nests"};

// A JSON document of that shape, of at most `size` bytes.
std::string costlyJson(std::string_view shape, std::size_t size);
// The same shape as the hot-update host's lists are written, "return" and a record whose `stage` holds it, of at most
// `size` bytes: a list is a group of values between braces, and a key a name before "=".
std::string costlyBraces(std::string_view shape, std::size_t size);

}  // namespace support
