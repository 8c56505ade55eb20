#pragma once

#include "room/Types.h"
#include "ui/Panel.h"

namespace room {

// The strip at the top of a room that brings a friend request from someone at the table. Unanswered, it goes away.
class AddFriendPopup : public ui::Panel {
 public:
  AddFriendPopup(std::string_view name, int uid);

 private:
  void addAnswer(std::string_view name, Vec2 at, std::string_view picture, std::string_view textKey,
                 std::function<void()> answer);
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }
};

}  // namespace room
