// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>

#include <bit>
#include <climits>
#include <csetjmp>
#include <memory>
#include <new>

#include "platform/Bitmap.h"

namespace platform {
namespace {

// The app's pictures are PNG and JPEG files. Each is read by the decoder of the format that its first bytes name, and
// the size that is checked is the one that this decoder reads from the file's header before it decodes a pixel.
enum class Format { png, jpeg };

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n", kJpegSignature = "\xff\xd8\xff";

std::optional<Format> formatOf(std::string_view file) {
  if (file.starts_with(kPngSignature)) return Format::png;
  if (file.starts_with(kJpegSignature)) return Format::jpeg;
  return std::nullopt;
}

// A file from another player may cost no more than about three times the pixels that its header declares, and little
// time. Beyond the bitmap, a decoder may hold twice as much again, as libjpeg does for the coefficients of a
// progressive picture in four components, and a little for its tables and rows.
constexpr std::size_t kDecoderSlack = 4 << 20;
// Each scan of a progressive picture walks every block of it, even when it holds nothing; encoders write a dozen.
constexpr int kMostScans = 100;
// A PNG chunk beyond this refuses the file; none that is read needs nearly as much, and the others are skipped.
constexpr std::size_t kLargestChunk = 1 << 20;
constexpr int kMostKeptChunks = 16;

bool fits(std::size_t width, std::size_t height) {
  return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide;
}

std::size_t bytesOf(PixelSize size) { return static_cast<std::size_t>(size.width) * size.height * 4; }

// Red and blue are scaled in one multiplication; adding the high byte back turns the shift into a division by 255.
std::uint32_t premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  const auto scaled = [alpha](std::uint32_t channels) {
    const std::uint32_t product = channels * alpha + 0x800080;
    return (product + (product >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
  };
  return alpha << 24 | scaled(pixel & 0xff00ff) | scaled(pixel >> 8 & 0xff) << 8;
}

// What a decoder leaves behind: the size from the header, and the pixels when they were asked for and all came.
struct Decoded {
  std::optional<PixelSize> size;
  Bitmap bitmap;
  bool complete = false;
};

enum class Until { header, pixels };

// libjpeg and libpng report an error by a jump out of their own code, which passes through theirs alone: the state that
// outlives it is in the reader, on the heap, and no object with a destructor lives between the jump and its target.
struct JpegReader {
  ~JpegReader() { jpeg_destroy_decompress(&info); }

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
  Decoded decoded;
};

// Bytes of the four colours as most CMYK files hold them, inverted.
std::uint32_t fromInvertedCmyk(const JSAMPLE* cmyk) {
  const auto channel = [key = cmyk[3]](JSAMPLE ink) { return static_cast<std::uint32_t>(ink * key + 127) / 255; };
  return 0xff000000 | channel(cmyk[0]) << 16 | channel(cmyk[1]) << 8 | channel(cmyk[2]);
}

void decodeJpeg(JpegReader& reader, std::string_view file, Until until) {
  jpeg_decompress_struct& info = reader.info;
  info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = [](j_common_ptr common) {
    std::longjmp(static_cast<JpegReader*>(common->client_data)->failed, 1);
  };
  // Warnings are read only for the two that let a file cost more than it holds: data that ends before the last block,
  // whose rest libjpeg would fill with grey, and a scan that refines what another refined already, which walks every
  // block of the picture again for nothing.
  reader.errors.emit_message = [](j_common_ptr common, int level) {
    const int code = common->err->msg_code;
    if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_BOGUS_PROGRESSION)) common->err->error_exit(common);
  };
  reader.progress.progress_monitor = [](j_common_ptr common) {
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMostScans) common->err->error_exit(common);
  };
  if (setjmp(reader.failed)) return;
  jpeg_create_decompress(&info);
  info.client_data = &reader;
  info.progress = &reader.progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !fits(info.image_width, info.image_height)) return;
  // Arithmetic coding lets a scan end early and still be decoded, a decision for every coefficient of every block, so a
  // small file could hold a core for seconds. Picture hosts and phones write Huffman-coded files.
  if (info.arith_code) return;
  const PixelSize size{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  reader.decoded.size = size;
  if (until == Until::header) return;

  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  if (cmyk) {
    info.out_color_space = JCS_CMYK;
  } else {
    // Rows come as the bitmap's words: 0xAARRGGBB, with an opaque alpha.
    info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  }
  info.mem->max_memory_to_use = static_cast<long>(2 * bytesOf(size) + kDecoderSlack);
  Bitmap& bitmap = reader.decoded.bitmap;
  try {
    bitmap = Bitmap(size);
  } catch (const std::bad_alloc&) {
    return;
  }
  jpeg_start_decompress(&info);
  if (info.output_width != info.image_width || info.output_height != info.image_height) return;
  JSAMPARRAY cmykRow = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                        info.output_width * info.output_components, 1)
                            : nullptr;
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    if (!cmyk) {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, y));
      jpeg_read_scanlines(&info, &row, 1);
      continue;
    }
    jpeg_read_scanlines(&info, cmykRow, 1);
    for (int x = 0; x < size.width; ++x) bitmap.at(x, y) = fromInvertedCmyk(cmykRow[0] + 4 * x);
  }
  // Whatever follows the last row is left unread.
  reader.decoded.complete = true;
}

struct PngReader {
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

  png_structp png = nullptr;
  png_infop info = nullptr;
  Until until = Until::pixels;
  Decoded decoded;
};

PngReader& readerOf(png_structp png) { return *static_cast<PngReader*>(png_get_progressive_ptr(png)); }

// Once the header and what precedes the image data have been read.
void onPngHeader(png_structp png, png_infop info) {
  PngReader& reader = readerOf(png);
  const PixelSize size{static_cast<int>(png_get_image_width(png, info)),
                       static_cast<int>(png_get_image_height(png, info))};
  if (size.width > kLargestPictureSide || size.height > kLargestPictureSide) png_error(png, "too large");
  reader.decoded.size = size;
  if (reader.until == Until::header) png_longjmp(png, 1);
  // Every layout becomes 8-bit RGBA, whose bytes on this machine make the bitmap's words.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  } else {
    png_set_swap_alpha(png);
    png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(size.width) * 4) png_error(png, "unexpected layout");
  try {
    reader.decoded.bitmap = Bitmap(size);
  } catch (const std::bad_alloc&) {
    png_error(png, "no memory for the bitmap");
  }
}

void onPngRow(png_structp png, png_bytep row, png_uint_32 y, int) {
  PngReader& reader = readerOf(png);
  if (row && y < static_cast<png_uint_32>(reader.decoded.bitmap.height)) {
    png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&reader.decoded.bitmap.at(0, static_cast<int>(y))),
                                row);
  }
}

// libpng does not inflate image data past the last row here, and a later chunk only has its checksum read.
void onPngEnd(png_structp png, png_infop) { readerOf(png).decoded.complete = true; }

void decodePng(PngReader& reader, std::string_view file) {
  reader.png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
      [](png_structp, png_const_charp) {});
  if (!reader.png) return;
  reader.info = png_create_info_struct(reader.png);
  if (!reader.info) return;
  if (setjmp(png_jmpbuf(reader.png))) return;
  png_set_user_limits(reader.png, kLargestPictureSide, kLargestPictureSide);
  png_set_chunk_malloc_max(reader.png, kLargestChunk);
  png_set_chunk_cache_max(reader.png, kMostKeptChunks);
  // Texts, colour profiles and every other chunk that libpng would keep are skipped unread; transparency is not.
  png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_progressive_read_fn(reader.png, &reader, onPngHeader, onPngRow, onPngEnd);
  png_process_data(reader.png, reader.info, reinterpret_cast<png_bytep>(const_cast<char*>(file.data())), file.size());
}

// A picture's rows, each 0xAARRGGBB, premultiplied in place.
void premultiply(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) pixel = premultiplied(pixel);
}

Decoded decoded(std::string_view file, Until until) {
  const auto format = formatOf(file);
  Decoded decoded;
  if (format == Format::jpeg) {
    const auto reader = std::make_unique<JpegReader>();
    decodeJpeg(*reader, file, until);
    decoded = std::move(reader->decoded);
  } else if (format == Format::png) {
    const auto reader = std::make_unique<PngReader>();
    reader->until = until;
    decodePng(*reader, file);
    decoded = std::move(reader->decoded);
    if (decoded.complete) premultiply(decoded.bitmap);
  }
  if (!decoded.complete) decoded.bitmap = {};
  return decoded;
}

}  // namespace

std::optional<PixelSize> pictureSize(std::string_view file) { return decoded(file, Until::header).size; }

Bitmap decodePicture(std::string_view file) { return decoded(file, Until::pixels).bitmap; }

}  // namespace platform
