// How fast the stream of a busy table is cut and decoded, and whether the cost stays linear in the stream's length.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "base/Time.h"
#include "protocol/PacketParser.h"
#include "protocol/Tables.h"
#include "protocol/messages/Gaple.h"

namespace {

using namespace protocol;

constexpr int kRuns = 5;
constexpr std::size_t kLargeChunk = 64 << 10;

const Formats& formats() { return GAPLE_SOCKET_PROTOCOL().SERVER_CONFIG; }

struct Stream {
  std::string bytes;
  std::size_t packets = 0;

  void add(MessageRef message) {
    bytes += formats().encode(message, {});
    ++packets;
  }
};

Stream gapleRounds(int rounds) {
  Stream stream;
  while (rounds-- > 0) {
    stream.add(SatDown{.uid = 7, .userinfo = std::string(160, 'u')});
    stream.add(gaple::Start{.cards = std::vector<int>(7), .users = std::vector<gaple::Ante>(4)});
    for (int move = 0; move < 22; ++move) {
      stream.add(gaple::Turn{});
      stream.add(gaple::Played{});
    }
    stream.add(Chat{7, "Good game, everyone"});
    stream.add(gaple::Result{.users = std::vector<gaple::Outcome>(4)});
  }
  return stream;
}

// The worst case for a parser that goes over what it holds again with every chunk.
Stream onePacketOf(std::size_t bytes) {
  Stream stream;
  stream.add(Chat{7, std::string(bytes, 'x')});
  return stream;
}

// The best of several runs.
double secondsToRead(const Stream& stream, std::size_t chunkSize) {
  base::Seconds best = base::Seconds::max();
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    PacketParser parser({});
    std::size_t packets = 0;
    for (std::size_t at = 0; at < stream.bytes.size(); at += chunkSize) {
      auto result = parser.read(std::string_view(stream.bytes).substr(at, chunkSize), formats());
      benchmark::DoNotOptimize(result);
      packets += result.packets.size();
    }
    best = std::min<base::Seconds>(best, std::chrono::steady_clock::now() - start);
    if (packets != stream.packets) std::abort();
  }
  return best.count();
}

// The cost of a byte in the long stream over that in the short one: 1 is linear.
double growth(const Stream& shorter, const Stream& longer, std::size_t chunkSize) {
  return secondsToRead(longer, chunkSize) / longer.bytes.size() /
         (secondsToRead(shorter, chunkSize) / shorter.bytes.size());
}

}  // namespace

int main() {
  const Stream shorter = gapleRounds(500), longer = gapleRounds(4000);
  fmt::print("decode_rate {:.0f} packets/s\n", longer.packets / secondsToRead(longer, kLargeChunk));
  fmt::print("decode_growth_by_byte {:.2f} x\n", growth(shorter, longer, 1));
  fmt::print("decode_growth_by_64k {:.2f} x\n", growth(shorter, longer, kLargeChunk));
  fmt::print("decode_growth_of_one_packet {:.2f} x\n", growth(onePacketOf(256 << 10), onePacketOf(2 << 20), 1));
}
