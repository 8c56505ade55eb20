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

  // Tab by tab, so that the list keeps the next one in view.
  void walkTo(std::size_t tab) {
    for (std::size_t next = 1; next <= tab; ++next) {
      player.tap(*player.all("activity.tabButton").at(next));
      player.wait(0.5s);
    }
    player.wait(1s);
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

TEST_P(ActivityCentreTour, HelpRulesRankingAndAClaim) {
  player.tap("hall.activityNews");
  player.waitFor("activity.help");
  player.tap("activity.help");
  player.waitFor("help.text");
  player.wait(1s);
  shoot("centre_help");
  player.pressBack();

  walkTo(3);
  player.tap("activity.rules");
  player.waitFor("rule.text");
  player.wait(1s);
  shoot("centre_rules");
  player.pressBack();

  player.tap(*player.all("activity.tabButton").at(4));
  player.tap(*player.all("activity.tabButton").at(5));
  player.tap("winners.claim");
  player.waitFor("reward.ok");
  player.wait(1s);
  shoot("centre_claim_reward");
  player.tap("reward.ok");
  player.wait(1s);
  shoot("centre_claimed");

  // The own line of the gold ranking, after gold rounds.
  for (const auto& listener : server.tables.roundListeners) listener(account(), sandbox::kGoldGames + 700, 125'000);
  for (std::size_t tab = 6; tab <= 9; ++tab) {
    player.tap(*player.all("activity.tabButton").at(tab));
    player.wait(0.5s);
  }
  player.waitFor("activity.help");
  player.wait(1s);
  shoot("centre_gold_rank");
  player.tap("activity.help");
  player.waitFor("RankingPanel");
  player.wait(1s);
  shoot("centre_ranking");
}

// The special prize's phone top-up: its form and the confirmation.
TEST_P(ActivityCentreTour, ThePrizeForm) {
  player.tap("hall.activityNews");
  player.waitFor("activity.tabButton");
  walkTo(1);
  player.tap("activity.button");
  player.waitFor("phone.number");
  player.type("phone.number", "0812345678");
  player.type("phone.repeated", "0812345678");
  if (player.sees("phone.operator.1")) player.tap("phone.operator.1");  // only the Thai market names operators
  player.wait(0.8s);
  shoot("centre_prize_form");
  player.tap("phone.ok");
  player.wait(0.8s);
  shoot("centre_prize_confirmation");
}

TOUR_EVERY_MARKET(ActivityCentreTour);

}  // namespace
