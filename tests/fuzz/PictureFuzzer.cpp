#include "platform/Bitmap.h"
#include "tests/fuzz/Fuzzer.h"

namespace fuzz {

// A picture comes from any player's address, and the size read from its header is all that is checked before it is
// decoded.
void tryInput(std::string_view input) {
  const auto size = platform::pictureSize(input);
  if (!size) {
    require(platform::decodePicture(input).empty(), "a file without a size is not decoded");
    return;
  }
  require(size->width > 0 && size->height > 0, "a size has pixels");
  require(size->width <= platform::kLargestPictureSide && size->height <= platform::kLargestPictureSide,
          "no size passes the largest side");
  const platform::Bitmap bitmap = platform::decodePicture(input);
  require(bitmap.empty() || bitmap.size() == *size, "a decoded picture has the size that was checked");
  require(bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height, "every row is there");
}

}  // namespace fuzz
