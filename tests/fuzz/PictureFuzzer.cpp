#include "platform/Bitmap.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/Cost.h"

namespace fuzz {

// A picture comes from any player's address, and the size read from its header is all that is checked before it is
// decoded. Whatever the file, the decode costs no more than that size allows.
void tryInput(std::string_view input) {
  const auto size = platform::pictureSize(input);
  platform::Bitmap bitmap;
  const support::Cost cost = support::costOf([&] { bitmap = platform::decodePicture(input); });
  const platform::PixelSize checked = size.value_or(platform::PixelSize{});
  require(!support::countsAllocations() || cost.bytes <= support::mostPictureBytes(checked.width, checked.height),
          "a decode holds at most three times the bitmap of the checked size and 16 MiB");
  require(cost.seconds <= support::kMostPictureSeconds, "a decode takes at most 2 s of a processor");
  if (!size) {
    require(bitmap.empty(), "a file without a size is not decoded");
    return;
  }
  require(size->width > 0 && size->height > 0, "a size has pixels");
  require(size->width <= platform::kLargestPictureSide && size->height <= platform::kLargestPictureSide,
          "no size passes the largest side");
  require(bitmap.empty() || bitmap.size() == *size, "a decoded picture has the size that was checked");
  require(bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height, "every row is there");
}

}  // namespace fuzz
