/*
 * Draws the selected pictures on one sheet, with their names and sizes below them. makeCell
 * renders a picture and works out its shown size, layOut gives the cells their places, and
 * contactSheet paints them. The sheet's height is known only after the layout.
 */
#include "baker/output/ContactSheet.h"

#include <ranges>

#include "baker/catalogue/Recipe.h"
#include "baker/drawing/Layers.h"
#include "baker/drawing/Lettering.h"

namespace baker {
namespace {

constexpr int kWidth = 1600;
constexpr double kGap = 8, kCaptionHeight = 26, kNarrowestCell = 84;
constexpr Point kLargestShown{520, 380};

struct Cell {
  Image image;
  std::string caption;
  Box box;
};

// The selection may hold several pieces: "cards/,chips.json" takes names that start with "cards/"
// and the whole area "chips".
bool isSelected(const Picture& picture, std::string_view selection) {
  return std::ranges::any_of(selection | std::views::split(','), [&](const auto& piece) {
    const std::string_view wanted(piece.begin(), piece.end());
    return picture.fullName().starts_with(wanted) || wanted == picture.area->name + ".json";
  });
}

Cell makeCell(const Picture& picture, const Catalogue& catalogue, std::string_view marketName) {
  MarketChoice market{marketName};
  // Value merely points at the recipe, so it has to stay alive until render is done.
  const Json recipe = recipeOf(picture, catalogue, market);
  const Image image = render(Value(&recipe));
  // Shrinks but does not enlarge: 1040 x 380 is shown as 520 x 190, while the caption keeps the
  // real size.
  const double zoom = std::min({1.0, kLargestShown.x / image.width(), kLargestShown.y / image.height()});
  return {image,
          fmt::format("{}\n{} x {}", Path(picture.name).stem().string(), image.width(), image.height()),
          {image.width() * zoom, image.height() * zoom}};
}

// Gives the height of all rows.
double layOut(std::vector<Cell>& cells) {
  // Sorts by steps of 60 pixels, so rows hold cells of similar height. Heights of 70 and 110 share
  // a step and keep the catalogue's order.
  std::ranges::stable_sort(cells, {}, [](const Cell& cell) { return static_cast<int>(cell.box.height / 60); });
  double x = kGap, top = kGap, bottom = 0;
  for (Cell& cell : cells) {
    const double width = std::max(cell.box.width, kNarrowestCell);
    if (x + width > kWidth) {
      x = kGap;
      // bottom is the lowest point so far, captions included, so a tall cell earlier in the row
      // pushes the next row down.
      top = bottom;
    }
    // Rounds the left edge rather than the centre, so that an image of odd width still starts on a
    // whole pixel.
    cell.box.x = std::floor(x + (width - cell.box.width) / 2) + cell.box.width / 2;
    cell.box.y = std::floor(top) + cell.box.height / 2;
    x += width + kGap;
    bottom = std::max(bottom, cell.box.bottom() + kCaptionHeight + kGap);
  }
  return bottom;
}

}  // namespace

Image contactSheet(const Catalogue& catalogue, std::string_view selection, std::string_view market) {
  std::vector<Cell> cells;
  for (const Picture& picture : catalogue.pictures()) {
    if (!isSelected(picture, selection)) continue;
    cells.push_back(within(picture.origin(), [&] { return makeCell(picture, catalogue, market); }));
  }
  if (cells.empty()) fail("no picture matches \"{}\"", selection);

  // layOut also sorts and places the cells, so it must run before they are drawn.
  const Image sheet(kWidth, layOut(cells));
  Canvas canvas(sheet);
  // A single colour needs no box.
  Paint("#2c1d58").setAsSource(canvas.cairo(), {});
  cairo_paint(canvas.cairo());
  for (const auto& [image, caption, box] : cells) {
    canvas.rounded(box, 0).fill("white/5");
    canvas.putFitted(image, box);
    drawText(canvas, caption, {.font = 11, .fill = "lilac"},
             {std::max(box.width, kNarrowestCell), kCaptionHeight, box.x, box.bottom() + kCaptionHeight / 2 + 1});
  }
  return sheet;
}

}  // namespace baker
