#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Substitution.h"

namespace protocol {

// Total length (4 bytes), "LW", command (4 bytes), check byte.
inline constexpr std::size_t HEAD_LEN = 11;
// No packet of any table comes near it; a header that announces more has lost its place or lies, and the
// connection is dropped rather than the bytes held.
inline constexpr std::size_t MAX_FRAME_LEN = 4 << 20;

// A packet as it travels: its command and its body, still substituted.
struct Frame {
  int cmd = 0;
  std::string body;
};

// The bytes of a whole packet.
std::string buildFrame(int cmd, std::string_view plainBody, const Substitution& substitution);

// Cuts a byte stream into frames, wherever its chunks end. It holds only bytes that have arrived.
class FrameCutter {
 public:
  // The frames that the chunk completes. Nothing from a bad header on, until reset: the stream has lost its place.
  std::optional<std::vector<Frame>> cut(std::string_view chunk);
  void reset();

 private:
  std::string held_;
  bool broken_ = false;
};

}  // namespace protocol
