#pragma once

#include <optional>
#include <string>

namespace sandbox {

// Nothing unless the path is a readable, regular file.
std::optional<std::string> readFile(const std::string& path);

}  // namespace sandbox
