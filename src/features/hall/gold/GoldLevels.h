#pragma once

#include "app/RoomList.h"
#include "ui/Types.h"
#include "update/UpdateConfig.h"

namespace hall {

// The content of one tab of the gold lobby: a game's first three levels and how many are playing it. Its children are
// placed from its centre.
class GoldLevels : public ui::Node {
 public:
  explicit GoldLevels(const update::GoldLobbyTab& tab) : tab_(tab) {}

  // Replaces what it showed.
  void showRoomList(const app::RoomList& list);
  // Nothing until levels are shown.
  void postOnline();

 private:
  void setComingsoonGame();
  void addLevel(const app::RoomLevel& level, int number, float x);

  update::GoldLobbyTab tab_;
  std::string onlineCount_;
  ui::Ref<ui::Label> onlineText_;
};

}  // namespace hall
