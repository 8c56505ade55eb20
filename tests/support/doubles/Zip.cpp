/*
 * Builds a ZIP archive in memory by gzipping each file and rewrapping the deflated bytes. Entries
 * and directory grow side by side and are joined at the end, followed by the closing record.
 */
#include "support/doubles/Zip.h"

#include <cstdint>

#include "base/Gzip.h"

namespace support {
namespace {

constexpr std::size_t kGzipHeader = 10;
constexpr std::size_t kGzipTrailer = 8;  // the CRC and the length
constexpr int kVersion = 20;
constexpr int kDeflate = 8;

// Lowest byte first, cut to `width` bytes: little(300, 2) gives 0x2c 0x01.
std::string little(std::uint64_t value, int width) {
  std::string bytes;
  for (; width > 0; --width, value >>= 8) bytes += static_cast<char>(value & 0xff);
  return bytes;
}

std::string zeros(int count) { return std::string(count, '\0'); }

}  // namespace

std::string zipOf(const std::map<std::string, std::string>& files) {
  std::string entries;
  std::string directory;
  for (const auto& [name, content] : files) {
    // A gzip stream already holds the two things that an entry needs: the deflated bytes and their CRC.
    const auto gzip = base::gzip(content);
    // Holds only while the gzip header is the bare ten bytes, without a file name or other
    // optional field.
    const auto deflated = gzip.substr(kGzipHeader, gzip.size() - kGzipHeader - kGzipTrailer);
    const auto crc = gzip.substr(gzip.size() - kGzipTrailer, 4);
    const auto description = little(kVersion, 2) + zeros(2) + little(kDeflate, 2) + zeros(4) + crc +
                             little(deflated.size(), 4) + little(content.size(), 4) + little(name.size(), 2) + zeros(2);
    // The size of `entries` is the offset at which this entry will start, so the directory record
    // must be written before the entry is appended.
    directory += "PK\1\2" + little(kVersion, 2) + description + zeros(10) + little(entries.size(), 4) + name;
    entries += "PK\3\4" + description + name + deflated;
  }
  const auto count = little(files.size(), 2);
  return entries + directory + "PK\5\6" + zeros(4) + count + count + little(directory.size(), 4) +
         little(entries.size(), 4) + zeros(2);
}

}  // namespace support
