/*
 * Frames outgoing packets and cuts the incoming byte stream back into them. Header::fields()
 * serves both directions, and the head travels unsubstituted. Bodies leave buildFrame()
 * substituted and leave cut() still so, for the caller to decode. A FrameCutter carries unfinished
 * bytes between chunks, so each stream needs its own, fed in order.
 */
#include "protocol/Frame.h"

#include "protocol/BodyReader.h"
#include "protocol/BodyWriter.h"

namespace protocol {
namespace {

constexpr int kMagic = 'L' << 8 | 'W';

struct Header {
  int totalLength = 0, magic = kMagic, cmd = 0, checkByte = 0;

  // The widths add up to HEAD_LEN: 4 + 2 + 4 + 1 = 11.
  void fields(auto& io) { io("length", totalLength)("magic", magic, USHORT)("cmd", cmd)("check", checkByte, UBYTE); }
  // Receivers do not test the check byte.
  bool valid() const {
    // The lower bound keeps the body length in cut() from wrapping below zero; exactly 11 is a
    // packet with an empty body.
    return magic == kMagic && totalLength >= static_cast<int>(HEAD_LEN) &&
           totalLength <= static_cast<int>(MAX_FRAME_LEN);
  }
};

Header readHeader(std::string_view bytes) {
  static const Substitution kPlain;
  Header header;
  BodyReader reader(bytes, kPlain);
  header.fields(reader);
  return header;
}

// What brings the sum of the plain body to a multiple of 256.
int cbCode(std::string_view plainBody) {
  // Unsigned arithmetic wraps: bytes 1 and 2 give 253, and 1 + 2 + 253 = 256.
  std::uint8_t code = 0;
  for (const char byte : plainBody) code -= byte;
  return code;
}

}  // namespace

std::string buildFrame(int cmd, std::string_view plainBody, const Substitution& substitution) {
  Header header{
      .totalLength = static_cast<int>(HEAD_LEN + plainBody.size()), .cmd = cmd, .checkByte = cbCode(plainBody)};
  BodyWriter writer;
  header.fields(writer);
  std::string bytes = writer.take();
  for (const char byte : plainBody) bytes += static_cast<char>(substitution.SocketJiami(byte));
  return bytes;
}

std::optional<std::vector<Frame>> FrameCutter::cut(std::string_view chunk) {
  if (broken_) return std::nullopt;
  held_ += chunk;
  std::vector<Frame> frames;
  // A view into held_, which must therefore stay unchanged until the loop is done.
  std::string_view rest = held_;
  while (rest.size() >= HEAD_LEN) {
    const Header header = readHeader(rest);
    broken_ = !header.valid();
    if (broken_) return std::nullopt;
    const std::size_t length = header.totalLength;
    if (rest.size() < length) break;
    frames.push_back({header.cmd, std::string(rest.substr(HEAD_LEN, length - HEAD_LEN))});
    rest.remove_prefix(length);
  }
  held_.erase(0, held_.size() - rest.size());
  return frames;
}

void FrameCutter::reset() { *this = {}; }

}  // namespace protocol
