/*
 * Packs and unpacks whole gzip streams in memory with zlib. gzip and gunzip each open a stream
 * over their input, pass drain the zlib call to repeat, and free zlib's state afterwards. The
 * input is only pointed at, so it must outlive the stream.
 */
#include "base/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>

namespace base {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = 16 << 10;

z_stream streamOver(std::string_view input) {
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

// Runs `step` to the stream's end; nothing if it stops short or the output passes the limit.
std::optional<std::string> drain(z_stream& stream, std::size_t limit, auto step) {
  std::string output;
  int status = Z_OK;
  while (status == Z_OK && output.size() <= limit) {
    // Growing may move the buffer, so next_out is worked out again each round from total_out, the
    // bytes written so far.
    output.resize(stream.total_out + kChunk);
    stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
    stream.avail_out = kChunk;
    status = step();
    output.resize(stream.total_out);
  }
  // A cut stream leaves inflate without progress, which gives Z_BUF_ERROR and ends the loop.
  // Output of exactly the limit still passes.
  if (status != Z_STREAM_END || output.size() > limit) return std::nullopt;
  return output;
}

}  // namespace

std::string gzip(std::string_view bytes) {
  z_stream stream = streamOver(bytes);
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  auto packed = drain(stream, std::string::npos, [&] { return deflate(&stream, Z_FINISH); });
  deflateEnd(&stream);
  return std::move(packed).value();
}

std::optional<std::string> gunzip(std::string_view packed, std::size_t limit) {
  z_stream stream = streamOver(packed);
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
  auto bytes = drain(stream, limit, [&] { return inflate(&stream, Z_NO_FLUSH); });
  inflateEnd(&stream);
  return bytes;
}

}  // namespace base
