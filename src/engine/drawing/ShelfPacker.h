#pragma once

#include <optional>
#include <vector>

#include "platform/Bitmap.h"

namespace engine {

// Hands out rectangles of a square page in rows of similar height, and takes them back.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side_(side), shelves_{emptyShelf(0, side)} {}

  std::optional<platform::PixelRect> take(platform::PixelSize size);
  void giveBack(const platform::PixelRect& rect);

 private:
  struct Gap {
    int x, width;
  };
  struct Shelf {
    int y, height;
    std::vector<Gap> gaps;  // from left to right
  };

  Shelf emptyShelf(int y, int height) const { return {y, height, {{0, side_}}}; }
  bool isEmpty(const Shelf& shelf) const { return shelf.gaps.size() == 1 && shelf.gaps[0].width == side_; }
  static std::optional<platform::PixelRect> takeFrom(Shelf& shelf, platform::PixelSize size);
  void joinEmptyShelves();

  int side_;
  std::vector<Shelf> shelves_;  // from top to bottom, covering the page
};

}  // namespace engine
