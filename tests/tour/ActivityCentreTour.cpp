#include "app/Routes.h"
#include "app/Services.h"
#include "support/app/Tour.h"

namespace {

using base::Json;

class ActivityCentreTour : public support::Tour {
 protected:
  ActivityCentreTour() {
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }
};

// Every tab of the sandbox's centre, in their order: each kind of page once, and the gift code.
TEST_P(ActivityCentreTour, EveryPage) {
  player.tap("hall.activityNews");
  player.waitFor("activity.background");
  player.wait(1s);
  shoot("centre_news");
  const std::vector<engine::Node*> tabs = player.all("activity.tabButton");
  for (std::size_t tab = 1; tab < tabs.size(); ++tab) {
    player.tap(*player.all("activity.tabButton")[tab]);
    player.wait(1.5s);
    shoot("centre_tab_" + std::to_string(tab + 1));
  }
}

TOUR_EVERY_MARKET(ActivityCentreTour);

}  // namespace
