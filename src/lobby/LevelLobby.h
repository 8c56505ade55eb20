#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/RoomList.h"
#include "lobby/BaseLayer.h"
#include "lobby/LobbyOptions.h"

namespace room {
class SelfMiniInfoView;
}

namespace lobby {

// The lobby of every table game: its levels as tiles, a quick-start button and the player's own chips.
class LevelLobby : public BaseLayer {
 public:
  explicit LevelLobby(const LobbyOptions& options);

 private:
  void onEnter() override;
  void updatePlayer(app::events::LobbyUpdate mtype);
  void showRoomConfigList(const app::RoomList& list);
  std::size_t getQuickStartId() const;
  void quickStart();

  LobbyOptions options_;
  std::vector<app::RoomLevel> roomLists_;
  ui::Node& titleBg_;
  ui::UIButton& quickBtn_;
  room::SelfMiniInfoView& myInfoView_;
  ui::Ref<ui::Node> grid_;
};

// For a game's record: game.makeLobby = lobby::maker({.gameId = ..., .title = ...});
inline std::function<std::unique_ptr<engine::Node>()> maker(const LobbyOptions& options) {
  return [options] { return std::make_unique<LevelLobby>(options); };
}

}  // namespace lobby
