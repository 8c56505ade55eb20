/*
 * Takes the room's reward box through its countdown, its task list and the claims made there, with
 * the web replies scripted for each command. The box asks for the seconds left and counts them
 * down; a tap opens the list, and a successful claim sets the player's balance from the reply. A
 * reply must therefore be scripted before the step that requests it. Other tests cover what a
 * claim must not do: count as a win, pay on a bad reply or be sent twice.
 */
#include "room/popups/OnlineBox.h"

#include "app/BaseScene.h"
#include "app/Routes.h"
#include "app/SignedIn.h"
#include "engine/Scene.h"
#include "ui/ProgressBar.h"

namespace room {
namespace {

using base::Json;

class OnlineBoxTest : public app::SignedIn {
 protected:
  // Starts from the account's own 5000 chips, so that a balance of 5500 shows a paid claim.
  OnlineBoxTest() { qv().player.setMoney(account().money); }

  // A second answer for the same command replaces the first.
  void answer(const std::string& command, Json info) { server.web.faults[command] = {.reply = std::move(info)}; }
  OnlineBox& addBox(RoomSkin skin = RoomSkin::common) {
    return qv().director.runningScene()->add<OnlineBox>({.at = {100, 600}}, skin);
  }
  void openTasks() {
    player.tap("room.box");
    player.wait(0.4s);
  }
  static Json task(const char* process, int status = 0) {
    return {{"id", 1}, {"name", "Play"}, {"process", process}, {"status", status}, {"money", 500}};
  }
};

TEST_F(OnlineBoxTest, OpensASecondAfterItsCountdownOrForAFinishedTask) {
  // The seconds come as text here and as a number in the other tests; both forms have to be read.
  answer("Timebox-seconds", {{"seconds", "3"}, {"next", 500}});
  OnlineBox& box = addBox();
  player.wait(0.3s);
  for (const char* time : {"00:02", "00:01", "00:00"}) {
    player.wait(1s);
    EXPECT_EQ(player.reads("box.time"), time);
  }
  // The box opens one second after 00:00 is shown, not together with it.
  player.wait(1s);
  EXPECT_TRUE(player.sees("box.open"));
  box.removeFromParent();

  // So long a countdown cannot open the box during the test, which leaves the unclaimed tasks as
  // the only cause.
  answer("Timebox-seconds", {{"seconds", 3700}});
  addBox();
  player.wait(0.3s);
  for (const int unclaimed : {2, 0}) {
    answer("Task-unclaimed", {{"unclaimed", unclaimed}});
    // The event makes the box ask again: two unclaimed tasks open it and none closes it.
    qv().bus.pushEvent(app::events::EVT_UPDATE_TASK_NEW);
    player.wait(1s);
    EXPECT_EQ(player.sees("box.open"), unclaimed > 0);
  }
  // Two seconds of 3700 have passed. The 3698 left are 1 hour, 1 minute and 38 seconds, and the
  // text shows only the minutes and seconds.
  EXPECT_EQ(player.reads("box.time"), "01:38");
}

TEST_F(OnlineBoxTest, ItsTimerEndsWithIt) {
  // Lets the timers of the start-up settle, so that the count taken next is a steady one.
  player.wait(2s);
  const auto timers = qv().scheduler.liveCount();
  OnlineBox& box = addBox();
  player.wait(1s);
  box.removeFromParent();
  phone.step();
  EXPECT_EQ(qv().scheduler.liveCount(), timers);
}

TEST_F(OnlineBoxTest, TheTimeRewardTurnsClaimableInAnOpenPopupEvenWithoutTasks) {
  answer("Task-getAllTask", Json::array());
  answer("Timebox-seconds", {{"seconds", 3}, {"next", 500}});
  answer("Timebox-reward", {{"seconds", 300}, {"next", 1000}, {"add_money", 500}, {"money", 5500}});
  addBox(RoomSkin::dummy);
  openTasks();
  EXPECT_FALSE(player.sees("task.claim"));

  // The button was absent a moment ago, so this tap succeeds only once the countdown ends with the
  // popup already open.
  player.tap("task.claim");
  player.waitFor("reward.money");
  EXPECT_EQ(player.reads("reward.money"), "+500");
  EXPECT_EQ(qv().player.getMoney(), 5500);
  // The claim starts the next wait, of 300 seconds, so the button goes and the next reward of
  // 1,000 is announced.
  EXPECT_FALSE(player.sees("task.claim"));
  EXPECT_TRUE(player.seesText("1,000 chips"));
}

// The room pays the reward, not its table: a visit that gained no more than it is no winning one.
TEST_F(OnlineBoxTest, TheTimeRewardIsNoWinOfTheVisit) {
  std::vector<std::int64_t> offered;
  qv().routes.openGameShare.set([&](std::int64_t winMoney) { offered.push_back(winMoney); });
  qv().consts.gameShareTimes = 1;
  qv().consts.isShowGradeWin = false;
  qv().consts.hasEnterRoom = true;
  // The visit is measured from this balance. It ends at 5'600, of which 500 is the reward, so the
  // win offered for sharing is 5'600 - 5'000 - 500 = 100.
  qv().player.setMoney(qv().consts.preToRoom = 5'000);
  answer("Task-getAllTask", Json::array());
  answer("Timebox-seconds", {{"seconds", 3}, {"next", 500}});
  answer("Timebox-reward", {{"seconds", 300}, {"next", 1000}, {"add_money", 500}, {"money", 5'600}});
  addBox();
  openTasks();
  player.tap("task.claim");
  player.waitUntil([] { return qv().player.getMoney() == 5'600; });

  static_cast<app::BaseScene*>(qv().director.runningScene())->outRoomLogic();
  EXPECT_THAT(offered, testing::ElementsAre(100));
}

TEST_F(OnlineBoxTest, OnlyAOneDigitCountGetsABar) {
  answer("Timebox-seconds", {{"seconds", 300}, {"next", 0}});
  // Only 3/10 and 2/0 get a bar, at 0.3 and 0; the zero total must not be divided by. The count 10
  // has two digits and x is no number, so those rows appear without a bar.
  answer("Task-getAllTask", Json::array({task("3/10"), task("10/20"), task("2/0"), task("1/x")}));
  addBox();
  openTasks();
  std::vector<double> bars;
  for (const auto* bar : player.all<ui::ProgressBar>()) bars.push_back(bar->value());
  EXPECT_EQ(bars, (std::vector{0.3, 0.0}));
  EXPECT_EQ(player.all("tasks.row").size(), 4u);
}

TEST_F(OnlineBoxTest, ABadReplyToAClaimChangesNothingAndLeavesNoSpinner) {
  answer("Task-getAllTask", Json::array({task("1/1", 1)}));
  addBox();
  openTasks();
  const sandbox::WebFault faults[] = {
      {.reply = sandbox::Reply::refusal(1)},
      {.reply = Json{{"money", "lots"}, {"add_money", 500}}},
      {.reply = Json{{"money", -1}}},
      {.reply = Json(7)},
      {.body = "<html>"},
      {.status = 500},
      {.error = 28},
  };
  for (const auto& fault : faults) {
    server.web.faults["Task-reward"] = fault;
    player.tap("task.claim");
    player.wait(0.5s);
    EXPECT_EQ(qv().player.getMoney(), 5000);
    EXPECT_FALSE(qv().loading.isVisible());
  }
  // Every tap sent a request, so a failed claim leaves the button usable for the next try.
  EXPECT_EQ(server.web.calls("Task-reward").size(), std::size(faults));
  // Of all these failures only the one with the transport error gives a tip.
  EXPECT_EQ(player.tips(), std::vector{poker::text("HTTP", "TIMEOUT")});
}

TEST_F(OnlineBoxTest, ASlowClaimIsSentOnceAndPaysAfterThePopupHasClosed) {
  answer("Task-getAllTask", Json::array({task("1/1", 1)}));
  // The reply takes two seconds, so the second tap and the closing of the popup both come before
  // it.
  server.web.faults["Task-reward"] = {.reply = Json{{"money", 5500}, {"add_money", 500}}, .delay = 2s};
  addBox();
  openTasks();
  player.doubleTap("task.claim", 0.3s);
  player.tapAt({400, 400});
  player.wait(2s);
  EXPECT_EQ(server.web.calls("Task-reward").size(), 1u);
  EXPECT_EQ(qv().player.getMoney(), 5500);
}

}  // namespace
}  // namespace room
