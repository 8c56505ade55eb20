/*
 * Wraps a bitmap's pixels as Cairo surfaces and painters without copying them, so the bitmap must
 * outlive both and its pixel vector must not be resized meanwhile.
 */
#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "platform/PangoCairo.h"

// Cairo's views of a bitmap. They borrow its pixels.
namespace platform {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoPainter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

inline CairoSurface cairoSurface(const Bitmap& bitmap, const PixelRect& part) {
  // The stride is that of the whole bitmap, which lets a part skip to its next row. In a bitmap
  // 100 wide, a part at (10, 2) starts at pixel 210 and steps 400 bytes.
  const std::uint32_t* first = bitmap.pixels.data() + static_cast<std::size_t>(part.y) * bitmap.width + part.x;
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(first));
  return {pangoCairo().cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, part.width, part.height,
                                                           bitmap.width * 4),
          pangoCairo().cairo_surface_destroy};
}

inline CairoSurface cairoSurface(const Bitmap& bitmap) {
  return cairoSurface(bitmap, {0, 0, bitmap.width, bitmap.height});
}

inline CairoPainter cairoPainter(Bitmap& bitmap) {
  // The painter holds its own reference to the surface, so the temporary may go at once.
  return {pangoCairo().cairo_create(cairoSurface(bitmap).get()), pangoCairo().cairo_destroy};
}

// Cairo multiplies by the alpha itself, so the colour must not be premultiplied.
inline void setSource(cairo_t* painter, Rgba color) {
  pangoCairo().cairo_set_source_rgba(painter, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

}  // namespace platform
