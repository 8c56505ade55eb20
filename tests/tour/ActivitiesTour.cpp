#include "app/Routes.h"
#include "app/Services.h"
#include "support/app/Tour.h"

namespace {

using base::Json;

class ActivitiesTour : public support::Tour {
 protected:
  ActivitiesTour() {
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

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
  player.waitFor("reward.ok");
  player.wait(1s);
  shoot("activities_wheel_prize");
}

TOUR_EVERY_MARKET(ActivitiesTour);

}  // namespace
