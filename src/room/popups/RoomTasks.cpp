/*
 * Keeps the server's answers about the online-time reward and the tasks, and turns them into rows
 * on request. load fetches everything once, passSecond moves the countdown on between answers, and
 * claim updates the kept state before it tells the caller. Replies are tied to this object, while
 * a separate owner guards the caller's callback, so the data is still stored after a popup has
 * closed.
 */
#include "room/popups/RoomTasks.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "app/BaseScene.h"
#include "app/Events.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "core/TimeUtil.h"

namespace room {
namespace {

using base::Json;

RoomTask taskFrom(const Json& record) {
  return {.id = record["id"],
          .name = record["name"].asString(),
          .process = record["process"].asString(),
          .claimable = record["status"].asInt() != 0,
          .money = record["money"].asInt64(),
          .point = record["point"].asInt64()};
}

void storeTotals(const Json& info) {
  // A total that is missing or not positive leaves the player's money as it is; points are added
  // either way.
  if (const auto money = info["money"].asInt64(); money > 0) {
    qv().player.setMoney(money);
    app::notePaidDuringVisit(info["add_money"].asInt64());
    qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
  }
  qv().player.addReward({.points = app::Reward::from(info).points});
}

}  // namespace

void RoomTasks::load() {
  qv().web.call("Timebox-seconds").then(*this, [this](const Json& info) {
    // Without a number of seconds there is no online-time reward, and surplusTime_ stays unset,
    // which keeps its row out of rows.
    if (!info["seconds"].toInt()) return;
    setCountDown(info["seconds"]);
    nextCoin_ = info["next"].asInt64();
  });
  requestTaskNew();
  requestTasks({}, {});
}

void RoomTasks::requestTaskNew() {
  qv().web.call("Task-unclaimed").then(*this, [this](const Json& info) {
    hasUnclaimedTask_ = info["unclaimed"].asInt() > 0;
  });
}

void RoomTasks::requestTasks(const base::Owner& owner, std::function<void()> onArrived) {
  qv().web.call("Task-getAllTask").then(*this, [this, owner, onArrived = std::move(onArrived)](const Json& list) {
    if (!list.isArray()) return;
    tasks_.clear();
    for (const Json& record : list.items() | std::views::take(app::kMostRows)) tasks_.push_back(taskFrom(record));
    if (owner.alive()) onArrived();
  });
}

void RoomTasks::claim(const RoomTask& task, const base::Owner& owner, std::function<void(std::int64_t)> onGranted) {
  // A second claim made while one is pending is dropped without a callback. The flag is cleared in
  // settled.
  if (std::exchange(claiming_, true)) return;
  auto call = task.isOnlineTime ? qv().web.call("Timebox-reward") : qv().web.call("Task-reward", {{"tid", task.id}});
  call.withSpinner()
      .withTimeoutTip()
      .settled(*this, [this] { claiming_ = false; })
      .apply(storeTotals)
      .then(*this, [this, task, owner, onGranted = std::move(onGranted)](const Json& info) {
        if (task.isOnlineTime) {
          setCountDown(info["seconds"]);
          nextCoin_ = info["next"].asInt64(nextCoin_);
        } else {
          std::erase(tasks_, task);
          // A popup that is still open asks when it reloads.
          if (!owner.alive()) requestTaskNew();
        }
        // Reports 0 chips when the reply has no positive total, matching the case where
        // storeTotals leaves the money alone.
        if (owner.alive()) onGranted(info["money"].asInt64() > 0 ? info["add_money"].asInt64() : 0);
      });
}

void RoomTasks::setCountDown(const Json& seconds) {
  // A reply without a number keeps the old countdown; anything below -1 becomes -1.
  if (const auto left = seconds.toInt()) surplusTime_ = std::max(*left, -1);
}

void RoomTasks::passSecond() {
  // From 2 the count goes 1, 0, -1 and stops. The row can be claimed from 0, but hasRewardWaiting
  // counts the reward only from -1.
  if (surplusTime_ && *surplusTime_ >= 0) --*surplusTime_;
}

std::string RoomTasks::timeLeft() const { return poker::formatTime1(base::Seconds(surplusTime_.value_or(0))); }

std::vector<RoomTask> RoomTasks::rows() const {
  std::vector<RoomTask> rows;
  if (nextCoin_ > 0 && surplusTime_) {
    const bool ready = *surplusTime_ <= 0;
    rows.push_back({.name = poker::text("TASK", "FEE_COIN"),
                    .process = ready ? poker::text("TASK", "CAN_RECEIVE") : timeLeft(),
                    .claimable = ready,
                    .money = nextCoin_,
                    .isOnlineTime = true});
  }
  rows.insert(rows.end(), tasks_.begin(), tasks_.end());
  return rows;
}

}  // namespace room
