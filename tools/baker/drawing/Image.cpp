/*
 * Holds a picture as 32-bit cairo pixels, edits them directly and encodes them as PNG or JPEG. row
 * gives access to the pixels of one line, and the other operations build on it. Cairo has to be
 * told after such writes, which is why each editing method ends by marking the surface dirty.
 * Colours are premultiplied by alpha, so they can be averaged channel by channel.
 */
#include "baker/drawing/Image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "baker/Basics.h"

namespace baker {
namespace {

constexpr int kLongestSide = 8192;
constexpr int kJpegQuality = 93;
constexpr int kBlurPasses = 3;  // three box blurs come close to a Gaussian

// Averages each of count pixels, step apart, with those within reach of it.
void boxBlur(std::uint32_t* first, int count, int step, int reach, std::vector<std::uint32_t>& line) {
  line.resize(count);
  // The result overwrites the pixels, so the averages are taken from a copy.
  for (int i = 0; i < count; ++i) line[i] = first[i * step];
  std::array<int, 4> sums{};
  const auto add = [&](int index, int sign) {
    // Places beyond either end count as the end pixel.
    const std::uint32_t pixel = line[std::clamp(index, 0, count - 1)];
    for (int c = 0; c < 4; ++c) sums[c] += sign * static_cast<int>(pixel >> 8 * c & 0xff);
  };
  const float share = 1.0f / (2 * reach + 1);
  // The running sum starts one pixel short of a full window; each turn adds the pixel ahead,
  // writes the average and drops the one behind. With reach 1, a channel starting 30, 60 gives (30
  // + 30 + 60) / 3 = 40 first.
  for (int i = -reach; i < reach; ++i) add(i, 1);
  for (int i = 0; i < count; ++i) {
    add(i + reach, 1);
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) pixel |= static_cast<std::uint32_t>(sums[c] * share + 0.5f) << 8 * c;
    first[i * step] = pixel;
    add(i - reach, -1);
  }
}

}  // namespace

Image::Image(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    fail("a picture cannot be {} x {}", width, height);
  }
  // The surface starts transparent. Copies of the Image share it, so editing one changes the
  // others.
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
}

std::span<std::uint32_t> Image::row(int y) const {
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
  // Rows follow each other without padding, as cairo lays out this 32-bit format. The span is
  // writable even from a const Image.
  return {pixels + y * width(), static_cast<std::size_t>(width())};
}

Image::Bounds Image::inkBounds() const {
  Bounds ink{width(), height(), 0, 0};
  for (int y = 0; y < height(); ++y) {
    const auto pixels = row(y);
    const auto first = std::ranges::find_if(pixels, std::identity());
    if (first == pixels.end()) continue;
    const auto last = std::find_if(pixels.rbegin(), pixels.rend(), std::identity());
    // Right and bottom are exclusive: a single pixel at (3, 5) gives 3, 5, 4, 6.
    ink = {std::min<int>(ink.left, first - pixels.begin()), std::min(ink.top, y),
           std::max<int>(ink.right, pixels.rend() - last), y + 1};
  }
  return ink.width() > 0 ? ink : Bounds{};
}

Image Image::cropped(Bounds bounds) const {
  Image part(bounds.width(), bounds.height());
  const int lastColumn = width() - 1;
  for (int y = 0; y < bounds.height(); ++y) {
    const auto from = row(std::clamp(bounds.top + y, 0, height() - 1)), to = part.row(y);
    // Bounds may reach outside the image, and the nearest edge pixel is repeated there: with left
    // at -2, the first two columns copy column 0.
    for (int x = 0; x < bounds.width(); ++x) to[x] = from[std::clamp(bounds.left + x, 0, lastColumn)];
  }
  cairo_surface_mark_dirty(part.surface());
  return part;
}

void Image::blur(double radius) {
  const int spread = std::lround(radius * 1.5);
  const Bounds ink = inkBounds();
  if (spread <= 0 || ink.width() == 0) return;
  // Work is limited to what the blur can reach. The extra pixel gives the area a transparent edge,
  // unless the image ends there, so that boxBlur repeats emptiness and not ink.
  const Bounds area{std::max(0, ink.left - spread - 1), std::max(0, ink.top - spread - 1),
                    std::min(width(), ink.right + spread + 1), std::min(height(), ink.bottom + spread + 1)};
  std::vector<std::uint32_t> line;
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    // The reaches of the three passes add up to the spread: 4 is split into 1, 1 and 2.
    const int reach = (spread + pass) / kBlurPasses;
    for (int y = area.top; y < area.bottom; ++y) boxBlur(&row(y)[area.left], area.width(), 1, reach, line);
    for (int x = area.left; x < area.right; ++x) boxBlur(&row(area.top)[x], area.height(), width(), reach, line);
  }
  cairo_surface_mark_dirty(surface());
}

void Image::turnGrey() {
  for (int y = 0; y < height(); ++y) {
    for (std::uint32_t& pixel : row(y)) {
      // The weights for red, green and blue add up to 256, so white stays 255 and the grey does
      // not exceed alpha, as premultiplied pixels require.
      const std::uint32_t light = ((pixel >> 16 & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel & 0xff) * 29) >> 8;
      pixel = (pixel & 0xff000000) | light * 0x010101;
    }
  }
  cairo_surface_mark_dirty(surface());
}

std::string Image::png() const {
  std::string bytes;
  // Cairo may deliver the file in several pieces, so each is appended.
  const auto append = [](void* to, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface(), append, &bytes) != CAIRO_STATUS_SUCCESS) fail("cannot encode a PNG");
  return bytes;
}

std::string Image::jpeg() const {
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < height(); ++y) {
    for (const std::uint32_t pixel : row(y)) {
      // Alpha is dropped and the premultiplied colours are kept, so translucent parts look as if
      // they lay on black.
      for (const int shift : {16, 8, 0}) rgb.push_back(pixel >> shift);
    }
  }
  std::string bytes;
  const auto append = [](void* to, void* data, int length) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), length);
  };
  if (!stbi_write_jpg_to_func(append, &bytes, width(), height(), 3, rgb.data(), kJpegQuality)) {
    fail("cannot encode a JPEG");
  }
  return bytes;
}

}  // namespace baker
