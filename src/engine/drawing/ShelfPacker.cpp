/*
 * Packs rectangles into rows called shelves, which together cover the page from top to bottom. A
 * request goes first to a shelf already in use and of similar height, then to an empty one, which
 * is cut down to fit. Returned space merges with its neighbours, and empty shelves merge again, so
 * the page can later be cut differently.
 */
#include "engine/drawing/ShelfPacker.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kHeightStep = 8;

}  // namespace

std::optional<platform::PixelRect> ShelfPacker::take(platform::PixelSize size) {
  // Rounds up to a multiple of 8: 20 becomes 24, which fits used shelves from 24 to 36 high.
  const int height = (size.height + kHeightStep - 1) / kHeightStep * kHeightStep;
  for (Shelf& shelf : shelves_) {
    if (isEmpty(shelf) || shelf.height < height || shelf.height > height + height / 2) continue;
    if (const auto rect = takeFrom(shelf, size)) return rect;
  }
  auto shelf =
      std::ranges::find_if(shelves_, [&](const Shelf& each) { return isEmpty(each) && each.height >= height; });
  if (shelf == shelves_.end()) return std::nullopt;
  if (const int spare = shelf->height - height; spare > 0) {
    shelf->height = height;
    // The insertion may move the vector's storage, so the iterator is taken again from its result.
    shelf = shelves_.insert(shelf + 1, emptyShelf(shelf->y + height, spare)) - 1;
  }
  return takeFrom(*shelf, size);
}

std::optional<platform::PixelRect> ShelfPacker::takeFrom(Shelf& shelf, platform::PixelSize size) {
  const auto gap = std::ranges::find_if(shelf.gaps, [&](Gap each) { return each.width >= size.width; });
  if (gap == shelf.gaps.end()) return std::nullopt;
  const platform::PixelRect rect{gap->x, shelf.y, size.width, size.height};
  gap->x += size.width;
  gap->width -= size.width;
  if (gap->width == 0) shelf.gaps.erase(gap);
  return rect;
}

void ShelfPacker::giveBack(const platform::PixelRect& rect) {
  // The rectangle must come from take(): its y has to match a shelf exactly.
  Shelf& shelf = *std::ranges::find(shelves_, rect.y, &Shelf::y);
  auto& gaps = shelf.gaps;
  const auto joinWithNext = [&](auto gap) {
    if (gap + 1 == gaps.end() || gap->x + gap->width != gap[1].x) return;
    gap->width += gap[1].width;
    gaps.erase(gap + 1);
  };
  const auto gap = gaps.insert(std::ranges::upper_bound(gaps, rect.x, {}, &Gap::x), {rect.x, rect.width});
  const auto index = gap - gaps.begin();
  joinWithNext(gap);
  if (index > 0) joinWithNext(gaps.begin() + index - 1);
  if (isEmpty(shelf)) joinEmptyShelves();
}

void ShelfPacker::joinEmptyShelves() {
  // Going upwards, an erased shelf shifts only those already visited.
  for (auto i = std::ssize(shelves_) - 1; i > 0; --i) {
    if (!isEmpty(shelves_[i - 1]) || !isEmpty(shelves_[i])) continue;
    shelves_[i - 1].height += shelves_[i].height;
    shelves_.erase(shelves_.begin() + i);
  }
}

}  // namespace engine
