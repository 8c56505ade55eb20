#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "protocol/Packet.h"

namespace room {

// Paces a table's packets so that their animations do not all start in one frame, and skips the rounds that finished
// while the player was away.
class PacketPump {
 public:
  static constexpr int PACKET_PROC_FRAME_INTERVAL = 2;

  // `alsoKept` are the game's own commands that must survive a skip, beside those that every table keeps. A table
  // whose round end is its only word that the round is over keeps the last one.
  explicit PacketPump(int roundEnd, std::vector<int> alsoKept = {}, bool keepsLastRoundEnd = false);

  void push(protocol::Packet packet) { packetCache_.push_back(std::move(packet)); }
  void clear() { packetCache_.clear(); }
  bool hasBacklog() const { return !packetCache_.empty(); }
  // The packet to handle on this tick: a lone one at once, a backlog's on every second tick.
  std::optional<protocol::Packet> tick();

 private:
  void catchUp();
  bool survivesSkip(const protocol::Packet& packet) const;

  int roundEnd_;
  std::vector<int> alsoKept_;
  bool keepsLastRoundEnd_;
  std::deque<protocol::Packet> packetCache_;
  int frameNo_ = 1;
};

}  // namespace room
