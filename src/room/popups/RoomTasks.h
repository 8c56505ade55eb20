#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Lifetime.h"

namespace room {

// A row of the room's task list.
struct RoomTask {
  base::Json id;  // goes back as it came
  std::string name, process;
  bool claimable = false;
  std::int64_t money = 0, point = 0;
  bool isOnlineTime = false;

  bool operator==(const RoomTask&) const = default;
};

// What the server has said of the online-time reward and the player's tasks, for the time box and its popup.
class RoomTasks : public base::Lifetime {
 public:
  void load();
  void requestTaskNew();
  void requestTasks(const base::Owner& owner, std::function<void()> onArrived);
  // One at a time. The callback gets the chips paid, and runs only when the claim was granted.
  void claim(const RoomTask& task, const base::Owner& owner, std::function<void(std::int64_t)> onGranted);
  void passSecond();

  // The online-time reward, if there is one, comes first.
  std::vector<RoomTask> rows() const;
  std::string timeLeft() const;
  bool hasRewardWaiting() const { return hasUnclaimedTask_ || surplusTime_.value_or(0) < 0; }

 private:
  void setCountDown(const base::Json& seconds);

  std::optional<int> surplusTime_;  // ends at -1, a second after the reward is ready
  std::int64_t nextCoin_ = 0;
  std::vector<RoomTask> tasks_;
  bool hasUnclaimedTask_ = false, claiming_ = false;
};

}  // namespace room
