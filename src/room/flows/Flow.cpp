#include "room/flows/Flow.h"

namespace room {

bool PacketRoutes::route(const protocol::Packet& packet) const {
  // A handler may end the table, and the queue that holds the packet with it.
  const protocol::Packet kept = packet;
  for (const auto& watcher : watchers_) watcher(kept);
  const auto found = handlers_.find(kept.type());
  if (found == handlers_.end()) return false;
  for (const Handler& handler : found->second) handler(kept);
  return true;
}

}  // namespace room
