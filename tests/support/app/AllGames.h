#pragma once

namespace support {

class World;

// Has the servers list all ten games with their gold variants. A game that is not built in gets a record with only a
// lobby, and the server finds no table for it. Call it before signing in.
void offerAllGames(World& world);

}  // namespace support
