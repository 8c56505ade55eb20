/*
 * Sets a page of headings, rows, tables, gaps and text from top to bottom, shrinking it until it
 * fits its box. The same typesetting code runs with and without a canvas: passes without one find
 * the height at a given zoom, and a last pass with one draws at the zoom that fitted. Both kinds
 * of pass must move down by the same amounts, or the measured height would not hold for the
 * drawing.
 */
#include <algorithm>

#include "baker/drawing/Layers.h"
#include "baker/drawing/Lettering.h"
#include "baker/painters/Painters.h"

namespace baker {
namespace {

constexpr double kSmallestZoom = 0.45;
// Nineteen steps bring the zoom to about 0.46; the twentieth falls below the smallest one and
// fails.
constexpr double kZoomStep = 0.96;

struct PageStyle {
  double font;
  Paint ink, accent;
};

// Sets blocks one below the other, from y = 0 down. Without a canvas it only measures.
class Typesetter {
 public:
  // Keeps a reference to the style, which must outlive the typesetter. The height reached stays in
  // y_, so each pass needs a new object.
  Typesetter(const PageStyle& style, double width, Canvas* canvas) : style_(style), width_(width), canvas_(canvas) {}

  // Gives the height of all.
  double set(Value blocks) {
    for (const Value value : blocks.list()) {
      Params block(value);
      // Space goes between blocks only, not above the first.
      if (y_ > 0) y_ += style_.font * 0.4;
      setBlock(block);
      // Comes after setBlock because that is where the block's keys are read.
      block.expectAllRead();
    }
    return y_;
  }

 private:
  // The first key found in this order decides the kind. A row must be tested before plain text,
  // since it may carry a \"text\" of its own.
  void setBlock(Params& block) {
    if (block["heading"].given()) return heading(block["heading"].text());
    if (block["row"].given()) return row(block);
    if (block["table"].given()) return table(block["table"], block["columns"]);
    if (block["gap"].given()) {
      y_ += block["gap"].number();
      return;
    }
    y_ += write(block["text"].text(), body(Align::left), 0, width_, y_, canvas_);
  }

  void heading(const std::string& text) {
    // Adds to the space already put before the block: at font 22, a heading that isn't first gets
    // 8.8 + 8.8 above it.
    if (y_ > 0) y_ += style_.font * 0.4;
    TextStyle style = strong(Align::left);
    style.font *= 1.18;
    y_ += write(text, style, 0, width_, y_, canvas_) + 5;
    // Returns only after y_ has moved, so that measuring counts the 5 units kept for the rule
    // below the words.
    if (!canvas_) return;
    const Colour colour = style_.accent.middle();
    canvas_->rounded({width_, 1.5, width_ / 2, y_ - 1}, 0)
        .fill({{colour.faded(0.7), colour.faded(0)}, Paint::Flow::across});
  }

  void row(Params& block) {
    const Point size = block["size"].point();
    const std::string label = block["label"].text(), text = block["text"].text();
    const double left = size.x + style_.font, width = width_ - left;
    // Measures the words first, as their height decides where they start. A picture 60 high beside
    // words 40 high makes the row 60 high and starts the words 10 down.
    const double labelHeight = write(label, strong(Align::left), left, width, 0, nullptr);
    const double wordsHeight = labelHeight + write(text, body(Align::left), left, width, 0, nullptr);
    const double height = std::max(size.y, wordsHeight), top = y_ + (height - wordsHeight) / 2;
    if (canvas_) {
      write(label, strong(Align::left), left, width, top, canvas_);
      write(text, body(Align::left), left, width, top + labelHeight, canvas_);
      const Canvas::Saved saved(*canvas_);
      // Layers are drawn around the origin, so it moves to the middle of the picture's column, or
      // of the whole row when there are no words.
      canvas_->translate(wordsHeight > 0 ? size.x / 2 : width_ / 2, y_ + height / 2);
      drawLayers(*canvas_, block["row"]);
    }
    y_ += height;
  }

  void table(Value rows, Value columns) {
    int index = 0;
    for (const Value cells : rows.list()) {
      const TextStyle style = index == 0 ? strong(Align::centre) : body(Align::centre);
      const double padding = style_.font * 0.25;
      // Measured before drawing, because the background needs the height and must lie under the
      // words.
      const double height = tableRow(cells, columns, style, 0, nullptr) + 2 * padding;
      if (canvas_) {
        // The first row is the header and the darkest; below it lighter and darker rows alternate.
        const double shade = index == 0 ? 0.16 : index % 2 ? 0.04 : 0.09;
        canvas_->rounded({width_, height - 2, width_ / 2, y_ + height / 2}, 6).fill(style_.ink.middle().faded(shade));
        tableRow(cells, columns, style, y_ + padding, canvas_);
      }
      y_ += height;
      ++index;
    }
  }

  // Gives the height of the tallest cell, without padding. With a null canvas it only measures,
  // and top has no effect.
  double tableRow(Value row, Value columns, const TextStyle& style, double top, Canvas* canvas) const {
    const auto cells = row.list(), shares = columns.list();
    if (!shares.empty() && shares.size() != cells.size()) fail("\"columns\" needs one share for each cell");
    // Without shares each cell counts as 1. Shares 2, 1, 1 add up to 4, so a width of 400 splits
    // into 200, 100 and 100.
    double whole = shares.empty() ? cells.size() : 0, left = 0, height = 0;
    for (const Value share : shares) whole += share.number();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const double width = width_ * (shares.empty() ? 1 : shares[i].number()) / whole;
      height = std::max(height, write(cells[i].text(), style, left + 4, width - 8, top, canvas));
      left += width;
    }
    return height;
  }

  static double write(const std::string& text, const TextStyle& style, double left, double width, double top,
                      Canvas* canvas) {
    // Empty text takes no height, which is how a row can tell that it has no words.
    if (text.empty()) return 0;
    const Lettering lettering(text, style, width);
    const double height = lettering.height();
    if (canvas) lettering.draw(*canvas, {width, height, left + width / 2, top + height / 2});
    return height;
  }

  TextStyle body(Align align) const {
    return {.font = style_.font, .weight = PANGO_WEIGHT_NORMAL, .align = align, .fill = style_.ink, .wrap = true};
  }

  TextStyle strong(Align align) const {
    return {.font = style_.font, .weight = PANGO_WEIGHT_BOLD, .align = align, .fill = style_.accent, .wrap = true};
  }

  const PageStyle& style_;
  double width_;
  Canvas* canvas_;
  double y_ = 0;
};

}  // namespace

void paintPage(Canvas& canvas, const Layer& layer) {
  const PageStyle style{layer["font"].number(22), layer["fill"].paint("#f1ebff"), layer["accent"].paint("amber")};
  double zoom = 1;
  // Dividing the width by the zoom gives smaller text longer lines: a box 600 wide is set at 625
  // with zoom 0.96. The height is multiplied back to compare it in the box's units.
  while (Typesetter(style, layer.box.width / zoom, nullptr).set(layer.subject) * zoom > layer.box.height) {
    zoom *= kZoomStep;
    if (zoom < kSmallestZoom) fail("the page is too long for its size");
  }
  // Moves before scaling, since the box's corner is given in unscaled units. The typesetter then
  // starts at (0, 0).
  canvas.translate(layer.box.left(), layer.box.top());
  canvas.scale(zoom, zoom);
  Typesetter(style, layer.box.width / zoom, &canvas).set(layer.subject);
}

}  // namespace baker
