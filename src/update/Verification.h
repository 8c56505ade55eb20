#pragma once

#include <string>
#include <string_view>

namespace platform {
class Files;
}

// Holding downloaded bytes against their MD5 code. No code, and no malformed one, matches anything.
namespace update {

bool hasCode(std::string_view bytes, std::string_view code);
bool checkFile(const platform::Files& files, const std::string& path, std::string_view code);

}  // namespace update
