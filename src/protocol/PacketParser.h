#pragma once

#include "protocol/CommandTable.h"

namespace protocol {

// Turns the chunks of one connection into packets.
class PacketParser {
 public:
  struct Result {
    // False from a bad header on, until reset; the chunk's packets are then not given.
    bool ok = true;
    std::vector<Packet> packets;
    std::vector<int> dropped;  // the commands of bodies that were short or had no format
  };

  explicit PacketParser(const Substitution& substitution) : substitution_(substitution) {}

  Result read(std::string_view chunk, const Formats& formats);
  void reset() { cutter_.reset(); }

 private:
  Substitution substitution_;
  FrameCutter cutter_;
};

}  // namespace protocol
