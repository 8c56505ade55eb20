/*
 * Changes and creates whole pictures in memory. Resampling, masking and the disc are drawn by
 * Cairo straight into a bitmap's own pixels, while graying and the repeated edge are computed here
 * pixel by pixel. Colours stay premultiplied throughout, so no channel may exceed its pixel's
 * alpha.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/CairoPainter.h"

namespace platform {
namespace {

// The three shares add up to 1.2, so the gray comes out a fifth brighter than the plain average:
// 100, 100, 100 turns into 120.
constexpr double kGrayShare = 0.4;  // of the sum of red, green and blue

std::uint32_t packed(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return a << 24 | r << 16 | g << 8 | b;
}

// The channels stay premultiplied: 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha
// 0x80.
Rgba unpacked(std::uint32_t pixel) {
  const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace

// Rectangles that do not meet give a width or height of 0, never a negative one, so empty() holds
// for the result.
PixelRect intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
  const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Rgba Bitmap::colorAt(int x, int y) const { return unpacked(at(x, y)); }

std::string encodePng(const Bitmap& bitmap) {
  std::string file;
  // Cairo takes a plain function pointer, so the lambda captures nothing and gets the string
  // through the untyped pointer.
  const auto append = [](void* target, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
  };
  pangoCairo().cairo_surface_write_to_png_stream(cairoSurface(bitmap).get(), append, &file);
  return file;
}

Bitmap resampled(const Bitmap& bitmap, const PixelRect& part, PixelSize size) {
  Bitmap result(size);
  // Only pixels inside the bitmap can be read. What is left of the part is stretched over the
  // whole new size; if nothing is left, the result stays transparent.
  const PixelRect inside = intersection(part, {0, 0, bitmap.width, bitmap.height});
  if (inside.empty() || result.empty()) return result;
  const CairoSurface source = cairoSurface(bitmap, inside);
  const CairoPainter painter = cairoPainter(result);
  pangoCairo().cairo_scale(painter.get(), 1.0 * size.width / inside.width, 1.0 * size.height / inside.height);
  pangoCairo().cairo_set_source_surface(painter.get(), source.get(), 0, 0);
  // Without this the filter would mix in transparent pixels from beyond the source, and the
  // borders would fade.
  pangoCairo().cairo_pattern_set_extend(pangoCairo().cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
  pangoCairo().cairo_paint(painter.get());
  return result;
}

Bitmap extruded(const Bitmap& bitmap) {
  Bitmap result({bitmap.width + 2, bitmap.height + 2});
  for (int y = 0; y < result.height; ++y) {
    // Clamping repeats the first and last rows: a bitmap of 4 rows gives rows 0, 0, 1, 2, 3, 3. It
    // needs at least one pixel.
    const std::uint32_t* row =
        &bitmap.pixels[static_cast<std::size_t>(std::clamp(y - 1, 0, bitmap.height - 1)) * bitmap.width];
    std::copy_n(row, bitmap.width, &result.at(1, y));
    result.at(0, y) = row[0];
    result.at(result.width - 1, y) = row[bitmap.width - 1];
  }
  return result;
}

void turnGray(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const auto [r, g, b, a] = unpacked(pixel);
    // Opaque white would come to 306, so the cap at alpha also keeps the value within a byte.
    const auto gray = std::min<std::uint32_t>(a, std::lround(kGrayShare * (r + g + b)));
    pixel = packed(gray, gray, gray, a);
  }
}

void applyMask(Bitmap& bitmap, const Bitmap& mask) {
  const CairoSurface source = cairoSurface(mask);
  const CairoPainter painter = cairoPainter(bitmap);
  // Keeps what is already there, scaled by the mask's alpha; the mask's colours play no part.
  pangoCairo().cairo_set_operator(painter.get(), CAIRO_OPERATOR_DEST_IN);
  pangoCairo().cairo_set_source_surface(painter.get(), source.get(), 0, 0);
  pangoCairo().cairo_paint(painter.get());
}

Bitmap disc(int diameter) {
  Bitmap result({diameter, diameter});
  const CairoPainter painter = cairoPainter(result);
  const double radius = diameter / 2.0;
  pangoCairo().cairo_set_source_rgb(painter.get(), 1, 1, 1);
  pangoCairo().cairo_arc(painter.get(), radius, radius, radius, 0, 2 * std::numbers::pi);
  pangoCairo().cairo_fill(painter.get());
  return result;
}

}  // namespace platform
