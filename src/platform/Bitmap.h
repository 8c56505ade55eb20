#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// y counts from the top.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

PixelRect intersection(const PixelRect& a, const PixelRect& b);

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// Pixels in memory, row by row from the top, each 0xAARRGGBB with its alpha premultiplied.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize size, std::uint32_t fill = 0)
      : width(size.width), height(size.height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Rgba colorAt(int x, int y) const;
  PixelSize size() const { return {width, height}; }
  bool empty() const { return pixels.empty(); }

  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// A small file can declare a picture of gigabytes, so a wider or taller one is refused before it is decoded.
constexpr int kLargestPictureSide = 4096;

// The size that a PNG or JPEG file declares, read without decoding it; nothing for any other file, or for a picture
// with a side beyond kLargestPictureSide.
std::optional<PixelSize> pictureSize(std::string_view file);
// Empty when pictureSize() gives nothing, when the file is broken, or when there is no memory for it.
Bitmap decodePicture(std::string_view file);
std::string encodePng(const Bitmap& bitmap);

// A part of the bitmap, filtered to a new size.
Bitmap resampled(const Bitmap& bitmap, const PixelRect& part, PixelSize size);
// The bitmap inside a one-pixel frame that repeats its edge.
Bitmap extruded(const Bitmap& bitmap);
void turnGray(Bitmap& bitmap);
// Multiplies by the alpha of a mask of the same size.
void applyMask(Bitmap& bitmap, const Bitmap& mask);
// A white disc with a smooth edge.
Bitmap disc(int diameter);

}  // namespace platform
