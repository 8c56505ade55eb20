#pragma once

namespace protocol {
struct ServerMessage;
}

namespace app {

// Acts on the news that the game server relays from the web service: deliveries, red points, broadcasts, invitations.
void handleServerMessage(const protocol::ServerMessage& message);

}  // namespace app
