/*
 * Shapes texts with Pango and draws them as outlined paths, while pictograms go through a bitmap
 * that is then fitted to the box. Both start from makeLayout, and Lettering refuses pictograms
 * because its path drawing is for plain letters. drawText first looks for a font size at which
 * wrapped text is low enough, then Lettering::draw scales and shifts what still does not fit.
 * Pango is used with lockFonts held, down to the release of a layout.
 */
#include "baker/drawing/Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace baker {
namespace {

constexpr const char* kTextFamilies = "Roboto,Noto Sans Thai,WenQuanYi Micro Hei";
constexpr const char* kPictogramFamily = "Noto Color Emoji";
constexpr double kPictogramFont = 109;  // the size of the font's own bitmaps
constexpr int kPictogramWidth = 136;
constexpr double kCapHeight = 0.711;
constexpr double kSmallestWrappedFont = 9;

// The caller must hold the font lock and owns the layout that comes back.
PangoLayout* makeLayout(const std::string& text, const char* families, const TextStyle& style) {
  // Each thread has a default font map of its own.
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Without hinting and rounding, glyphs keep their true proportions when the canvas scales them.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, families);
  // An absolute size is in pixels, not points, and Pango counts in 1024ths: a font of 24 is passed
  // as 24576.
  pango_font_description_set_absolute_size(font, style.font * PANGO_SCALE);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
  pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_font_description_free(font);
  // The layout keeps its own reference to the context.
  g_object_unref(context);
  return layout;
}

// Pango gives the top left corner, Box wants the centre: x 10 and width 100 become a centre of 60.
Box toBox(const PangoRectangle& rectangle) {
  const double width = pango_units_to_double(rectangle.width), height = pango_units_to_double(rectangle.height);
  return {width, height, pango_units_to_double(rectangle.x) + width / 2,
          pango_units_to_double(rectangle.y) + height / 2};
}

bool isPictogramRun(const PangoGlyphItem& run) {
  // Asks for the font that Pango picked for this run, which may be a fallback rather than the
  // first family of the list.
  PangoFontDescription* font = pango_font_describe(run.item->analysis.font);
  const bool matches = std::string_view(pango_font_description_get_family(font)) == kPictogramFamily;
  pango_font_description_free(font);
  return matches;
}

bool hasPictogram(PangoLayout* layout) {
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
      if (isPictogramRun(*static_cast<PangoGlyphItem*>(run->data))) return true;
    }
  }
  return false;
}

// The deleter takes the lock itself, since a Lettering may be destroyed where nobody holds it.
void releaseLayout(void* layout) {
  const auto locked = lockFonts();
  g_object_unref(layout);
}

}  // namespace

std::unique_lock<std::recursive_mutex> lockFonts() {
  // Recursive, so that a thread which already holds the lock can take it again without blocking
  // itself.
  static std::recursive_mutex fonts;
  return std::unique_lock(fonts);
}

TextStyle titleStyle(double font) {
  return {.font = font,
          .weight = PANGO_WEIGHT_HEAVY,
          .fill = "gold",
          .outline = "brown",
          .outlineWidth = std::max(1.5, font * 0.085)};
}

TextStyle captionStyle(double font, Colour background) {
  return {.font = font,
          .weight = PANGO_WEIGHT_BOLD,
          .outline = background.darker(0.45).faded(0.7),
          .outlineWidth = font * 0.055};
}

Lettering::Lettering(const std::string& text, TextStyle style, double wrapWidth)
    : style_(std::move(style)), layout_(nullptr, releaseLayout) {
  const auto locked = lockFonts();
  layout_.reset(makeLayout(text, kTextFamilies, style_));
  constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  // The array follows the order of Align, and draw counts on the same order.
  pango_layout_set_alignment(layout_.get(), kAlignments[static_cast<int>(style_.align)]);
  if (style_.wrap) {
    // The outline needs room on both sides: a width of 200 with an outline of 3 leaves 194 for the
    // letters.
    pango_layout_set_width(layout_.get(), pango_units_from_double(wrapWidth - 2 * style_.outlineWidth));
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
  }
  // If either check throws, layout_ already owns the layout and frees it.
  if (pango_layout_get_unknown_glyphs_count(layout_.get()) > 0) fail("no font has all of \"{}\"", text);
  if (hasPictogram(layout_.get())) fail("\"{}\" holds a pictogram, which needs a layer of its own", text);
}

// This is the logical height, with the full line spacing, not that of the ink.
double Lettering::height() const {
  const auto locked = lockFonts();
  int height = 0;
  pango_layout_get_size(layout_.get(), nullptr, &height);
  return pango_units_to_double(height);
}

void Lettering::draw(Canvas& canvas, Box box) const {
  const auto locked = lockFonts();
  PangoRectangle inkUnits, logicalUnits;
  pango_layout_get_extents(layout_.get(), &inkUnits, &logicalUnits);
  const Box letters = toBox(inkUnits), logical = toBox(logicalUnits);
  // A text of spaces has no ink; stopping here also avoids dividing by zero below.
  if (letters.shortSide() <= 0) return;
  // A negative inset grows the box, here by the part of the outline that lies outside the letters.
  const Box ink = letters.inset(-style_.outlineWidth);

  // One line is centred by its capitals, so that texts with and without tails share a baseline.
  const bool oneLine = pango_layout_get_line_count(layout_.get()) == 1;
  const double baseline = pango_units_to_double(pango_layout_get_baseline(layout_.get()));
  // The box stands on the baseline: with a font of 100 and the baseline at 95, it is 71.1 high and
  // its centre lies at 59.45.
  const Box capitals{ink.width, style_.font * kCapHeight, ink.x, baseline - style_.font * kCapHeight / 2};
  double middle = oneLine ? capitals.y : logical.y;
  double factor = 1;
  if (style_.fit) {
    factor = std::min({1.0, box.width / ink.width, box.height / ink.height});
    // The slack is how far the ink may move within the box, in units before scaling. Ink of 200 x
    // 40 in a box of 100 x 50 gets a factor of 0.5; the box is then 100 high in those units and
    // leaves 30 above and below.
    const double slack = std::max(0.0, (box.height / factor - ink.height) / 2);
    middle = std::clamp(middle, ink.y - slack, ink.y + slack);
  } else {
    middle += style_.font * 0.04;  // leaves room for a comma's tail
  }

  // -1 for left, 0 for centre and 1 for right, which picks the edge where text and box meet.
  const int side = static_cast<int>(style_.align) - 1;
  const Canvas::Saved saved(canvas);
  canvas.translate(box.x + side * box.width / 2, box.y);
  canvas.scale(factor, factor);
  // Cairo applies the last transformation first: the text's anchor moves to the origin, is scaled
  // there and then goes to its place in the box.
  canvas.translate(-ink.x - side * ink.width / 2, -middle);
  paint(canvas, oneLine ? capitals.scaled(1, 1.1) : letters);
}

void Lettering::paint(Canvas& canvas, Box gradientBox) const {
  cairo_t* cairo = canvas.cairo();
  // Pango lays the path out from the current point.
  cairo_move_to(cairo, 0, 0);
  pango_cairo_layout_path(cairo, layout_.get());
  if (style_.outline.visible()) {
    style_.outline.setAsSource(cairo, gradientBox);
    // Half of a stroke falls inside the letters, where the fill goes over it. The doubled width
    // leaves outlineWidth visible outside, and the fill must come second.
    cairo_set_line_width(cairo, 2 * style_.outlineWidth);
    cairo_stroke_preserve(cairo);
  }
  style_.fill.setAsSource(cairo, gradientBox);
  cairo_fill(cairo);
}

void drawText(Canvas& canvas, const std::string& text, TextStyle style, Box box) {
  // Each step wraps anew, so smaller letters may also need fewer lines: 24, 22.8, 21.66 and so on.
  // The last size may end just below the limit, and draw scales down whatever is still too high.
  while (style.wrap && style.fit && style.font > kSmallestWrappedFont &&
         Lettering(text, style, box.width).height() > box.height) {
    style.font *= 0.95;
  }
  Lettering(text, style, box.width).draw(canvas, box);
}

void drawPictogram(Canvas& canvas, const std::string& pictogram, Box box) {
  const auto locked = lockFonts();
  // The selector asks for the coloured form of a sign that also has a plain one.
  const std::string coloured = g_utf8_strlen(pictogram.c_str(), -1) == 1 ? pictogram + "\uFE0F" : pictogram;
  g_autoptr(PangoLayout) layout = makeLayout(coloured, kPictogramFamily, {.font = kPictogramFont, .weight = 400});
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  // The limit is 204 pixels, so two pictograms side by side, about 272 wide, are refused.
  if (pango_layout_get_unknown_glyphs_count(layout) > 0 || !hasPictogram(layout) || width > kPictogramWidth * 1.5) {
    fail("\"{}\" is not one pictogram", pictogram);
  }
  const Image bitmap(width, height);
  pango_cairo_show_layout(Canvas(bitmap).cairo(), layout);
  // The transparent margin is cut off first, so that the visible part fills the box.
  canvas.putFitted(bitmap.cropped(bitmap.inkBounds()), box);
}

}  // namespace baker
