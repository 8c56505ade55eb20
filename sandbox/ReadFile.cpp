/*
 * Reads a whole file as bytes, giving nothing on failure to open it.
 */
#include "sandbox/ReadFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sandbox {

std::optional<std::string> readFile(const std::string& path) {
  // With an error code passed in, a bad path gives false instead of an exception.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace sandbox
