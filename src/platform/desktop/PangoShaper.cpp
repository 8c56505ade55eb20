/*
 * Lays out text with Pango and draws it with Cairo, calling both through the functions that
 * pangoCairo() provides. One Typesetter, made at the first need, turns a request into a layout,
 * and measure and paint both use it, so the measured size fits what is drawn. Painting sizes a
 * bitmap around the ink, with a margin for outline and shadow, and then draws shadow, outline and
 * fill, each over the last. Layout works in units, and the scale to pixels enters only in paint.
 */
#include "platform/desktop/PangoShaper.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "platform/CairoPainter.h"

namespace platform {
namespace {

// Pango finds the emoji font by itself. Listed here, it would also take over the digits and the space.
constexpr const char* kFamilies = "Roboto, Noto Sans Thai, WenQuanYi Micro Hei, sans-serif";
// The fonts' own line heights differ by a third, which would make one layout fit only one market.
constexpr float kLineHeight = 1.2f;
// Thai stacks marks above and below the line, so its lines need a gap.
constexpr float kThaiLineGap = 0.14f;
// In UTF-8 these bytes begin U+0E00 to U+0E3F, where the Thai consonants lie. The vowels from
// U+0E40 begin differently, but a Thai word has a consonant too.
constexpr std::string_view kThaiLeadBytes = "\xE0\xB8";

// Limits for texts and sizes that come from outside.
constexpr std::size_t kMostBytes = 32 * 1024;
constexpr float kLargestFont = 400;
// Pango counts in whole numbers, 1024 to a unit, so this width becomes 16777216 and stays well
// within an int.
constexpr float kWidestWrap = 16384;
// A longer text is cut off at the right or the bottom of its bitmap.
constexpr int kLargestBitmapSide = 4096;

// The deleter is a pointer fetched at run time, so each Object must be given one when it is made.
template <typename T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;

PangoAlignment toPango(TextAlign align) {
  if (align == TextAlign::Center) return PANGO_ALIGN_CENTER;
  return align == TextAlign::Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

// Without hinting a text keeps its measure at every window scale.
Object<PangoContext> unhintedContext() {
  // The default font map belongs to Pango and is not released here; the new context is ours.
  Object<PangoContext> context(
      pangoCairo().pango_font_map_create_context(pangoCairo().pango_cairo_font_map_get_default()),
      pangoCairo().g_object_unref);
  cairo_font_options_t* options = pangoCairo().cairo_font_options_create();
  pangoCairo().cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pangoCairo().cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pangoCairo().cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pangoCairo().pango_cairo_context_set_font_options(context.get(), options);
  pangoCairo().cairo_font_options_destroy(options);
  // Rounded positions would shift glyphs by whole units and undo what switching off the hinting
  // gains.
  pangoCairo().pango_context_set_round_glyph_positions(context.get(), FALSE);
  // Left alone, Pango takes the language from the locale, which can change its choice of fonts
  // from one machine to another.
  pangoCairo().pango_context_set_language(context.get(), pangoCairo().pango_language_from_string("en"));
  return context;
}

void setFont(PangoLayout* layout, std::string_view preferred, float size, bool bold) {
  // The preferred family goes in front and the usual ones stay behind it, for characters that it
  // lacks.
  const std::string families = preferred.empty() ? kFamilies : std::string(preferred) + ", " + kFamilies;
  PangoFontDescription* font = pangoCairo().pango_font_description_new();
  pangoCairo().pango_font_description_set_family(font, families.c_str());
  pangoCairo().pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in layout units, not points: 20 becomes 20480 Pango units.
  pangoCairo().pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pangoCairo().pango_layout_set_font_description(layout, font);
  pangoCairo().pango_font_description_free(font);

  PangoAttrList* attributes = pangoCairo().pango_attr_list_new();
  // At size 20 each line is 24 units high, whichever font supplies its glyphs. The list takes over
  // the attributes inserted, and the layout keeps its own reference to the list, so only ours is
  // dropped below.
  pangoCairo().pango_attr_list_insert(attributes, pangoCairo().pango_attr_line_height_new_absolute(
                                                      pangoCairo().pango_units_from_double(size * kLineHeight)));
  // Pango may otherwise add a hyphen where it breaks inside a word.
  pangoCairo().pango_attr_list_insert(attributes, pangoCairo().pango_attr_insert_hyphens_new(FALSE));
  pangoCairo().pango_layout_set_attributes(layout, attributes);
  pangoCairo().pango_attr_list_unref(attributes);
}

void strokeGlyphs(cairo_t* painter, PangoLayout* layout, float width) {
  pangoCairo().cairo_move_to(painter, 0, 0);
  pangoCairo().pango_cairo_layout_path(painter, layout);
  // A stroke lies half on each side of the glyph's edge, so an outline of 3 needs a line of 6. The
  // inner half is covered by the fill that follows.
  pangoCairo().cairo_set_line_width(painter, 2 * width);
  pangoCairo().cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
  pangoCairo().cairo_stroke(painter);
}

void fillGlyphs(cairo_t* painter, PangoLayout* layout) {
  // Stroking leaves no current point, so the origin is set again for each drawing.
  pangoCairo().cairo_move_to(painter, 0, 0);
  pangoCairo().pango_cairo_show_layout(painter, layout);
}

// The glyphs serve as a mask, or emoji would cast their shadows in colour.
void paintShadow(cairo_t* painter, PangoLayout* layout, const TextPaint& paint, float outline) {
  // The group saves the painter's state and popping it restores that, so the shift ends with the
  // shadow. The outline is drawn into the group as well, which gives the shadow the shape of the
  // outlined text.
  pangoCairo().cairo_push_group(painter);
  pangoCairo().cairo_translate(painter, paint.shadowX, paint.shadowY);
  if (outline > 0) strokeGlyphs(painter, layout, outline);
  fillGlyphs(painter, layout);
  cairo_pattern_t* shape = pangoCairo().cairo_pop_group(painter);
  setSource(painter, paint.shadowColor);
  pangoCairo().cairo_mask(painter, shape);
  pangoCairo().cairo_pattern_destroy(shape);
}

}  // namespace

class PangoShaper::Typesetter {
 public:
  Object<PangoLayout> set(const TextLayout& wanted) const {
    Object<PangoLayout> layout(pangoCairo().pango_layout_new(context_.get()), pangoCairo().g_object_unref);
    // The text is cut before it is sanitised, so even a huge one costs only a bounded amount of
    // work.
    const std::string text = base::utf8::sanitized(base::utf8::firstBytes(wanted.text, kMostBytes));
    const float size = std::clamp(wanted.fontSize, 1.0f, kLargestFont);
    setFont(layout.get(), base::utf8::sanitized(wanted.font), size, wanted.bold);
    pangoCairo().pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    // Otherwise Pango would swap left and right alignment for paragraphs in a right-to-left
    // script.
    pangoCairo().pango_layout_set_auto_dir(layout.get(), FALSE);
    pangoCairo().pango_layout_set_alignment(layout.get(), toPango(wanted.align));
    pangoCairo().pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // With a wrap width of 0 or less the layout has no width, and lines end only where the text
    // breaks them.
    if (wanted.wrapWidth > 0)
      pangoCairo().pango_layout_set_width(
          layout.get(), pangoCairo().pango_units_from_double(std::min(wanted.wrapWidth, kWidestWrap)));
    // One match is enough to widen the gaps of the whole layout: at size 50 by 7 units.
    if (text.find(kThaiLeadBytes) != text.npos)
      pangoCairo().pango_layout_set_spacing(layout.get(), pangoCairo().pango_units_from_double(size * kThaiLineGap));
    return layout;
  }

 private:
  Object<PangoContext> context_ = unhintedContext();
};

PangoShaper::PangoShaper() = default;
PangoShaper::~PangoShaper() = default;

// Made for the first text, so that the start waits neither for Pango nor for the fonts.
const PangoShaper::Typesetter& PangoShaper::typesetter() {
  if (!typesetter_) typesetter_ = std::make_unique<Typesetter>();
  return *typesetter_;
}

void PangoShaper::prepareOnceOpen() {
  // Until the library reports that it is settled this does nothing, so that the caller does not
  // wait for it; a text that comes sooner makes the typesetter itself.
  if (!typesetter_ && programLibraries().library(PangoCairo::kLibrary).isSettled()) typesetter();
}

std::string PangoShaper::addFontFile(const std::string& path) {
  const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
  int faces = 0;
  // The file is queried before it is added, so one without a readable family name never reaches
  // the font configuration. Only its first face, index 0, is asked. A failure gives an empty name.
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> font(
      pangoCairo().FcFreeTypeQuery(file, 0, nullptr, &faces), pangoCairo().FcPatternDestroy);
  FcChar8* family = nullptr;
  if (!font || pangoCairo().FcPatternGetString(font.get(), FC_FAMILY, 0, &family) != FcResultMatch) return {};
  if (!pangoCairo().FcConfigAppFontAddFile(nullptr, file)) return {};
  // The font map keeps what it has looked up, so it must be told that the configuration has
  // changed.
  pangoCairo().pango_fc_font_map_config_changed(
      reinterpret_cast<PangoFcFontMap*>(pangoCairo().pango_cairo_font_map_get_default()));
  // The name lies in the pattern's memory and is copied into the result before font releases it.
  return reinterpret_cast<const char*>(family);
}

TextExtent PangoShaper::measure(const TextLayout& wanted) {
  const auto layout = typesetter().set(wanted);
  PangoRectangle box;
  pangoCairo().pango_layout_get_extents(layout.get(), nullptr, &box);
  return {1.0f * box.width / PANGO_SCALE, 1.0f * box.height / PANGO_SCALE,
          pangoCairo().pango_layout_get_line_count(layout.get())};
}

TextBitmap PangoShaper::paint(const TextLayout& wanted, const TextPaint& paint, float pixelsPerUnit) {
  const auto layout = typesetter().set(wanted);
  PangoRectangle ink, box;
  pangoCairo().pango_layout_get_extents(layout.get(), &ink, &box);
  // An empty text or one of spaces alone leaves no ink, and so gets an empty bitmap.
  if (ink.width <= 0 || ink.height <= 0) return {};

  // An invisible outline or shadow counts as none, and then takes up no margin either.
  const float outline = paint.outlineColor.a > 0 ? paint.outlineWidth : 0;
  const float shadow = paint.shadowColor.a > 0 ? std::max(std::abs(paint.shadowX), std::abs(paint.shadowY)) : 0;
  // The shadow falls from the outlined glyphs, so both distances add up. An outline of 2 and a
  // shadow of 3 at scale 1.5 make 7.5, rounded up to 8, and 2 spare pixels make 10.
  const int margin = static_cast<int>(std::ceil((outline + shadow) * pixelsPerUnit)) + 2;
  const auto pixels = [&](int units) {
    // Rounding down also holds left of the origin: -1 unit at scale 1.5 is -1.5 and becomes -2,
    // where a plain cast would give -1 and cut into the margin.
    return static_cast<int>(std::floor(pangoCairo().pango_units_to_double(units) * pixelsPerUnit));
  };
  // With that margin of 10, ink 40 units wide gives 60 + 20 + 1 = 81 pixels. The 1 makes up for
  // the rounding down.
  const auto side = [&](int units) { return std::min(pixels(units) + 2 * margin + 1, kLargestBitmapSide); };
  // left and top say where the bitmap's corner lies, in pixels from the corner of the box that
  // measure reports. Ink that starts 1 unit before that box gives -2 - 10 = -12.
  TextBitmap result{Bitmap({side(ink.width), side(ink.height)}), pixels(ink.x - box.x) - margin,
                    pixels(ink.y - box.y) - margin};

  const CairoPainter owned = cairoPainter(result.bitmap);
  cairo_t* painter = owned.get();
  // Cairo applies these steps to a point in reverse: it is taken from the box's corner, scaled to
  // pixels and then moved into the bitmap. In the same example the ink starts at -1, becomes -1.5
  // and lands at 10.5, just inside the margin.
  pangoCairo().cairo_translate(painter, -result.left, -result.top);
  pangoCairo().cairo_scale(painter, pixelsPerUnit, pixelsPerUnit);
  pangoCairo().cairo_translate(painter, -pangoCairo().pango_units_to_double(box.x),
                               -pangoCairo().pango_units_to_double(box.y));
  if (shadow > 0) paintShadow(painter, layout.get(), paint, outline);
  if (outline > 0) {
    setSource(painter, paint.outlineColor);
    strokeGlyphs(painter, layout.get(), outline);
  }
  setSource(painter, paint.color);
  fillGlyphs(painter, layout.get());
  return result;
}

}  // namespace platform
