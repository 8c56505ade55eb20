/*
 * Paints stamps into a copy of a picture's pixels and offers the result as a variant of that
 * picture. stamped() builds the key and the painter, which scales each stamp to the bitmap's
 * density and blends it in with layOver().
 */
#include "room/table/StampedPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/PictureData.h"
#include "platform/Bitmap.h"

namespace room {
namespace {

// Lays a premultiplied bitmap over another, its top left corner at a pixel of it.
void layOver(platform::Bitmap& under, const platform::Bitmap& over, int left, int top) {
  for (int y = 0; y < over.height; ++y) {
    const int row = top + y;
    // Parts of a stamp that stick out over the edge are cut off.
    if (row < 0 || row >= under.height) continue;
    for (int x = 0; x < over.width; ++x) {
      const int column = left + x;
      if (column < 0 || column >= under.width) continue;
      const std::uint32_t source = over.at(x, y);
      const std::uint32_t keep = 255 - (source >> 24);
      std::uint32_t& target = under.at(column, row);
      std::uint32_t mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // What lies under shows through by the source's missing alpha: at alpha 128 `keep` is 127,
        // and a target of 200 adds 200 * 127 / 255 = 99. Alpha itself is mixed the same way.
        const std::uint32_t channel = ((source >> shift) & 0xFF) + ((target >> shift) & 0xFF) * keep / 255;
        // Without the limit a sum over 255 would spill into the next channel's bits.
        mixed |= std::min<std::uint32_t>(channel, 255) << shift;
      }
      target = mixed;
    }
  }
}

}  // namespace

Picture stamped(const Picture& picture, const std::vector<Stamp>& stamps) {
  if (!picture || stamps.empty()) return picture;
  // Name, place and order of the stamps all enter the key, so a different set gets a different
  // variant.
  std::string key = "stamped";
  for (const Stamp& stamp : stamps)
    key += " " + stamp.picture.name() + "@" + std::to_string(stamp.at.x) + "," + std::to_string(stamp.at.y);
  // The painter holds copies, so it does not depend on the caller's arguments still being there
  // when it runs.
  return picture.data()->variant(key, picture.size(), [original = picture, stamps] {
    platform::Bitmap bitmap = original.data()->paint();
    if (bitmap.empty()) return bitmap;
    const Size size = original.size();
    // Pixels per unit: a bitmap 200 wide for a picture 100 wide gives 2, and a stamp 10 wide
    // becomes 20 pixels.
    const float density = static_cast<float>(bitmap.width) / size.width;
    for (const Stamp& stamp : stamps) {
      if (!stamp.picture) continue;
      const platform::Bitmap mark = stamp.picture.data()->paint();
      if (mark.empty()) continue;
      const Size markSize = stamp.picture.size();
      const platform::PixelSize pixels{std::max(1, static_cast<int>(std::lround(markSize.width * density))),
                                       std::max(1, static_cast<int>(std::lround(markSize.height * density)))};
      // Stamps count y up from the bottom, rows count down from the top: at density 2 in a picture
      // 100 high, a stamp 20 high at y = 30 starts at row (100 - 30 - 10) * 2 = 120.
      layOver(bitmap, platform::resampled(mark, {0, 0, mark.width, mark.height}, pixels),
              static_cast<int>(std::lround((stamp.at.x - markSize.width / 2) * density)),
              static_cast<int>(std::lround((size.height - stamp.at.y - markSize.height / 2) * density)));
    }
    return bitmap;
  });
}

}  // namespace room
