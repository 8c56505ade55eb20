#pragma once

#include <array>
#include <string>
#include <string_view>

#include "games/dummy/Results.h"
#include "games/dummy/popups/Popups.h"
#include "room/Types.h"

// What the result and the score detail draw alike: a tile for every seat, at the place of its view.
namespace dummy::tiles {

using room::Node;
using room::Vec2;

inline constexpr int kNoPlayer = 4;  // the picture of a seat without a player

// The picture of a view's tile, from a pattern with %s for the view; gold rooms have their own.
std::string pictureOf(std::string_view pattern, int view);
std::string_view rankPicture(int rank);

// The seat's player as the table knew them; a stranger's name is empty.
app::UserInfo playerOf(const GameEnd& end, int uid);

// Calls one of the two for each view, so that every seat has exactly one tile.
template <class Filled, class Empty>
void forEachView(const ResultTiles& lines, Filled filled, Empty empty) {
  for (int view = 0; view < static_cast<int>(lines.size()); ++view) {
    if (const auto& line = lines[static_cast<std::size_t>(view)]) {
      filled(view, *line);
    } else {
      empty(view);
    }
  }
}

// The words of a seat without a player, at the tile's centre.
void addNoPlayer(Node& tile, Vec2 offset = {});

}  // namespace dummy::tiles
