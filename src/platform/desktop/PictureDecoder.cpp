#include <SDL_image.h>

#include <climits>
#include <memory>
#include <new>

#include "platform/Bitmap.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The app's pictures are PNG and JPEG files. Each is read by the loader of the format that its first bytes name, so
// that the size that was checked is the size that is decoded.
enum class Format { png, jpeg };

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n", kJpegSignature = "\xff\xd8\xff";

std::optional<Format> formatOf(std::string_view file) {
  if (file.starts_with(kPngSignature)) return Format::png;
  if (file.starts_with(kJpegSignature)) return Format::jpeg;
  return std::nullopt;
}

std::uint32_t byteAt(std::string_view file, std::size_t at) { return static_cast<std::uint8_t>(file[at]); }

std::uint32_t bigEndian(std::string_view file, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | byteAt(file, at + i);
  return value;
}

// SDL_image cannot tell a picture's size without decoding it, so the size is read from the header here, and nothing
// else of the file is read before the loader's own checks: a PNG's header chunk comes first.
std::optional<PixelSize> pngSize(std::string_view file) {
  if (file.size() < 24 || file.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = bigEndian(file, 16, 4), height = bigEndian(file, 20, 4);
  if (width > INT_MAX || height > INT_MAX) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// A JPEG's size is in its frame header. The segments before it (tables, comments) are stepped over by their lengths,
// unread; a scan or the end before a frame header leaves the file without a size.
std::optional<PixelSize> jpegSize(std::string_view file) {
  std::size_t at = 2;
  while (at + 4 <= file.size()) {
    if (byteAt(file, at) != 0xff) return std::nullopt;
    const std::uint32_t marker = byteAt(file, at + 1);
    if (marker == 0xff) {  // a fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a segment
      at += 2;
      continue;
    }
    if (marker == 0xd9 || marker == 0xda) return std::nullopt;
    const std::uint32_t length = bigEndian(file, at + 2, 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (length < 7 || at + 9 > file.size()) return std::nullopt;
      return PixelSize{static_cast<int>(bigEndian(file, at + 7, 2)), static_cast<int>(bigEndian(file, at + 5, 2))};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

Surface load(std::string_view file, Format format) {
  SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  Surface surface(format == Format::png ? IMG_LoadPNG_RW(bytes) : IMG_LoadJPG_RW(bytes), SDL_FreeSurface);
  SDL_RWclose(bytes);
  return surface;
}

// Red and blue are scaled in one multiplication; adding the high byte back turns the shift into a division by 255.
std::uint32_t premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  const auto scaled = [alpha](std::uint32_t channels) {
    const std::uint32_t product = channels * alpha + 0x800080;
    return (product + (product >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
  };
  return alpha << 24 | scaled(pixel & 0xff00ff) | scaled(pixel >> 8 & 0xff) << 8;
}

Bitmap bitmapOf(SDL_Surface& surface) {
  const auto format = surface.format->format;
  Surface converted(nullptr, SDL_FreeSurface);
  // JPEG and PNG files come as RGB or RGBA bytes, which are read as they are; anything else is converted first.
  if (format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return {};
  }
  const SDL_Surface* decoded = converted ? converted.get() : &surface;
  Bitmap bitmap({decoded->w, decoded->h});
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(decoded->pixels) + static_cast<std::size_t>(y) * decoded->pitch;
    std::uint32_t* out = &bitmap.at(0, y);
    if (format == SDL_PIXELFORMAT_RGB24) {
      for (int x = 0; x < bitmap.width; ++x, row += 3) out[x] = 0xff000000 | row[0] << 16 | row[1] << 8 | row[2];
    } else if (format == SDL_PIXELFORMAT_RGBA32) {
      for (int x = 0; x < bitmap.width; ++x, row += 4) {
        out[x] = premultiplied(std::uint32_t{row[3]} << 24 | row[0] << 16 | row[1] << 8 | row[2]);
      }
    } else {
      const auto* pixels = reinterpret_cast<const std::uint32_t*>(row);
      for (int x = 0; x < bitmap.width; ++x) out[x] = premultiplied(pixels[x]);
    }
  }
  return bitmap;
}

}  // namespace

std::optional<PixelSize> pictureSize(std::string_view file) {
  const auto format = formatOf(file);
  if (!format || file.size() > INT_MAX) return std::nullopt;
  const auto read = *format == Format::png ? pngSize(file) : jpegSize(file);
  if (!read) return std::nullopt;
  const PixelSize size = *read;
  if (size.width <= 0 || size.height <= 0 || size.width > kLargestPictureSide || size.height > kLargestPictureSide)
    return std::nullopt;
  return size;
}

Bitmap decodePicture(std::string_view file) {
  // Once, before pictures are decoded on several threads.
  static const int kLoaders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  (void)kLoaders;
  const auto size = pictureSize(file);
  if (!size) return {};
  const Surface decoded = load(file, *formatOf(file));
  if (!decoded || decoded->w != size->width || decoded->h != size->height) return {};
  try {
    return bitmapOf(*decoded);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace platform
