#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace baker {

// Pixels as premultiplied ARGB. Copies share them.
class Image {
 public:
  struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom lie just outside

    int width() const { return right - left; }
    int height() const { return bottom - top; }
  };

  Image(int width, int height);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  cairo_surface_t* surface() const { return surface_.get(); }
  std::span<std::uint32_t> row(int y) const;

  // Of all that is not transparent.
  Bounds inkBounds() const;
  // Beyond the edges, the edge pixels repeat.
  Image cropped(Bounds bounds) const;
  void blur(double radius);
  void turnGrey();

  std::string png() const;
  std::string jpeg() const;

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace baker
