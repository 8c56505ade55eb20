/*
 * Checks what pictureSize() and decodePicture() make of good, refused and damaged files, most of
 * them encoded in memory by SDL or put together from bytes. Good files must give the right size
 * and premultiplied pixels. Refused ones must give neither a size nor pixels, while files damaged
 * behind a sound header still give their size but no bitmap. Files are passed around as plain
 * strings, and an empty one means that encoding failed.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/HostilePictures.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The colour goes in with straight alpha and is expected back premultiplied. For HalfSeenPng,
// alpha 0x80 scales 0x20, 0x80 and 0xc0 by 128/255 to 0x10, 0x40 and 0x60, which with the alpha in
// front makes 0x80104060.
struct Coding {
  const char* name;
  SDL_PixelFormatEnum format;
  SDL_Color color;
  bool jpeg;
  // Premultiplied ARGB.
  std::uint32_t decoded;
};

// What the writer puts into a file; empty when it fails.
std::string written(const std::function<int(SDL_RWops*)>& write) {
  // The buffer is fixed, so a file made here can have at most 65536 bytes.
  std::string bytes(1 << 16, '\0');
  SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const int result = write(file);
  // The position after writing is the file's length; it has to be read before the close below
  // frees the stream.
  bytes.resize(SDL_RWtell(file));
  SDL_RWclose(file);
  return result == 0 ? bytes : "";
}

std::string encoded(const Coding& coding) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, coding.format), SDL_FreeSurface);
  const auto [red, green, blue, alpha] = coding.color;
  // The palette entry has to be set before SDL_MapRGBA looks for the colour, which would otherwise
  // settle for the nearest entry already there.
  if (SDL_ISPIXELFORMAT_INDEXED(coding.format)) SDL_SetPaletteColors(surface->format->palette, &coding.color, 0, 1);
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, red, green, blue, alpha));
  return written([&](SDL_RWops* file) {
    // The 0 after the stream tells SDL_image not to close it, as written() still needs its
    // position and closes it itself.
    return coding.jpeg ? IMG_SaveJPG_RW(surface.get(), file, 0, 100) : IMG_SavePNG_RW(surface.get(), file, 0);
  });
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
  // Opposite corners, so that an image decoded only in part or with wrong row lengths is likely to
  // show.
  for (const std::uint32_t pixel : {bitmap.at(0, 0), bitmap.at(15, 15)}) {
    for (const int shift : {0, 8, 16, 24}) {
      // Compares one byte at a time, from blue at shift 0 to alpha at 24. The tolerance of 3
      // leaves room for JPEG's losses and for rounding in the premultiplication.
      EXPECT_NEAR(pixel >> shift & 0xff, GetParam().decoded >> shift & 0xff, 3) << std::hex << pixel;
    }
  }
}

// A file from outside that is refused before a pixel is allocated.
struct Refused {
  const char* name;
  std::string file;
};

// Keeps the low 16 bits, low byte first: 5000 is 0x1388 and gives 0x88, 0x13.
std::string littleEndian(int value) { return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8 & 0xff)}; }

// A 1 x 1 screen that holds one image of side x side.
std::string gifWithImage(int side) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at which a plain literal would end when made into a string.
  return "GIF89a"s + littleEndian(1) + littleEndian(1) + "\0\0\0"s + "\x2c"s + littleEndian(0) + littleEndian(0) +
         littleEndian(side) + littleEndian(side) + "\0"s + "\x02\x02\x44\x01\0\x3b"s;
}

std::string pngOfWidth(int width) {
  // A single row keeps the file small even at the widest, well within the buffer of written().
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  return written([&](SDL_RWops* file) { return IMG_SavePNG_RW(surface.get(), file, 0); });
}

std::string bmp() {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  return written([&](SDL_RWops* file) { return SDL_SaveBMP_RW(surface.get(), file, 0); });
}

// A frame header of side x 1 in a JPEG that holds nothing else.
std::string jpegOfWidth(int side) {
  using namespace std::string_literals;
  // The width goes high byte first, the reverse of littleEndian(): 4097 gives 0x10, 0x01.
  return "\xff\xd8\xff\xc0\x00\x11\x08\x00\x01"s + static_cast<char>(side >> 8) + static_cast<char>(side & 0xff) +
         "\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xd9"s;
}

class Refusing : public testing::TestWithParam<Refused> {};

// The GIF that fits its screen and the BMP are sound files of modest size, refused for their kind.
// The two widths of 4097 are one past the largest side.
INSTANTIATE_TEST_SUITE_P(
    Files, Refusing,
    testing::Values(Refused{"GifWhoseImageOutgrowsItsScreen", gifWithImage(5000)}, Refused{"SmallGif", gifWithImage(1)},
                    Refused{"Bmp", bmp()}, Refused{"PngWiderThanTheLargestSide", pngOfWidth(4097)},
                    Refused{"JpegWiderThanTheLargestSide", jpegOfWidth(4097)},
                    Refused{"JpegHidingALargeFrameBehindFill", hostile::jpegWithHiddenFrame(12000)},
                    Refused{"ArithmeticCodedJpeg", hostile::arithmeticJpeg(64)}),
    [](const auto& info) { return info.param.name; });

TEST_P(Refusing, GivesNeitherASizeNorPixels) {
  EXPECT_EQ(platform::pictureSize(GetParam().file), std::nullopt);
  EXPECT_TRUE(platform::decodePicture(GetParam().file).empty());
}

// A file whose header passes, and whose pixels are not all there: what a decoder would fill in is no picture.
TEST(Decoding, GivesNothingForAFileCutInItsImageDataOrRefinedTwice) {
  // Cutting 19 bytes takes the 12 of the closing IEND chunk, the 4 of the image data's checksum
  // and the last 3 of the compressed data itself.
  const std::string png = pngOfWidth(16);
  const struct {
    std::string name, file;
    platform::PixelSize size;
  } cases[] = {
      {"a PNG cut in its image data", png.substr(0, png.size() - 19), {16, 1}},
      {"a JPEG that ends after its scan header", hostile::jpegCutAfterItsScanHeader(64), {64, 64}},
      {"a JPEG whose scan stops halfway", hostile::jpegCutInItsScan(64), {64, 64}},
      {"a JPEG that refines the same bits twice", hostile::jpegRefiningTwice(64), {64, 64}},
  };
  for (const auto& [name, file, size] : cases) {
    // The header is whole in these files, so the size is still given; a caller cannot take a size
    // as a promise of pixels.
    EXPECT_EQ(platform::pictureSize(file), size) << name;
    EXPECT_TRUE(platform::decodePicture(file).empty()) << name;
  }
  // A whole file built from the same tables does decode, so the empty bitmaps above come from the
  // damage and not from the way these files are made.
  EXPECT_EQ(platform::decodePicture(hostile::jpegOfSide(64)).size(), platform::PixelSize(64, 64)) << "whole";
}

// A fuzzer's file whose Huffman table counts more than 256 codes, behind a quantisation table whose length runs over
// a frame header: stepped over by the lengths, it has no frame header, and neither table is read.
TEST(Decoding, GivesNothingForAJpegWhoseTableOverflows) {
  // The length is passed because the bytes include zeros; without it the string would end after
  // the first four.
  const std::string file(
      "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43"
      "\x00\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x14\x0e\x0f\x12\x0f"
      "\x0d\x14\x12\x10\x12\x17\x15\x14\x18\x1e\x32\x21\x1e\x1c\x1c\x1e\x3d\x2c\x7c\x7c\x7c\x7c\x7c\x7c"
      "\x7c\xff\xc0\x00\x11\x08\x00\x06\x00\x08\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x1f"
      "\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06"
      "\x07\x08\x09\x0a\x0b\xff\xc4\x00\xb5\x10\x00\x02\x01\x03\x03\x02\x04\x03\x05\x05\x00\x00\xff\xdb"
      "\x00\x43\x00\x14\x0e\x0f\x12\x0f\x0d\x14\x12\x10\x12\x17\x15\x14\x18\x1e\x32\x21\x1e\x1c\x1c\x1e"
      "\x3d\x40\x04",
      171);
  EXPECT_EQ(platform::pictureSize(file), std::nullopt);
  EXPECT_TRUE(platform::decodePicture(file).empty());
}

TEST(Decoding, TakesAPngAsWideAsTheLargestSide) {
  // The limit is inclusive: this width passes, where 4097 is refused above.
  const std::string file = pngOfWidth(platform::kLargestPictureSide);
  EXPECT_EQ(platform::pictureSize(file), platform::PixelSize(platform::kLargestPictureSide, 1));
  EXPECT_EQ(platform::decodePicture(file).size(), platform::PixelSize(platform::kLargestPictureSide, 1));
}

}  // namespace
