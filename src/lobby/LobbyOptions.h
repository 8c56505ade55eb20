#pragma once

#include <string_view>

#include "app/Events.h"

namespace lobby {

enum class TileArt { dominoes, poker, dice };
enum class Columns { three = 3, four = 4 };

// All that sets one game's level list apart from another's.
struct LobbyOptions {
  int gameId = 0;          // its record in the game catalogue names the place and the stake
  std::string_view title;  // a picture
  TileArt art = TileArt::poker;
  Columns columns = Columns::three;
  poker::Event<app::events::LobbyUpdate> updateEvent = app::events::TEXAS_LOBBY_UPDATE;
  // What it does on entry.
  bool refreshesUser = true, reconnects = true;
};

}  // namespace lobby
