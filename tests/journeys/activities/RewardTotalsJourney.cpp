/*
 * Claims a sign-in, a task and a wheel reward through the app's own screens, with replies that
 * name the gain but leave out the new totals, and checks that money and points stay put. Each row
 * of the table pairs a web command and its reply with the taps that send it and the node that
 * marks its celebration. The starting balances are read once, before the loop, so a row that moved
 * them would make the later rows fail too.
 */
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "support/app/Journey.h"

namespace {

using base::Json;
using sandbox::Reply;

class RewardTotalsJourney : public support::Journey {
 protected:
  RewardTotalsJourney() : Journey({.market = "en"}) {
    // The popups shown after signing in are queued from this list, so an empty one leaves the hall
    // clear for the popups the test opens.
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }
};

// A grant whose reply names what was won but not the new totals leaves the balances as they were.
TEST_F(RewardTotalsJourney, AGrantWithoutTheNewTotalsKeepsTheBalances) {
  const Json signIn{{"reward_info", {{"num", 0}}}, {"config", Json::array({{{"money", 1'000}}})}};
  server.web.faults["Task-getAllTask"].reply = Reply(Json::array(
      {{{"id", 1}, {"name", "Task"}, {"process", "1/1"}, {"status", 1}, {"money", 500}, {"jump", {{"to", "room"}}}}}));
  const struct {
    const char* command;
    Json info;
    std::function<void()> claim;
    const char* celebration;
  } cases[] = {
      {"Sign-reward",
       {{"add_money", 1'000}, {"addPoint", 3}},
       [&] {
         qv().routes.openSignIn(signIn, {});
         player.tap("sign.claim");
       },
       "reward.ok"},
      {"Task-reward",
       {{"add_money", 500}, {"addPoint", 3}},
       [&] {
         qv().routes.openTasks({});
         player.tap("tasks.finish");
       },
       "reward.ok"},
      {"Activity-playTurntable",
       {{"id", 2}, {"addMoney", 2'000}, {"addPoint", 3}},
       [&] {
         qv().routes.openWheel({});
         player.tap("wheel.spin");
       },
       "prize.ok"},
  };
  const std::int64_t before = qv().player.getMoney(), pointsBefore = qv().player.getPoints();
  // With a balance of zero, a missing total wrongly read as zero would go unnoticed.
  ASSERT_GT(before, 0);
  ASSERT_GT(pointsBefore, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    server.web.faults[c.command].reply = Reply(c.info);
    c.claim();
    // The celebration shows that the reply has been handled; comparing balances earlier would
    // prove nothing.
    player.waitFor(c.celebration, 15s);
    EXPECT_EQ(server.web.calls(c.command).size(), 1u);
    EXPECT_EQ(qv().player.getMoney(), before);
    EXPECT_EQ(qv().player.getPoints(), pointsBefore);
    player.closePopups();
  }
}

}  // namespace
