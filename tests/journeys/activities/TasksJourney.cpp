/*
 * Checks the daily task list from the hall button to the claim: how progress text becomes a bar,
 * which button a row gets, where it leads and what a claim does to the balance. Task lists and
 * claim replies are scripted through the web faults, and each list must be in place before the
 * popup is opened or reloaded. The counts of list requests show when a claim makes the popup load
 * its rows again.
 */
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "features/activities/TaskPopup.h"
#include "support/app/Journey.h"
#include "ui/ProgressBar.h"
#include "ui/UIButton.h"

namespace {

using activities::TaskPopup;
using base::Json;
using sandbox::Reply;

class TasksJourney : public support::Journey {
 protected:
  TasksJourney() : Journey({.market = "en"}) {}

  // The money grows with the id, task 3 paying 1500, so a reward read from the wrong row shows up.
  // In these tests status 0 gives a button that leads to the task, while 1 and 2 give the finish
  // button.
  static Json task(int id, const char* process, int status, Json jump, std::int64_t point = 0) {
    return {{"id", id},
            {"name", "Task " + std::to_string(id)},
            {"process", process},
            {"status", status},
            {"money", 500 * id},
            {"point", point},
            {"jump", std::move(jump)}};
  }

  // The wait gives the list time to arrive before the rows are read.
  void open() {
    player.tap("hall.tasks");
    player.wait(1s);
  }

  // The cast holds only while the nodes of this name are progress bars.
  std::vector<double> bars() {
    std::vector<double> values;
    for (engine::Node* bar : player.all("tasks.bar")) values.push_back(static_cast<ui::ProgressBar*>(bar)->value());
    return values;
  }
};

TEST_F(TasksJourney, ProgressIsDoneOutOfTotalHeldToOne) {
  // The share is the first number over the second, 3/5 being 0.6, and 7/5 is cut to 1. A total of
  // zero, a missing or extra part, or a part that is no number gives no value rather than 0, which
  // stays distinct from a true 0/5.
  for (const auto& [process, share] : {std::pair<const char*, std::optional<double>>{"3/5", 0.6},
                                       {"7/5", 1.0},
                                       {"0/5", 0.0},
                                       {"3/0", std::nullopt},
                                       {"3", std::nullopt},
                                       {"1/2/3", std::nullopt},
                                       {"a/5", std::nullopt}}) {
    EXPECT_EQ(TaskPopup::progressOf(process), share) << process;
  }
}

TEST_F(TasksJourney, ANewPlayerSeesTheDaysTasksAndGoesToPlay) {
  player.signInAsGuest();
  open();
  EXPECT_EQ(player.all("tasks.goto").size(), 5u);
  std::vector<std::string> progress;
  for (const engine::Node* shown : player.all("tasks.process")) progress.push_back(shown->shownText());
  EXPECT_THAT(progress, testing::Contains("0/1"));
  // The count is taken before leaving, so the later comparison proves that going to play asks for
  // the badge again.
  const std::size_t badgeAsked = server.web.calls("Task-unclaimed").size();
  player.tap("tasks.goto");
  player.waitUntil([] { return qv().app.isInRoom(); });
  EXPECT_GT(server.web.calls("Task-unclaimed").size(), badgeAsked);
}

TEST_F(TasksJourney, AFinishedTaskIsClaimedAndTheOthersLeadWhereTheyAreDone) {
  player.signInAsGuest();
  // The rows cover one case each: claimable, unknown target, invitation, status 2 without a
  // target, and a shop task that pays points.
  const Json tasks = Json::array({task(1, "1/1", 1, {{"to", "room"}}), task(2, "3/5", 0, {{"to", "nowhere"}}),
                                  task(3, "0/5", 0, {{"to", "friendInvite"}}), task(4, "7/5", 2, Json::object()),
                                  task(5, "2/5", 0, {{"to", "goldShop"}}, 20)});
  server.web.faults["Task-getAllTask"].reply = Reply(tasks);
  open();
  EXPECT_EQ(bars(), (std::vector<double>{1, 0.6, 0, 1, 0.4}));
  const auto gotos = player.all("tasks.goto");
  // Rows 2, 3 and 5 have status 0. The list of buttons skips the others, so index 0 is task 2,
  // whose unknown target leaves it disabled.
  ASSERT_EQ(gotos.size(), 3u);
  EXPECT_FALSE(static_cast<ui::UIButton*>(gotos[0])->isEnabled());
  std::vector<std::string> rewards;
  for (const engine::Node* shown : player.all("tasks.reward")) rewards.push_back(shown->shownText());
  // Task 5 shows its 20 points instead of the 2500 chips it also carries.
  EXPECT_EQ(rewards, (std::vector<std::string>{"500", "1000", "1500", "2000", "20"}));

  // Neither an invitation nor a claimable-looking row without a target goes anywhere.
  player.tap(*gotos[1]);
  // Index 1 among the finish buttons is task 4, as task 1 holds index 0.
  player.tap(*player.all("tasks.finish")[1]);
  player.wait(0.5s);
  EXPECT_TRUE(player.sees("TaskPopup"));
  EXPECT_TRUE(server.web.calls("Task-reward").empty());

  server.web.faults["Task-reward"].reply = Reply(Json{{"money", 50'500}, {"add_money", 500}, {"point", 0}});
  // Set before the claim, because a paid claim loads the list again and this empty one must be
  // what it finds.
  server.web.faults["Task-getAllTask"].reply = Reply(Json::array());
  int updates = 0;
  qv().bus.addListener(app::events::EVT_USERINFO_UPDATE, qv().lifetime, [&] { ++updates; });
  player.tap(*player.all("tasks.finish")[0]);
  player.waitFor("reward.ok");
  EXPECT_EQ(server.web.calls("Task-reward").back(), (Json{{"tid", 1}}));
  EXPECT_EQ(qv().player.getMoney(), 50'500);
  // One claim sends one update, even though the reply carries both money and points.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(server.web.calls("Task-getAllTask").size(), 2u);
  player.tap("reward.ok");
  EXPECT_EQ(player.reads("tasks.none"), poker::text("TASK", "NO_TASK"));

  server.web.faults["Task-getAllTask"].reply = Reply(tasks);
  player.closePopups();
  open();
  player.tap(*player.all("tasks.goto").back());
  player.waitFor("MallPopup");
  EXPECT_FALSE(player.sees("TaskPopup"));
}

TEST_F(TasksJourney, AClaimThatComesAfterClosingStillPaysAndCelebrates) {
  player.signInAsGuest();
  server.web.faults["Task-getAllTask"].reply = Reply(Json::array({task(1, "1/1", 1, {{"to", "room"}})}));
  // The two seconds leave room to close the popup while the claim is still on its way.
  server.web.faults["Task-reward"] = {.reply = Reply(Json{{"money", 51'000}, {"add_money", 1'000}}), .delay = 2s};
  open();
  player.tap("tasks.finish");
  player.closePopups();
  player.waitFor("reward.ok");
  EXPECT_EQ(qv().player.getMoney(), 51'000);
  // Just the request from opening: with the popup closed there are no rows to load again.
  EXPECT_EQ(server.web.calls("Task-getAllTask").size(), 1u);
}

TEST_F(TasksJourney, AClaimThatFailsOrIsRefusedChangesNothingAndATimeOutSaysSo) {
  player.signInAsGuest();
  const std::int64_t money = qv().player.getMoney();
  server.web.faults["Task-getAllTask"].reply = Reply(Json::array({task(1, "1/1", 1, {{"to", "room"}})}));
  // One reply is a proper refusal and the other is not Json. Both must leave the balance alone,
  // clear the loading sign and give the button back.
  for (const sandbox::WebFault& fault :
       {sandbox::WebFault{.reply = Reply::refusal(2)}, sandbox::WebFault{.body = "<html>"}}) {
    server.web.faults["Task-reward"] = fault;
    open();
    player.tap("tasks.finish");
    player.wait(1s);
    EXPECT_EQ(qv().player.getMoney(), money);
    EXPECT_FALSE(player.sees("loading"));
    EXPECT_TRUE(player.canTap("tasks.finish"));
    player.closePopups();
  }
  EXPECT_TRUE(player.tips().empty());
  // One request for each of the two openings; a failed claim does not reload the list.
  EXPECT_EQ(server.web.calls("Task-getAllTask").size(), 2u);

  server.web.faults["Task-reward"] = {.error = 28, .times = 1};
  open();
  player.tap("tasks.finish");
  player.waitForTip(poker::text("HTTP", "TIMEOUT"), 8s);
  EXPECT_FALSE(player.sees("loading"));
  server.web.faults["Task-reward"].reply = Reply(Json{{"money", money + 500}, {"add_money", 500}});
  player.tap("tasks.finish");
  player.waitFor("reward.ok");
  EXPECT_EQ(qv().player.getMoney(), money + 500);
  // The two earlier openings, the third one and the reload after the paid claim make four.
  EXPECT_EQ(server.web.calls("Task-getAllTask").size(), 4u);
}

}  // namespace
