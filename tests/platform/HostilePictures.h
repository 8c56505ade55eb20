#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

// Small files that a hostile player could give as a picture, made here rather than stored.
namespace hostile {

using namespace std::string_literals;

inline std::string bigEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

// JPEG segments.
inline std::string segment(std::uint8_t marker, const std::string& body) {
  return "\xff"s + static_cast<char>(marker) + bigEndian(static_cast<std::uint32_t>(body.size() + 2), 2) + body;
}
inline std::string frameHeader(std::uint8_t marker, int side) {
  return segment(marker, "\x08"s + bigEndian(side, 2) + bigEndian(side, 2) + "\x01\x01\x11\x00"s);
}
// One quantisation table of ones, and Huffman tables in which the only code, one bit long, is a DC difference of 0 or
// the end of a block's AC coefficients.
inline std::string jpegTables() {
  const std::string oneCode = "\x01"s + std::string(15, '\0') + '\0';
  return segment(0xdb, "\x00"s + std::string(64, '\x01')) + segment(0xc4, "\x00"s + oneCode) +
         segment(0xc4, "\x10"s + oneCode);
}
// The coefficients from first to last, of the bits that `approximation` names (high nibble: those sent before).
inline std::string scanHeader(int first, int last, std::uint8_t approximation = 0) {
  return segment(
      0xda, "\x01\x01\x00"s + static_cast<char>(first) + static_cast<char>(last) + static_cast<char>(approximation));
}
// One bit for each block of a side x side grey picture: every difference is 0, or every block ends at once.
inline std::string blockBits(int side) { return std::string(side / 8 * (side / 8) / 8, '\0'); }
inline std::string dcScan(int side) { return scanHeader(0, 0) + blockBits(side); }

// A grey picture, whole, and the same cut short: after its scan header, or halfway through its scan.
inline std::string jpegOfSide(int side) {
  return "\xff\xd8"s + jpegTables() + frameHeader(0xc0, side) + scanHeader(0, 63) + blockBits(side) + blockBits(side) +
         "\xff\xd9"s;
}
inline std::string jpegCutAfterItsScanHeader(int side) {
  return "\xff\xd8"s + jpegTables() + frameHeader(0xc0, side) + scanHeader(0, 63);
}
inline std::string jpegCutInItsScan(int side) {
  return jpegCutAfterItsScanHeader(side) + blockBits(side) + "\xff\xd9"s;
}

// A progressive picture that refines the last bit of its coefficients twice.
inline std::string jpegRefiningTwice(int side) {
  std::string file = "\xff\xd8"s + jpegTables() + frameHeader(0xc2, side) + dcScan(side);
  file += scanHeader(1, 63, 0x01) + blockBits(side);
  for (int i = 0; i < 2; ++i) file += scanHeader(1, 63, 0x10) + blockBits(side);
  return file + "\xff\xd9"s;
}

// An arithmetic-coded grey picture, which needs no tables.
inline std::string arithmeticJpeg(int side) {
  return "\xff\xd8"s + segment(0xdb, "\x00"s + std::string(64, '\x01')) + frameHeader(0xc9, side) + scanHeader(0, 63) +
         std::string(16, '\0') + "\xff\xd9"s;
}

// A 16 x 16 frame header after a "segment" FF 00, which the decoder takes for fill and reads through: inside lies a
// frame header of side x side, and a comment that covers the small one.
inline std::string jpegWithHiddenFrame(int side) {
  const std::string small = frameHeader(0xc0, 16);
  const std::string hidden = frameHeader(0xc0, side) + "\xff\xfe"s + bigEndian(2 + small.size(), 2);
  return "\xff\xd8\xff\x00"s + bigEndian(2 + hidden.size(), 2) + hidden + small + jpegTables() + dcScan(16) +
         "\xff\xd9"s;
}

// A progressive grey picture that sends each band of its coefficients a bit at a time, in as many scans as a decoder
// reads: legal, and about as slow to decode as a picture of its side may be.
inline std::string jpegInManyScans(int side) {
  constexpr int kBands = 7, kWidth = 9, kLowestBit = 13;
  std::string file = "\xff\xd8"s + jpegTables() + frameHeader(0xc2, side) + dcScan(side);
  for (int band = 0; band < kBands; ++band) {
    const int first = 1 + band * kWidth, last = first + kWidth - 1;
    file += scanHeader(first, last, kLowestBit) + blockBits(side);
    for (int bit = kLowestBit; bit > 0; --bit) file += scanHeader(first, last, bit << 4 | (bit - 1)) + blockBits(side);
  }
  return file + "\xff\xd9"s;
}

// A progressive picture whose first scan is followed by many that hold nothing.
inline std::string jpegWithEmptyScans(int side, int scans) {
  std::string file = "\xff\xd8"s + jpegTables() + frameHeader(0xc2, side) + dcScan(side);
  for (int i = 0; i < scans; ++i) file += scanHeader(1, 63);
  return file + "\xff\xd9"s;
}

// PNG chunks.
inline std::string chunk(const std::string& type, const std::string& data) {
  std::string typed = type + data;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + typed + bigEndian(static_cast<std::uint32_t>(crc), 4);
}
inline std::string deflated(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
            static_cast<uLong>(bytes.size()), 9);
  out.resize(size);
  return out;
}
inline std::string pngHeader() {
  return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", bigEndian(1, 4) + bigEndian(1, 4) + "\x08\x06\x00\x00\x00"s);
}
inline const std::string kOnePixel = deflated("\0\0\0\0\0"s);

// A 1 x 1 picture behind many compressed texts of 8 MB each.
inline std::string pngWithTexts(int texts) {
  const std::string text = chunk("zTXt", "Comment\0\0"s + deflated(std::string(7'999'000, ' ')));
  std::string file = pngHeader();
  for (int i = 0; i < texts; ++i) file += text;
  return file + chunk("IDAT", kOnePixel) + chunk("IEND", "");
}

// A 1 x 1 picture whose image data goes on for some megabytes after its one row, each inflating to a gigabyte.
inline std::string pngWithLongData(int megabytes) {
  z_stream stream{};
  deflateInit(&stream, 9);
  const std::string zeros(1 << 20, '\0');
  std::string flushed(1 << 16, '\0');
  const auto deflate = [&](int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(flushed.data());
    stream.avail_out = static_cast<uInt>(flushed.size());
    ::deflate(&stream, flush);
    return flushed.substr(0, flushed.size() - stream.avail_out);
  };
  const std::string head = deflate(Z_SYNC_FLUSH);
  // Each further megabyte of zeros after a flush deflates to the same bytes, which need no checksum to be inflated.
  const std::string megabyte = deflate(Z_SYNC_FLUSH);
  deflateEnd(&stream);
  std::string data = head;
  while (data.size() < static_cast<std::size_t>(megabytes) << 20) data += megabyte;
  std::string file = pngHeader();
  for (std::size_t at = 0; at < data.size(); at += 1 << 20) file += chunk("IDAT", data.substr(at, 1 << 20));
  return file + chunk("IEND", "");
}

}  // namespace hostile
