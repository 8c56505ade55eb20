#include "protocol/BodyReader.h"
#include "protocol/FieldEditor.h"
#include "protocol/PacketParser.h"
#include "protocol/Tables.h"
#include "tests/fuzz/Fuzzer.h"

// An input is one byte each for the table, the switches and the size of the chunks, and then the stream.
namespace fuzz {
namespace {

using namespace protocol;

constexpr const CommandTable& (*kTables[])() = {
    SOCKET_PROTOCOL,         HALL_SOCKET_PROTOCOL,  YXX_SOCKET_PROTOCOL,     GAPLE_SOCKET_PROTOCOL,
    KING_SOCKET_PROTOCOL,    TEXAS_SOCKET_PROTOCOL, QIUQIU_SOCKET_PROTOCOL,  SANGONG_SOCKET_PROTOCOL,
    POKDENG_SOCKET_PROTOCOL, DUMMY_SOCKET_PROTOCOL, HUNDRED_SOCKET_PROTOCOL,
};
constexpr int kFromClient = 1, kAddHeaders = 2;

const Substitution kPlain;

std::size_t takeByte(std::string_view& input) {
  if (input.empty()) return 0;
  const auto byte = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  return byte;
}

std::string_view take(std::string_view& input, std::size_t most) {
  const std::string_view bytes = input.substr(0, most);
  input.remove_prefix(bytes.size());
  return bytes;
}

void requireStable(const Format& format, std::string_view body) {
  FieldEditor unchanged;
  BodyReader reader(body, kPlain);
  const std::string written = format.rewrite(reader, unchanged);
  BodyReader again(written, kPlain);
  require(format.rewrite(again, unchanged) == written && again.ok(), "what is written reads back the same");
}

// A changed byte seldom leaves a header true to its body, so these streams get their headers here. Each of their
// packets is a byte for the format, a byte for half the length, and the body.
std::string withHeaders(std::string_view input, const Formats& formats) {
  std::string stream;
  while (!input.empty()) {
    const Format& format = formats.entries()[takeByte(input) % formats.entries().size()];
    const std::string_view body = take(input, 2 * takeByte(input));
    requireStable(format, body);
    stream += buildFrame(format.cmd, body, kPlain);
  }
  return stream;
}

struct Reading {
  bool ok = true;
  std::vector<std::string> packets;
  std::vector<int> dropped;

  bool operator==(const Reading&) const = default;
};

Reading read(std::string_view stream, std::size_t chunkSize, const Formats& formats) {
  PacketParser parser(kPlain);
  Reading reading;
  while (!stream.empty()) {
    const auto result = parser.read(take(stream, chunkSize), formats);
    require(reading.ok || !result.ok, "a stream that has lost its place stays broken");
    reading.ok = result.ok;
    for (const Packet& packet : result.packets) reading.packets.push_back(formats.describe(packet));
    reading.dropped.insert(reading.dropped.end(), result.dropped.begin(), result.dropped.end());
  }
  return reading;
}

}  // namespace

void tryInput(std::string_view input) {
  const CommandTable& table = kTables[takeByte(input) % std::size(kTables)]();
  const std::size_t switches = takeByte(input), chunkSize = 1 + takeByte(input);
  const Formats& formats = switches & kFromClient ? table.CONFIG : table.SERVER_CONFIG;
  const std::string stream = switches & kAddHeaders ? withHeaders(input, formats) : std::string(input);

  const Reading whole = read(stream, stream.size(), formats), inChunks = read(stream, chunkSize, formats);
  require(whole.ok || !(switches & kAddHeaders), "no body breaks the stream");
  require(whole.ok ? whole == inChunks : !inChunks.ok, "where the chunks end makes no difference");
}

}  // namespace fuzz
