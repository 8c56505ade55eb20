#pragma once

#include <memory>

#include "room/RoomStyle.h"
#include "room/Types.h"

namespace room {

class RoomTaskPopup;
class RoomTasks;

// The treasure box that counts down to the online-time reward and springs open when there is something to claim. A tap
// on it ("room.box") opens the tasks.
class OnlineBox : public Node {
 public:
  explicit OnlineBox(RoomSkin skin = RoomSkin::common);

 private:
  Node& addLook(std::string_view name, std::string_view picture);
  void onEnter() override;
  void onSecond();
  void openTasks();

  RoomSkin skin_;
  std::shared_ptr<RoomTasks> tasks_;
  Node& closed_;
  Node& open_;
  Label& time_;
  Ref<RoomTaskPopup> roomTaskPop_;
};

}  // namespace room
