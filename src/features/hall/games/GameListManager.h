#pragma once

#include <optional>
#include <vector>

#include "features/hall/games/GameTile.h"
#include "features/hall/games/QuickStart.h"

namespace hall {

// The middle of the hall: the game tiles. It also starts the games that other screens send the player to.
class GameListManager : public ui::Node {
 public:
  explicit GameListManager(LobbyOpener enterLobby);

  void showGuideAnimation();
  void playItemInAnim();

 private:
  void showHallConfig();
  void showOtherGameItems();
  void onHallItemRoomClicked(int gameId);
  void onHallConfigClicked(int gameId);
  void eventToEnterRoom(std::optional<int> roomId);

  LobbyOpener enterLobby_;
  std::vector<int> m_hallConfigs_;  // game ids, the big tile's first
  TileActions actions_;
  ui::Node& tiles_;
  ui::Ref<ui::Node> guide_;
};

}  // namespace hall
