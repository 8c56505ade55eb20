/*
 * Shoots the sign-in calendar, the prize wheel, the task list and the video offer in every market.
 * The pages are opened by route or from the hall, and replies that must have fixed content are put
 * in the server's fault table before the page that asks for them opens. A test then waits for a
 * named node, lets the animation settle and shoots.
 */
#include "app/Routes.h"
#include "app/Services.h"
#include "base/Text.h"
#include "support/app/Tour.h"

namespace {

using base::Json;

class ActivitiesTour : public support::Tour {
 protected:
  ActivitiesTour() {
    // An empty pop list keeps login popups from covering the hall, so it has to be set before the
    // sign-in.
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

  // calendar(3) marks three of the six entries as taken, which leaves the fourth, worth 4000, as
  // the next to claim.
  static Json calendar(int claimed) {
    Json config = Json::array();
    for (const int money : {1000, 2000, 0, 4000, 5000, 0}) config.push({{"money", money}});
    return {{"reward_info", {{"num", claimed}}}, {"config", config}};
  }
};

TEST_P(ActivitiesTour, SignIn) {
  qv().routes.openSignIn(calendar(3), {});
  player.waitFor("sign.claim");
  player.wait(1.5s);
  shoot("activities_sign");
  player.tap("sign.claim");
  player.waitFor("reward.ok");
  player.wait(1s);
  shoot("activities_sign_reward");
}

TEST_P(ActivitiesTour, Wheel) {
  // The outcome is fixed before the spin: prize 6 adds 10'000 and reports a balance of 60'000,
  // whatever the account holds.
  server.web.faults["Activity-playTurntable"].reply =
      sandbox::Reply(Json{{"id", 6}, {"addMoney", 10'000}, {"money", 60'000}, {"addPoint", 0}, {"point", 0}});
  server.web.faults["Activity-turntableConfig"].info = {{"nextAim", 3}};
  qv().routes.openWheel({});
  player.waitUntil([this] { return player.canTap("wheel.spin"); });
  player.wait(1s);
  shoot("activities_wheel");
  player.tap("wheel.spin");
  player.wait(3s);
  shoot("activities_wheel_spinning");
  player.waitFor("wheel.highlight");
  player.wait(0.5s);
  shoot("activities_wheel_stopped");
  player.waitFor("prize.picture");
  player.wait(1s);
  shoot("activities_wheel_prize");
  player.tap("prize.ok");
  player.wait(1s);
  shoot("activities_wheel_goal");
}

TEST_P(ActivitiesTour, Tasks) {
  Json tasks = Json::array();
  for (const auto& [process, status, point, to] : {std::tuple{"1/1", 1, 0, "room"},
                                                   {"3/5", 0, 0, "room"},
                                                   {"2/9", 0, 20, "shop"},
                                                   {"0/3", 0, 0, "nowhere"},
                                                   {"5/5", 1, 0, "room"}}) {
    // The size is read before the push, so both the ids and the numbers in the names run from 1 to
    // 5.
    tasks.push({{"id", tasks.size() + 1},
                {"name", base::fill(poker::text("TASK", "GOTO") + " %s", tasks.size() + 1)},
                {"process", process},
                {"status", status},
                {"money", 2'000},
                {"point", point},
                {"jump", {{"to", to}}}});
  }
  server.web.faults["Task-getAllTask"].reply = sandbox::Reply(tasks);
  player.tap("hall.tasks");
  player.waitFor("tasks.row");
  player.wait(1s);
  shoot("activities_tasks");
  // The open list keeps its rows; only closing and reopening it fetches the empty reply.
  server.web.faults["Task-getAllTask"].reply = sandbox::Reply(Json::array());
  player.closePopups();
  player.tap("hall.tasks");
  player.waitFor("tasks.none");
  player.wait(1s);
  shoot("activities_tasks_none");
}

TEST_P(ActivitiesTour, VideoOffer) {
  qv().routes.openVideoOffer();
  player.waitFor("video.watch");
  player.wait(0.5s);
  shoot("activities_video");
  // With 45 seconds still to run, the reopened offer shows a wait in place of the watch button.
  server.web.faults["Activity-watchAdsVideo"].reply =
      sandbox::Reply(Json{{"seconds", 45}, {"todayCanReward", 4}, {"money", 1'000}});
  player.closePopups();
  qv().routes.openVideoOffer();
  player.waitFor("video.wait");
  player.wait(0.5s);
  shoot("activities_video_wait");
}

TOUR_EVERY_MARKET(ActivitiesTour);

}  // namespace
