#pragma once

#include <functional>

#include "room/RoomStyle.h"
#include "room/Types.h"

namespace room {

struct RoomTask;

// One task with its progress and its reward. While it is claimable it has a "task.claim" to tap.
class TaskRow : public Node {
 public:
  static constexpr Size kSize{400, 88};

  TaskRow(RoomSkin skin, const RoomTask& task, std::function<void()> onClaim);

 private:
  void drawCommon(const RoomTask& task, std::function<void()> onClaim);
  void drawDummy(const RoomTask& task, std::function<void()> onClaim);
  void addName(const RoomTask& task, float fontSize, Color color);
  void addProgress(const std::string& process);
};

}  // namespace room
