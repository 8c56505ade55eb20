#pragma once

#include <functional>
#include <span>

#include "app/RoomList.h"
#include "lobby/LobbyOptions.h"
#include "ui/Types.h"

namespace lobby {

// A lobby's tiles, one for each level, with a light on the one that quick start takes. They fade in as they are
// made, and scroll when there are more than two rows.
class LevelGrid : public ui::Node {
 public:
  using OnChosen = std::function<void(const app::RoomLevel&)>;

  LevelGrid(const LobbyOptions& options, std::span<const app::RoomLevel> levels, std::size_t quickStart,
            const OnChosen& onChosen);

 private:
  ui::Node& addBoard(int rows, float rowPitch);
};

}  // namespace lobby
