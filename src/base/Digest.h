#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests and text encodings of bytes. Bytes travel as std::string throughout.
namespace base {

std::string md5Hex(std::string_view bytes);  // 32 lower-case digits
bool isMd5Hex(std::string_view text);
std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace base
