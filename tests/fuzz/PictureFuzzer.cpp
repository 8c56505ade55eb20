#include "platform/Bitmap.h"
#include "tests/fuzz/Fuzzer.h"

namespace fuzz {
namespace {

// What the textures allow before they decode anything.
constexpr int kLargestSide = 4096;

}  // namespace

// A picture comes from any player's address, and the size read from its header is all that the textures check.
void tryInput(std::string_view input) {
  const auto size = platform::pictureSize(input);
  if (!size) {
    require(platform::decodePicture(input).empty(), "a file without a size is not decoded");
    return;
  }
  require(size->width > 0 && size->height > 0, "a size has pixels");
  if (size->width > kLargestSide || size->height > kLargestSide) return;
  const platform::Bitmap bitmap = platform::decodePicture(input);
  require(bitmap.empty() || bitmap.size() == *size, "a decoded picture has the size that was checked");
  require(bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height, "every row is there");
}

}  // namespace fuzz
