#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <memory>

#include "platform/Bitmap.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Coding {
  const char* name;
  SDL_PixelFormatEnum format;
  SDL_Color color;
  bool jpeg;
  // Premultiplied ARGB.
  std::uint32_t decoded;
};

std::string encoded(const Coding& coding) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, coding.format), SDL_FreeSurface);
  const auto [red, green, blue, alpha] = coding.color;
  if (SDL_ISPIXELFORMAT_INDEXED(coding.format)) SDL_SetPaletteColors(surface->format->palette, &coding.color, 0, 1);
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, red, green, blue, alpha));
  std::string bytes(1 << 16, '\0');
  SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const int result = coding.jpeg ? IMG_SaveJPG_RW(surface.get(), file, 0, 100) : IMG_SavePNG_RW(surface.get(), file, 0);
  bytes.resize(SDL_RWtell(file));
  SDL_RWclose(file);
  return result == 0 ? bytes : "";
}

class Decoding : public testing::TestWithParam<Coding> {};

// Each kind of file that the loader hands over in a layout of its own.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Decoding,
    testing::Values(Coding{"OpaqueJpeg", SDL_PIXELFORMAT_RGB24, {0x20, 0x80, 0xc0, 0xff}, true, 0xff2080c0},
                    Coding{"OpaquePng", SDL_PIXELFORMAT_RGB24, {0x20, 0x80, 0xc0, 0xff}, false, 0xff2080c0},
                    Coding{"HalfSeenPng", SDL_PIXELFORMAT_RGBA32, {0x20, 0x80, 0xc0, 0x80}, false, 0x80104060},
                    Coding{"PalettePng", SDL_PIXELFORMAT_INDEX8, {0x20, 0x80, 0xc0, 0xff}, false, 0xff2080c0}),
    [](const auto& info) { return info.param.name; });

TEST_P(Decoding, GivesPremultipliedPixelsOfTheFilesSize) {
  const std::string file = encoded(GetParam());
  ASSERT_FALSE(file.empty()) << SDL_GetError();
  EXPECT_EQ(platform::pictureSize(file), platform::PixelSize(16, 16));
  const platform::Bitmap bitmap = platform::decodePicture(file);
  ASSERT_EQ(bitmap.size(), platform::PixelSize(16, 16));
  for (const std::uint32_t pixel : {bitmap.at(0, 0), bitmap.at(15, 15)}) {
    for (const int shift : {0, 8, 16, 24}) {
      EXPECT_NEAR(pixel >> shift & 0xff, GetParam().decoded >> shift & 0xff, 3) << std::hex << pixel;
    }
  }
}

}  // namespace
