#pragma once

#include <pango/pango.h>

#include <mutex>

#include "baker/drawing/Canvas.h"

namespace baker {

enum class Align { left, centre, right };

struct TextStyle {
  double font = 24;  // pixels
  int weight = PANGO_WEIGHT_MEDIUM;
  bool italic = false;
  Align align = Align::centre;
  Paint fill = "white";
  Paint outline = "none";
  double outlineWidth = 0;
  bool wrap = false;
  bool fit = true;  // shrinks and shifts to stay inside its box
};

// Pango, the font code of Cairo and librsvg keep state between threads that they do not guard: under load a
// pictogram came out empty, and a bake crashed now and then. Every use of them holds this lock.
[[nodiscard]] std::unique_lock<std::recursive_mutex> lockFonts();

// Heavy, gold and outlined.
TextStyle titleStyle(double font);
// Bold and white, for a button or a chip.
TextStyle captionStyle(double font, Colour background);

// A text, shaped once. It throws if no font has one of its characters.
class Lettering {
 public:
  Lettering(const std::string& text, TextStyle style, double wrapWidth);

  double height() const;
  void draw(Canvas& canvas, Box box) const;

 private:
  void paint(Canvas& canvas, Box gradientBox) const;

  TextStyle style_;
  std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
};

void drawText(Canvas& canvas, const std::string& text, TextStyle style, Box box);
void drawPictogram(Canvas& canvas, const std::string& pictogram, Box box);

}  // namespace baker
