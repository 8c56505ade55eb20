/*
 * Cuts a chunk into frames and decodes each with the formats passed for that call; a body that
 * fails costs only its own packet.
 */
#include "protocol/PacketParser.h"

namespace protocol {

PacketParser::Result PacketParser::read(std::string_view chunk, const Formats& formats) {
  const auto frames = cutter_.cut(chunk);
  if (!frames) return {.ok = false};
  Result result;
  for (const Frame& frame : *frames) {
    if (auto packet = formats.decode(frame, substitution_)) {
      result.packets.push_back(std::move(*packet));
    } else {
      result.dropped.push_back(frame.cmd);
    }
  }
  return result;
}

}  // namespace protocol
