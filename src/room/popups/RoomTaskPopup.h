#pragma once

#include <memory>

#include "room/RoomStyle.h"
#include "room/Types.h"
#include "room/popups/RoomTasks.h"
#include "ui/CornerPopup.h"

namespace ui {
class UIListView;
}

namespace room {

// Lists the online-time reward and the player's tasks in the room's bottom right corner, and claims those that are due.
class RoomTaskPopup : public ui::CornerPopup {
 public:
  RoomTaskPopup(RoomSkin skin, std::shared_ptr<RoomTasks> tasks);

  // Has the online-time row follow the countdown.
  void updateCountProcess();

 private:
  void onShowPopUp() override;
  void reload();
  void updateTaskItem();
  void drawRow(std::size_t index);
  void claim(const RoomTask& task);
  void announce(std::int64_t chips) const;

  RoomSkin skin_;
  std::shared_ptr<RoomTasks> tasks_;
  std::vector<RoomTask> taskList_;
  ui::UIListView& list_;
  Label& emptyNote_;
};

}  // namespace room
