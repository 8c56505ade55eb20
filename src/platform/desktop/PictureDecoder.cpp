#include <SDL_image.h>

#include <climits>
#include <memory>
#include <new>

#include "platform/Bitmap.h"

// SDL_image cannot tell a picture's size without decoding it; stb_image serves for that alone.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_SIMD
#define STBI_NO_LINEAR
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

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
  PixelSize size;
  if (!formatOf(file) || file.size() > INT_MAX) return std::nullopt;
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  if (!stbi_info_from_memory(bytes, static_cast<int>(file.size()), &size.width, &size.height, nullptr))
    return std::nullopt;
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
