#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::string gzip(std::string_view bytes);
// Nothing for a broken or cut stream, and for one that would grow beyond the limit.
std::optional<std::string> gunzip(std::string_view stream, std::size_t limit = 64 << 20);

}  // namespace base
