#include "room/PacketPump.h"

#include <algorithm>

#include "protocol/messages/Room.h"

namespace room {

PacketPump::PacketPump(int roundEnd, std::vector<int> alsoKept, bool keepsLastRoundEnd)
    : roundEnd_(roundEnd), alsoKept_(std::move(alsoKept)), keepsLastRoundEnd_(keepsLastRoundEnd) {}

std::optional<protocol::Packet> PacketPump::tick() {
  if (packetCache_.size() > 1) {
    catchUp();
    if (packetCache_.empty() || ++frameNo_ <= PACKET_PROC_FRAME_INTERVAL) return std::nullopt;
  }
  if (packetCache_.empty()) return std::nullopt;
  frameNo_ = 1;
  protocol::Packet oldest = std::move(packetCache_.front());
  packetCache_.pop_front();
  return oldest;
}

void PacketPump::catchUp() {
  if (std::ranges::count(packetCache_, roundEnd_, &protocol::Packet::cmd) < 2) return;
  auto skippedEnd =
      std::ranges::find(packetCache_.rbegin(), packetCache_.rend(), roundEnd_, &protocol::Packet::cmd).base();
  if (keepsLastRoundEnd_) --skippedEnd;
  const auto keptEnd =
      std::remove_if(packetCache_.begin(), skippedEnd, [this](const auto& packet) { return !survivesSkip(packet); });
  packetCache_.erase(keptEnd, skippedEnd);
}

// No later round repeats who is at the table, or whether the player still is.
bool PacketPump::survivesSkip(const protocol::Packet& packet) const {
  using namespace protocol;
  return packet.is<SatDown, StoodUp, PlayerLeft, SitReply, SelfStood, ExitReply, ChangeTableReply, ServerStop>() ||
         packet.cmd == SVR_DICE_LOGIN_ROOM || std::ranges::find(alsoKept_, packet.cmd) != alsoKept_.end();
}

}  // namespace room
