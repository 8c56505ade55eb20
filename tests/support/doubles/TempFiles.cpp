/*
 * Makes the unique folder first and hands its path to the `DiskFiles` base, which works in it from
 * then on.
 */
#include "support/doubles/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {
namespace {

std::string makeFolder() {
  // mkdtemp replaces the six X in place, so the path must be a mutable string and holds the real
  // name afterwards.
  auto path = (std::filesystem::temp_directory_path() / "parlor-test-XXXXXX").string();
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  return path;
}

}  // namespace

TempFiles::TempFiles() : DiskFiles(makeFolder()) {}

}  // namespace support
