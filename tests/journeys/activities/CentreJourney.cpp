/*
 * Plays through the activity centre as a signed-in guest against a sandbox server, from the hall's
 * icon to its pages, claims, help panels and pictures. The fixture opens the popup, scrolls to a
 * tab and reads the screen by node names; the tests then compare it with the requests that the
 * server logged and with the player's balance. Answers are bent through the server's faults, which
 * have to be set before the request that they are meant for. The list of activities is kept for
 * the login and a page's details for as long as the popup is open, so a test that changes
 * something on the server closes the popup and opens it again to see it.
 */
#include <gmock/gmock.h>

#include <limits>
#include <optional>
#include <set>
#include <tuple>

#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/activities/centre/ActivityHelp.h"
#include "features/activities/centre/ActivityList.h"
#include "sandbox/web/shop/Ledger.h"
#include "support/app/Journey.h"
#include "ui/EditBox.h"
#include "ui/UIButton.h"

namespace {

using base::Json;
using sandbox::Reply;

// The sandbox's tabs, in their order: a page of each type, with the gift code between the fifth and the sixth.
constexpr int kNews = 0, kPrize = 1, kGoals = 2, kLuckyDraw = 3, kGrandDraw = 4, kWinners = 5, kGiftCode = 6;
// The gift code has no activity id, so the ids run past it: a page before it has 101 plus its
// index (kGoals is 103), a page after it 100 plus its index (kRecharge is 108).
constexpr int kSummary = 7, kRecharge = 8, kGoldRank = 9, kDailyDraw = 10, kAgents = 11;

class CentreJourney : public support::Journey {
 protected:
  explicit CentreJourney(const support::WorldOptions& options = {.market = "en"}) : Journey(options) {
    // Set before the sign-in, so that a configuration loaded during it already has an empty "pop"
    // list.
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

  // Starts from the hall with no popup in the way. The extra second lets the first page's details
  // arrive, since many tests read the page right after this.
  void open() {
    player.tap("hall.activityNews");
    player.waitFor("activity.tabButton");
    player.wait(1s);
  }
  void openTab(int tab) {
    engine::Node& button = *player.all("activity.tabButton").at(tab);
    // A tab below or above the list's window is scrolled to, as a finger would.
    for (int drag = 0; drag < 6 && !player.reach(button); ++drag) {
      // A button with a smaller y than the list's middle is dragged by +150 and one with a larger
      // y by -150, so each drag carries it towards the middle. After six drags the tap is tried
      // wherever the button is.
      const engine::Vec2 middle = player.waitFor("activity.tabs").worldBox().center();
      const float towards = button.worldBox().center().y < middle.y ? 150 : -150;
      player.drag(middle, middle + engine::Vec2{0, towards});
      player.wait(1s);
    }
    player.tap(button);
    player.wait(1s);
  }
  // Draws a page again within the same popup. It goes by way of another tab, because a tap on the
  // tab that is already open does nothing. The details are not asked for again, so this shows what
  // the client itself remembers of a claim.
  void leaveAndReturn(int tab) {
    openTab(tab == kNews ? kPrize : kNews);
    openTab(tab);
  }
  // The ids in the order of the requests, repeats included, since the server started. A page drawn
  // from kept details adds nothing here, which is how the tests tell it from one that was loaded.
  std::vector<int> detailsAsked() {
    std::vector<int> ids;
    for (const Json& param : server.web.calls("Activity-details")) ids.push_back(param["id"].asInt());
    return ids;
  }
  // One entry for each tab in the list's order, the gift code among them. The point's node has to
  // exist in each button even while it is hidden.
  std::vector<bool> redPoints() {
    std::vector<bool> shown;
    for (engine::Node* tab : player.all("activity.tabButton"))
      shown.push_back(tab->find("activity.redPoint")->isVisible());
    return shown;
  }
  // Reached by the finger, and answering it.
  bool takes(std::string_view name) { return player.canTap(name) && player.waitFor(name).takesTouches(); }
  bool buttonTakesTouches() { return takes("activity.button"); }
  bool buttonIsGrey() { return static_cast<ui::Sprite&>(player.waitFor("activity.button")).gray(); }
  std::string label() { return player.reads("activity.buttonLabel"); }
  std::vector<std::string> texts(std::string_view name) {
    std::vector<std::string> shown;
    for (const engine::Node* node : player.all(name)) shown.push_back(node->shownText());
    return shown;
  }
  // "12, 345, " as a list.
  std::vector<std::string> ownNumbers() {
    // The text ends in a separator, so the split leaves an empty piece at the end: "3095, 7302, "
    // gives two numbers once it is erased. A text without numbers gives an empty list.
    std::vector<std::string> numbers = base::split(player.reads("activity.myNumbers"), ", ");
    std::erase(numbers, "");
    return numbers;
  }
  // The prize that the table gives to the first of the numbers that is in it, or none.
  std::optional<std::string> prizeOf(const std::vector<std::string>& numbers) {
    // The two columns belong together by their index. The table's order decides, not the order of
    // the player's numbers: if rows 1 and 3 both hold one, the prize of row 1 is returned.
    const std::vector<std::string> prizes = texts("activity.prize"), winning = texts("activity.prizeNumber");
    for (std::size_t row = 0; row < winning.size(); ++row) {
      if (std::ranges::find(numbers, winning[row]) != numbers.end()) return prizes.at(row);
    }
    return std::nullopt;
  }
  // Reports finished rounds straight to the server's listeners, which spares the tests a real
  // table. Each round is a loss of 100 at game 700, and still counts towards the round goals.
  void playRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (const auto& listener : server.tables.roundListeners) listener(account(), 700, -100);
    }
  }
  // Turns a shown amount such as "1,000" back into 1000, to compare it with a change of the
  // balance. Only commas are dropped, and a text that does not parse then fails at value().
  static std::int64_t chipsOf(const std::string& shown) {
    std::string digits = shown;
    std::erase(digits, ',');
    return base::parseInt(digits).value();
  }
  // Has to come before the popup first opens, because the list is then kept and not asked for
  // again until the player's copy is emptied.
  void scriptList(Json entries) { server.web.faults["Activity-conf"].reply = Reply(std::move(entries)); }
  static std::string text(std::string_view section, std::string_view key) { return poker::text(section, key); }
};

TEST_F(CentreJourney, TheHallsIconOpensTheFirstTabAndTheRedPointsOfThoseNotYetLookedAt) {
  open();
  EXPECT_EQ(server.web.calls("Activity-conf").size(), 1u);
  EXPECT_EQ(detailsAsked(), std::vector<int>{101});
  const std::vector<bool> points = redPoints();
  ASSERT_EQ(points.size(), 12u);
  EXPECT_FALSE(points[kNews]);
  EXPECT_EQ(std::count(points.begin(), points.end(), true), 11);
  // "Winners" has seven letters and a space follows it, so an offset of 8 puts the gift code
  // directly after it.
  EXPECT_EQ(player.reads("activity.tabs").find("Gift code"), player.reads("activity.tabs").find("Winners") + 8);

  openTab(kGoals);
  openTab(kNews);
  // This second tap on the open tab and the return to the news before it ask for nothing: 101 was
  // loaded with the popup, and 103 is the one new request.
  openTab(kNews);
  EXPECT_EQ(detailsAsked(), (std::vector<int>{101, 103}));
  EXPECT_FALSE(redPoints()[kGoals]);

  player.closePopups();
  open();
  // The list outlives the popup but the details do not: the first page is asked for again while
  // Activity-conf stays at one call. Of the twelve points, those of the news and the goals are
  // gone, which leaves ten.
  EXPECT_EQ(server.web.calls("Activity-conf").size(), 1u);
  EXPECT_EQ(detailsAsked(), (std::vector<int>{101, 103, 101}));
  const std::vector<bool> later = redPoints();
  EXPECT_EQ(std::count(later.begin(), later.end(), true), 10);
}

TEST_F(CentreJourney, TheListIsSortedAroundTheGiftCodeAndAnActivityThatChangesShowsItsRedPointAgain) {
  const auto entry = [](int id, int sort, const char* updated) {
    return Json{{"id", id}, {"sort", sort}, {"updateTime", updated}, {"title", base::fill("Tab %s", id)}};
  };
  scriptList(Json::array({entry(1, 10, "a"), entry(2, 900, "a"), entry(3, 200, "a")}));
  open();
  // The highest sort comes first: 900, then the gift code, then 200 and 10. The gift code is added
  // by the client and is not in the scripted list.
  EXPECT_EQ(player.reads("activity.tabs"), "Tab 2 Gift code Tab 3 Tab 1");
  EXPECT_EQ(detailsAsked(), std::vector<int>{2});
  EXPECT_EQ(redPoints(), (std::vector<bool>{false, true, true, true}));
  // The visit is remembered in the app's state under "a" and the id.
  EXPECT_EQ(qv().state.getString("a2"), "1");

  // A new login loads the list again.
  scriptList(Json::array({entry(1, 10, "a"), entry(2, 900, "b"), entry(3, 200, "a")}));
  player.closePopups();
  // Emptying the player's list makes the next opening load it again, as after a login.
  qv().player.setActivityInfo(Json::array());
  qv().routes.openActivities(3, {});
  player.wait(1s);
  // The order is tab 2, gift code, tab 3, tab 1. Tab 2 was looked at before, but its update time
  // went from "a" to "b", so its point is back. Tab 3 is the one just opened, so its point is off.
  EXPECT_EQ(redPoints(), (std::vector<bool>{true, true, false, true}));
}

TEST_F(CentreJourney, AnActivityIdOpensItsTabTheGiftCodeNeedsNoDetailsAndAStrangerOpensTheFirst) {
  for (const auto& [aid, tab] : {std::pair{-1, kGiftCode}, {104, kLuckyDraw}, {555, kNews}}) {
    SCOPED_TRACE(aid);
    // The log grows through the passes, so the requests of one opening are counted from here.
    const std::size_t asked = detailsAsked().size();
    qv().routes.openActivities(aid, {});
    player.wait(1s);
    // The open tab's button is disabled, which is how the test tells which tab was chosen.
    EXPECT_FALSE(static_cast<ui::UIButton*>(player.all("activity.tabButton").at(tab))->isEnabled());
    EXPECT_EQ(player.sees("giftCode.field"), tab == kGiftCode);
    EXPECT_EQ(detailsAsked().size(), asked + (tab == kGiftCode ? 0 : 1));
    player.closePopups();
  }
}

TEST_F(CentreJourney, EachTypeOfPageShowsWhatItHolds) {
  const std::pair<int, const char*> pages[] = {
      {kNews, "activity.help"},         {kPrize, "activity.buttonLabel"},     {kGoals, "goal.gift"},
      {kLuckyDraw, "activity.payNum"},  {kGrandDraw, "activity.banner"},      {kWinners, "winners.claim"},
      {kGiftCode, "giftCode.exchange"}, {kSummary, "activity.summary"},       {kRecharge, "recharge.bonus"},
      {kGoldRank, "rank.highlight"},    {kDailyDraw, "activity.prizeNumber"}, {kAgents, "agents.ownId"}};
  // Played before the popup opens, so that the goals page has one goal to claim and reads "1/20".
  playRounds(1);
  open();
  for (const auto& [tab, shown] : pages) {
    SCOPED_TRACE(shown);
    openTab(tab);
    player.waitFor(shown);
  }
  openTab(kGoals);
  EXPECT_EQ(player.all("goal.light").size(), 1u);
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL2"));
  EXPECT_EQ(player.reads("activity.progress"), "1/20");
  openTab(kLuckyDraw);
  EXPECT_EQ(player.reads("activity.myNumbers"), "3095, 7302, 1290, ");
  openTab(kWinners);
  std::vector<std::string> positions;
  for (engine::Node* shown : player.all("winners.position")) positions.push_back(shown->shownText());
  EXPECT_EQ(positions, (std::vector<std::string>{"1", "2", "3", "4"}));
  openTab(kGoldRank);
  EXPECT_EQ(player.reads("rank.mine"), text("RANK", "RANK_TEXT") + "50+");
  EXPECT_EQ(player.all("rank.highlight").size(), 1u);
  EXPECT_EQ(player.all("rank.row").size(), 6u);
}

TEST_F(CentreJourney, TheLuckyPagesPayWhatTheirTablesSayTheOwnNumbersWonAndTheWinnersHoldTheOwnNumber) {
  open();
  openTab(kLuckyDraw);
  const std::vector<std::string> lucky = ownNumbers();
  ASSERT_FALSE(lucky.empty());
  EXPECT_EQ(player.reads("activity.firstNumber"), lucky[0]);
  const std::optional<std::string> won = prizeOf(lucky);
  ASSERT_TRUE(won);
  // Taken just before the claim, since the prize is checked as the difference that the claim
  // makes.
  std::int64_t chips = qv().player.getMoney();
  player.tap("activity.button");
  player.waitFor("reward.money");
  EXPECT_EQ(qv().player.getMoney() - chips, chipsOf(*won));
  player.tap("reward.ok");

  openTab(kGrandDraw);
  const std::vector<std::string> grand = ownNumbers();
  // Copied out as strings while the grand draw is open, because its nodes are no longer on the
  // screen once the winners' page takes its place.
  const std::vector<std::string> winning = texts("activity.prizeNumber"), prizes = texts("activity.prize");
  openTab(kWinners);
  const std::vector<std::string> numbers = texts("winners.number"), uids = texts("winners.uid");
  // The loop below reads both columns by one index, so a difference in length has to stop the test
  // here.
  ASSERT_EQ(numbers.size(), winning.size());
  const std::string own = base::fill("UID:%s", account().uid);
  std::optional<std::string> ownPrize;
  for (std::size_t row = 0; row < numbers.size(); ++row) {
    SCOPED_TRACE(row);
    // The winners are those of the grand draw's table, and a number is the player's exactly on the player's row.
    EXPECT_EQ(numbers[row], winning[row]);
    const bool mine =
        std::ranges::find(grand, numbers[row]) != grand.end() || std::ranges::find(lucky, numbers[row]) != lucky.end();
    // Holds in both directions: the player's uid may not stand beside a number that is not the
    // player's, and a number of the player's may not stand beside another uid.
    EXPECT_EQ(uids[row] == own, mine);
    if (uids[row] == own) ownPrize = prizes[row];
  }
  ASSERT_TRUE(ownPrize);
  // The summary shows the own number that won beside the number of its prize.
  openTab(kSummary);
  const std::vector<std::string> summary = texts("activity.summary");
  ASSERT_EQ(summary.size(), 3u);
  EXPECT_EQ(summary[0], summary[1]);
  // If the player's uid were missing from the winners, the index would equal the size and at()
  // would throw.
  EXPECT_EQ(numbers.at(std::ranges::find(uids, own) - uids.begin()), summary[1]);

  openTab(kWinners);
  chips = qv().player.getMoney();
  player.tap("winners.claim");
  player.waitFor("reward.money");
  EXPECT_EQ(qv().player.getMoney() - chips, chipsOf(*ownPrize));
  player.tap("reward.ok");
  // The grand draw's button leads to the claim while it waits, and shows it claimed after.
  player.closePopups();
  // Opening the popup anew loads the page again, so the claimed label comes from the server's
  // record and not from what the client remembered.
  open();
  openTab(kGrandDraw);
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL3"));
  EXPECT_FALSE(buttonTakesTouches());
}

TEST_F(CentreJourney, TheTopUpsCountWhatTheAccountBought) {
  open();
  openTab(kLuckyDraw);
  EXPECT_EQ(player.reads("activity.payNum"), "0");
  // Two different payment names, so that they are booked as two purchases of the same product.
  // They go straight into the ledger without the shop's screens.
  for (const char* payment : {"first", "second"}) {
    ASSERT_TRUE(sandbox::shop::book(server, payment, {account(), *sandbox::shop::findProduct("chips_1")}));
  }
  player.closePopups();
  open();
  openTab(kLuckyDraw);
  EXPECT_EQ(player.reads("activity.payNum"), "2");
}

// The grand draw's day is the coming Sunday of the sandbox's clock, and its small print is its own.
TEST_F(CentreJourney, TheGrandDrawIsOnTheComingSunday) {
  constexpr std::int64_t kDay = 86'400;
  // The division drops the time of day, which leaves midnight.
  const std::int64_t wednesday = server.unixTime() / kDay * kDay;  // the journeys' clock starts on a Wednesday
  // Sunday is four days after the Wednesday. At 11 o'clock on that day the draw is still today's,
  // and at 13 o'clock it has moved on by a week, so the change lies between the two.
  const std::pair<std::int64_t, const char*> cases[] = {{wednesday + 5 * 3'600, "2025-01-19"},
                                                        {wednesday + 4 * kDay + 11 * 3'600, "2025-01-19"},
                                                        {wednesday + 4 * kDay + 13 * 3'600, "2025-01-26"}};
  for (const auto& [now, sunday] : cases) {
    SCOPED_TRACE(sunday);
    // The server's time is its start plus what its timers have run. The time already run is taken
    // off, so that the clock reads exactly the case's moment in each pass.
    server.options.startTime = now - static_cast<std::int64_t>(server.timers.now().count());
    open();
    openTab(kGrandDraw);
    EXPECT_THAT(player.reads("activity.openDay"), testing::StartsWith(sunday));
    EXPECT_NE(player.reads("activity.bottom"), text("ACTIVITY", "MY_WIN_CODE_MAX"));
    // The banner reads whole: the client draws nothing that follows its last coloured run.
    EXPECT_EQ(player.reads("activity.banner"), "Draw every Sunday: a matching number wins");
    player.closePopups();
  }
}

TEST_F(CentreJourney, EveryPageHasRulesOfItsOwn) {
  std::set<std::string> rules;
  open();
  for (const int tab : {kNews, kPrize, kGoals}) {
    openTab(tab);
    player.tap("activity.help");
    rules.insert(player.reads("help.text"));
    player.pressBack();
    // A help button ignores a tap that follows the last one too soon, even on another page, so the
    // gap has to pass before the next page's help is opened.
    player.wait(1s);
  }
  for (const int tab : {kLuckyDraw, kGrandDraw, kSummary, kDailyDraw}) {
    openTab(tab);
    player.tap("activity.rules");
    rules.insert(player.reads("rule.text"));
    player.pressBack();
  }
  openTab(kGoldRank);
  player.tap("activity.help");
  rules.insert(player.reads("ranking.rule"));
  player.pressBack();
  openTab(kGiftCode);
  player.tap("giftCode.help");
  rules.insert(player.reads("help.text"));
  // Three help texts, four rule texts, the ranking's rule and the gift code's help. The set drops
  // duplicates, so two pages with the same text would bring the count below nine.
  EXPECT_EQ(rules.size(), 9u);
}

TEST_F(CentreJourney, TheRoundGoalsCountTheDaysRoundsAndPayWhatTheySay) {
  // The progress, the goals claimed and those that may be.
  using Goals = std::tuple<std::string, std::size_t, std::size_t>;
  // Leaves the popup open on the goals page, so that the caller can claim there. The caller has to
  // close it before the next call, or the page would keep its old details.
  const auto goals = [&] {
    open();
    openTab(kGoals);
    return Goals{player.reads("activity.progress"), player.all("goal.claimed").size(), player.all("goal.light").size()};
  };
  EXPECT_EQ(goals(), (Goals{"0/20", 0, 0}));
  EXPECT_EQ(texts("goal.aim"), (std::vector<std::string>{"1 round", "5 rounds", "20 rounds"}));
  const std::vector<std::string> rewards = texts("goal.reward");
  player.closePopups();
  // The rounds add up over the passes: 1, then 5, then 25, which is shown as "20/20" because the
  // progress stops at the last aim. The third figure is how many goals were claimed before this
  // pass.
  for (const auto& [rounds, progress, claimed] : {std::tuple{1, "1/20", 0u}, {4, "5/20", 1u}, {20, "20/20", 2u}}) {
    SCOPED_TRACE(progress);
    playRounds(rounds);
    EXPECT_EQ(goals(), (Goals{progress, claimed, 1}));
    const std::int64_t chips = qv().player.getMoney();
    player.tap("activity.button");
    player.waitFor("reward.money");
    // The goals are claimed in order, so the count of those already claimed is also the index of
    // the one paid now: with one claimed, the second goal's reward is due.
    EXPECT_EQ(qv().player.getMoney() - chips, chipsOf(rewards.at(claimed)));
    player.tap("reward.ok");
    player.closePopups();
  }
  EXPECT_EQ(goals(), (Goals{"20/20", 3, 0}));
  player.closePopups();
  // One day further, both the progress and the claimed goals start again.
  server.options.startTime += 86'400;
  EXPECT_EQ(goals(), (Goals{"0/20", 0, 0}));
}

TEST_F(CentreJourney, TheOwnGoldLineShowsTheGoldThatTheAccountWonAtGoldTables) {
  // The own line's figures, not the list's.
  const auto ownLine = [this](std::string_view name) {
    std::vector<std::string> shown;
    for (const engine::Node* node : player.all(name)) {
      // The list's rows use the same node names, so a figure counts as the player's own only if it
      // shares its parent with the player's rank.
      if (node->parent() == player.waitFor("rank.mine").parent()) shown.push_back(node->shownText());
    }
    return shown;
  };
  const auto play = [this](int gameId, std::int64_t won) {
    for (const auto& listener : server.tables.roundListeners) listener(account(), gameId, won);
  };
  const auto look = [&] {
    player.closePopups();
    open();
    openTab(kGoldRank);
  };
  // A win at a chip table does not count as gold, so the own line shows no figure.
  play(700, 5'000);
  look();
  EXPECT_THAT(ownLine("rank.gold"), testing::IsEmpty());

  // A lost round at a gold table is enough to bring up the figure, but it stays at 0 and does not
  // go below.
  play(sandbox::kGoldGames + 700, -400);
  look();
  EXPECT_EQ(ownLine("rank.gold"), std::vector<std::string>{"0"});

  // The wins of two gold games add up to 1'550. The earlier loss of 400 is not taken off, or the
  // line would read 1'150.
  play(sandbox::kGoldGames + 800, 1'250);
  play(sandbox::kGoldGames + 700, 300);
  look();
  EXPECT_EQ(
      ownLine("rank.gold"),
      std::vector{app::MoneyUtil::splitMoney(app::MoneyUtil::formatGold(1'550, app::MoneyUtil::GoldForm::always))});
  EXPECT_THAT(ownLine("rank.change"), testing::IsEmpty());
}

TEST_F(CentreJourney, TheOwnChangeOfRankShowsItsSizeWhateverTheServerSays) {
  // The smallest 64-bit number has no positive counterpart: its size would be one more than the
  // largest. A plain negation would overflow, so the size is shown as the largest number.
  server.web.faults["Activity-details"].info = {{"myself", {{"changes", std::numeric_limits<std::int64_t>::min()}}}};
  open();
  openTab(kGoldRank);
  std::vector<std::string> changes;
  for (const engine::Node* change : player.all("rank.change")) changes.push_back(change->shownText());
  EXPECT_THAT(changes, testing::Contains("9223372036854775807"));
}

TEST_F(CentreJourney, TheNewsPageLeadsToTheGiftShopThenPaysOnceAndStaysClaimed) {
  std::vector<app::GiftShopRequest::From> shops;
  // Takes the place of the real gift shop and notes where the request came from.
  qv().routes.openGiftShop.set([&](const app::GiftShopRequest& request) { shops.push_back(request.from); });
  open();
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL1"));
  player.tap("activity.button");
  player.wait(0.5s);
  EXPECT_EQ(shops, std::vector{app::GiftShopRequest::From::activity});
  EXPECT_FALSE(player.sees("ActivityPopup"));
  // The click is reported to the server, which is what makes the reward claimable when the popup
  // opens again.
  EXPECT_EQ(server.web.calls("Activity-click").size(), 1u);

  const std::int64_t chips = qv().player.getMoney();
  open();
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL2"));
  player.tap("activity.button");
  player.waitFor("reward.money");
  EXPECT_EQ(qv().player.getMoney(), chips + 500);
  player.tap("reward.ok");
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL3"));
  EXPECT_FALSE(buttonTakesTouches());
  // The claimed look has to survive a redraw from the details that were loaded before the claim.
  leaveAndReturn(kNews);
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL3"));
  EXPECT_TRUE(buttonIsGrey());
}

TEST_F(CentreJourney, TheRoundGoalsGoNowTakesThePlayerToATable) {
  open();
  openTab(kGoals);
  // No round has been played, so there is nothing to claim and the button leads to a table
  // instead.
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL1"));
  player.tap("activity.button");
  player.waitUntil([] { return qv().app.isInRoom(); });
  EXPECT_FALSE(player.sees("ActivityPopup"));
  EXPECT_EQ(server.web.calls("Activity-click").size(), 1u);
}

TEST_F(CentreJourney, AGoalClaimMarksTheFirstClaimableGoalAndTheLabelFollows) {
  // Five rounds reach the goals of 1 and 5 but not that of 20, so two goals can be claimed.
  playRounds(5);
  open();
  openTab(kGoals);
  EXPECT_EQ(player.all("goal.light").size(), 2u);
  player.tap("activity.button");
  player.waitFor("reward.money");
  player.tap("reward.ok");
  EXPECT_EQ(player.all("goal.claimed").size(), 1u);
  EXPECT_EQ(player.all("goal.light").size(), 1u);
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL2"));
  // The request names the activity but no goal: its argument is empty, and one tap claims one
  // goal. With the other still open, the button goes on offering a claim.
  EXPECT_EQ(server.web.calls("Activity-reward").back(), (Json{{"id", 103}, {"arg", ""}}));
}

// A claim button greys at the tap, comes back when the claim fails, and keeps its claimed look on return only after
// the server has said yes.
TEST_F(CentreJourney, ClaimButtonsAreGreyWhilePendingComeBackOnFailureAndStayClaimedAfterSuccess) {
  struct Case {
    int tab;
    const char* button;
    Json arg;
  };
  const Case cases[] = {{kLuckyDraw, "activity.button", 7},
                        {kWinners, "winners.claim", {{"id", 902}, {"ranking", 2}}},
                        {kRecharge, "recharge.claim", {{"aim", "5"}}}};
  // Booked before the popup opens, so that the recharge page has its goal of 5 ready to claim.
  ASSERT_TRUE(sandbox::shop::book(server, "five", {account(), *sandbox::shop::findProduct("chips_5")}));
  open();
  for (const Case& claim : cases) {
    SCOPED_TRACE(claim.button);
    openTab(claim.tab);
    player.waitFor(claim.button);
    // The delay keeps the request on its way for 2 s, so the look at 0.5 s falls while it is
    // pending. It then ends as a failure with the time-out tip.
    server.web.faults["Activity-reward"] = {.error = 28, .delay = 2s};
    player.tap(claim.button);
    player.wait(0.5s);
    EXPECT_FALSE(takes(claim.button));
    player.waitForTip(text("HTTP", "TIMEOUT"));
    player.wait(0.5s);
    EXPECT_TRUE(takes(claim.button));

    // A server that answers with a refusal has to free the button just as a lost request does.
    server.web.faults["Activity-reward"] = {.reply = Reply::refusal(1)};
    player.tap(claim.button);
    player.wait(1s);
    EXPECT_TRUE(takes(claim.button));

    // Without the fault the sandbox answers the claim itself and pays.
    server.web.faults.erase("Activity-reward");
    const std::int64_t chips = qv().player.getMoney();
    player.tap(claim.button);
    player.waitFor("reward.money");
    EXPECT_GT(qv().player.getMoney(), chips);
    EXPECT_EQ(server.web.calls("Activity-reward").back(),
              (Json{{"id", 100 + claim.tab + (claim.tab > kGiftCode ? 0 : 1)}, {"arg", claim.arg}}));
    player.tap("reward.ok");
    leaveAndReturn(claim.tab);
    player.waitFor(claim.button);
    EXPECT_FALSE(takes(claim.button));
    // The lucky draw's label is a node of its own beside the button, so its text is not read from
    // the button's name here.
    if (claim.tab != kLuckyDraw) {
      EXPECT_EQ(player.reads(claim.button), text("LOTTERY", "STATUS4"));
    }
  }
}

TEST_F(CentreJourney, AClaimThatThePageNoLongerOffersPutsItBackAtTheStart) {
  open();
  for (const int tab : {kPrize, kLuckyDraw}) {
    SCOPED_TRACE(tab);
    openTab(tab);
    // A refusal with 2, unlike the 1 of the test before, tells the page that its claim is gone:
    // the button does not offer it again but goes back to its first label and can be tapped.
    server.web.faults["Activity-reward"] = {.reply = Reply::refusal(2)};
    player.tap("activity.button");
    player.wait(1s);
    EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL1"));
    EXPECT_TRUE(buttonTakesTouches());
  }
}

TEST_F(CentreJourney, TheTopUpBonusFollowsWhatTheAccountPaidAndPaysEachGoalOnce) {
  int shops = 0;
  qv().routes.openShop.set([&] { ++shops; });
  open();
  openTab(kRecharge);
  // One line for each aim, 5 and 20, with nothing paid so far.
  EXPECT_EQ(texts("recharge.progress"), (std::vector<std::string>{"0/5", "0/20"}));
  EXPECT_FALSE(player.sees("recharge.claim"));
  // Its "Go now" leads to the shop.
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL1"));
  player.tap("activity.button");
  player.wait(1s);
  EXPECT_EQ(shops, 1);

  ASSERT_TRUE(sandbox::shop::book(server, "five", {account(), *sandbox::shop::findProduct("chips_5")}));
  open();
  openTab(kRecharge);
  ASSERT_EQ(player.all("recharge.claim").size(), 1u);
  // The goal of 5 is reached and shows a claim button in place of its progress, so one progress
  // text is left. Once it is claimed, "Claimed" stands in that place and there are two again.
  EXPECT_EQ(texts("recharge.progress"), std::vector<std::string>{"5/20"});
  const std::int64_t chips = qv().player.getMoney();
  player.tap("recharge.claim");
  player.waitFor("reward.money");
  EXPECT_EQ(qv().player.getMoney() - chips, chipsOf(texts("recharge.bonus").at(0)));
  player.tap("reward.ok");
  player.closePopups();
  open();
  openTab(kRecharge);
  EXPECT_FALSE(player.sees("recharge.claim"));
  EXPECT_EQ(texts("recharge.progress"), (std::vector<std::string>{"Claimed", "5/20"}));
  EXPECT_EQ(server.web.calls("Activity-reward").back(), (Json{{"id", 108}, {"arg", {{"aim", "5"}}}}));
}

TEST_F(CentreJourney, AGoalOfARechargePageWithAStateClaimedClosesItsPageButtonToo) {
  ASSERT_TRUE(sandbox::shop::book(server, "five", {account(), *sandbox::shop::findProduct("chips_5")}));
  // Laid over the sandbox's reply, this gives the page a reward state of its own, so its button
  // has something to close when a goal is claimed.
  server.web.faults["Activity-details"].info = {{"reward", 0}};
  open();
  openTab(kRecharge);
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL1"));
  player.tap("recharge.claim");
  player.tap("reward.ok");
  // The first pass looks at the page as the claim left it, the second after it was drawn again.
  for (const bool drawnAgain : {false, true}) {
    SCOPED_TRACE(drawnAgain);
    if (drawnAgain) leaveAndReturn(kRecharge);
    EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL3"));
    EXPECT_FALSE(buttonTakesTouches());
  }
}

TEST_F(CentreJourney, APlayerRankedOutsideTheGoldBandsHasNothingToClaim) {
  open();
  openTab(kGoldRank);
  EXPECT_EQ(player.reads("rank.mine"), text("RANK", "RANK_TEXT") + "50+");
  player.tap("activity.help");
  EXPECT_EQ(player.reads("ranking.rank").empty(), false);
  // The last band ends at 10, and the player's rank reads "50+", so no band holds it.
  EXPECT_EQ(texts("ranking.rank").back(), "4-10");
  player.pressBack();
  EXPECT_FALSE(takes("rank.claim"));
  // Nor does the claim pay, though a page offers it.
  server.web.faults["Activity-details"].info = {{"reward", 1}};
  player.closePopups();
  open();
  openTab(kGoldRank);
  const std::int64_t gold = qv().player.getGold();
  player.tap("rank.claim");
  player.wait(1s);
  EXPECT_FALSE(player.sees("reward.money"));
  EXPECT_EQ(qv().player.getGold(), gold);
  EXPECT_EQ(account().gold, gold);
}

TEST_F(CentreJourney, TheGoldRankingsClaimStaysOffAfterAFailureUntilThePageIsDrawnAgain) {
  server.web.faults["Activity-details"].info = {{"reward", 1}};
  open();
  openTab(kGoldRank);
  server.web.faults["Activity-reward"] = {.reply = Reply::refusal(1)};
  player.tap("rank.claim");
  player.wait(1s);
  // Other claim buttons come back after such a refusal, but this one stays off. Drawing the page
  // again from its kept details turns it on.
  EXPECT_FALSE(takes("rank.claim"));
  leaveAndReturn(kGoldRank);
  EXPECT_TRUE(takes("rank.claim"));
}

TEST_F(CentreJourney, TheLuckyPagesLeadToTheWinnersOrTheShop) {
  int shops = 0;
  qv().routes.openShop.set([&] { ++shops; });
  open();
  openTab(kGrandDraw);
  player.tap("activity.button");
  player.wait(1s);
  // The grand draw's button changes to the winners' tab within the popup, so the next tab can be
  // opened without opening the centre again.
  player.waitFor("winners.row");
  for (const int tab : {kSummary, kDailyDraw}) {
    openTab(tab);
    player.tap("activity.button");
    player.wait(0.5s);
    EXPECT_FALSE(player.sees("ActivityPopup"));
    // The way to the shop has closed the popup, so it is opened again for the next tab.
    open();
  }
  EXPECT_EQ(shops, 2);
  EXPECT_TRUE(server.web.calls("Activity-click").empty());
}

TEST_F(CentreJourney, AGiftCodeIsTrimmedRedeemedOnceAndEveryRefusalSaysWhy) {
  qv().routes.openActivities(activities::kGiftCodeId, {});
  player.waitFor("giftCode.field");
  // Nothing is left of the spaces once they are trimmed, so the client gives its tip without
  // asking the server.
  player.type("giftCode.field", "   ");
  player.tap("giftCode.exchange");
  player.waitForTip(text("ACTIVITY", "CODENULLTIPS"));
  EXPECT_TRUE(server.web.calls("Activity-giftcodeReward").empty());

  player.type("giftCode.field", "parlor7x");
  // Of the eight characters typed, the field keeps the first six, and they are the code that is
  // redeemed.
  EXPECT_EQ(static_cast<ui::EditBox&>(player.waitFor("giftCode.field")).getText(), "parlor");
  const std::int64_t chips = qv().player.getMoney();
  player.tap("giftCode.exchange");
  player.waitFor("reward.money");
  EXPECT_EQ(qv().player.getMoney(), chips + 5'000);
  player.tap("reward.ok");
  player.tap("giftCode.exchange");
  player.waitForTip(text("ACTIVITY", "CODELIMITED1"));
  player.type("giftCode.field", " zzz ");
  player.tap("giftCode.exchange");
  player.waitForTip(text("ACTIVITY", "CODEERRORTIPS"));
  // The server gets the trimmed code, while the field goes on showing what was typed, spaces
  // included.
  EXPECT_EQ(server.web.calls("Activity-giftcodeReward").back(), (Json{{"code", "zzz"}}));
  EXPECT_EQ(static_cast<ui::EditBox&>(player.waitFor("giftCode.field")).getText(), " zzz ");

  player.tap("giftCode.help");
  player.waitFor("help.text");
  EXPECT_FALSE(player.reads("help.text").empty());
  player.closePopups();
  qv().routes.openActivities(activities::kGiftCodeId, {});
  player.waitFor("giftCode.help");
  player.tap("giftCode.help");
  player.waitFor("help.title");
  player.pressBack();
  player.tap("giftCode.help");
  // Help was tapped three times in two popups. Its text is loaded once for each popup, so the
  // second tap in the same popup adds no call.
  EXPECT_EQ(server.web.calls("Activity-giftcodeConfig").size(), 2u);
}

TEST_F(CentreJourney, HelpOpensOncePerTapAndTheRankingPanelShowsItsBands) {
  // A band needs both ends. Equal ends read as one rank, even if one of them came as text, and a
  // band with one end or none gives no rank.
  const std::pair<Json, std::optional<std::string>> bands[] = {{{{"ranking", Json::array({4, 10})}}, "4-10"},
                                                               {{{"ranking", Json::array({3, "3"})}}, "3"},
                                                               {{{"ranking", Json::array({5})}}, std::nullopt},
                                                               {Json::object(), std::nullopt}};
  for (const auto& [band, rank] : bands) EXPECT_EQ(activities::RankingPanel::rankOf(band), rank) << band.encode();

  open();
  player.tap("activity.help");
  player.waitFor("HelpBubble");
  player.pressBack();
  player.tap("activity.help");
  // This tap came too soon after the first one and is dropped, not put off: no bubble comes up.
  // The wait of 0.8 s after it brings the total past the gap, and the next tap works.
  player.wait(0.2s);
  EXPECT_FALSE(player.sees("HelpBubble"));
  player.wait(0.8s);
  player.tap("activity.help");
  player.waitFor("HelpBubble");
  player.pressBack();

  Json details = Json::array();
  for (int band = 1; band <= 7; ++band) details.push({{"ranking", Json::array({band, band})}, {"desc", "prize"}});
  // Set before the ranking's tab is first opened, since its details are then kept. Of the seven
  // bands, the panel shows five.
  server.web.faults["Activity-details"].info = {{"details", {{"rewardList", details}}}};
  openTab(kGoldRank);
  player.tap("activity.help");
  player.waitFor("RankingPanel");
  EXPECT_EQ(player.all("ranking.reward").size(), 5u);

  openTab(kLuckyDraw);
  player.tap("activity.rules");
  player.waitFor("rule.background");
  EXPECT_FALSE(player.reads("rule.text").empty());
}

TEST_F(CentreJourney, TheGapBetweenHelpTapsHoldsAcrossThePages) {
  open();
  // Both pages are loaded beforehand, so that the change of tab below does not have to wait for
  // the server.
  openTab(kPrize);
  openTab(kNews);
  player.tap("activity.help");
  const base::Seconds opened = phone.ports.clock.now();
  player.waitFor("HelpBubble");
  player.pressBack();
  // Tapped directly, because openTab waits a second and the gap would be over by then.
  player.tap(*player.all("activity.tabButton").at(kPrize));
  player.tap("activity.help");
  // Makes sure that the second tap really fell within the gap. Had more time passed, the missing
  // bubble would say nothing.
  ASSERT_LT(phone.ports.clock.now() - opened, 0.8s);
  player.wait(0.2s);
  EXPECT_FALSE(player.sees("HelpBubble"));
}

TEST_F(CentreJourney, APagesOwnLabelsAreItsOwn) {
  // Used up by the first page's details. The prize page and the news page opened later get the
  // sandbox's reply and fall back to the common labels.
  server.web.faults["Activity-details"] = {.info = {{"buttonFont", Json::array({"One", "Two", "Three"})}}, .times = 1};
  open();
  EXPECT_EQ(label(), "One");
  openTab(kPrize);
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL2"));
  player.closePopups();
  open();
  EXPECT_EQ(label(), text("ACTIVITY", "BUTTONLABLEL1"));
}

TEST_F(CentreJourney, APageThatComesAfterItsTabWasLeftIsKeptForLater) {
  open();
  // The reply is due 3 s after the tap on the goals, but the player is back on the news after 0.5
  // s. It must not draw over the open page.
  server.web.faults["Activity-details"] = {.delay = 3s, .times = 1};
  player.tap(*player.all("activity.tabButton").at(kGoals));
  player.wait(0.5s);
  player.tap(*player.all("activity.tabButton").at(kNews));
  player.wait(4s);
  EXPECT_FALSE(player.sees("goal.frame"));
  openTab(kGoals);
  EXPECT_EQ(player.all("goal.frame").size(), 3u);
  // The late reply was kept: the goals are drawn from it, and 103 was asked for once.
  EXPECT_EQ(detailsAsked(), (std::vector<int>{101, 103}));
}

TEST_F(CentreJourney, AnotherPlayersSocialPictureIsFetchedOnlyFromAWebAddress) {
  const char* const icons[] = {"file:///etc/passwd", "javascript:alert(1)", "https://pics.example.com/a.png"};
  Json winners = Json::array(), ranking = Json::array();
  for (const char* icon : icons) {
    // Lid 1 marks a picture from a social account, whose address is used as it stands, so the
    // player's own words would reach the client's web requests.
    winners.push({{"id", 1}, {"ranking", 1}, {"uid", 5}, {"name", "Sari"}, {"lid", 1}, {"icon", icon}});
    ranking.push({{"ranking", 4}, {"name", "Sari"}, {"lid", 1}, {"icon", icon}});
  }
  server.web.faults["Activity-details"].info = {{"details", {{"results", winners}}}, {"result", ranking}};
  open();
  for (const int tab : {kWinners, kGoldRank}) openTab(tab);
  std::vector<std::string> fetched;
  for (const platform::HttpRequest& request : phone.ports.http.requests()) fetched.push_back(request.url);
  // Shows that the pages did fetch pictures; without it, the check below would also pass if none
  // of these had been asked for.
  EXPECT_THAT(fetched, testing::Contains("https://pics.example.com/a.png"));
  EXPECT_THAT(
      fetched,
      testing::Each(testing::Not(testing::AnyOf(testing::StartsWith("file:"), testing::StartsWith("javascript:")))));
}

TEST_F(CentreJourney, TheGoldRankingFetchesAGuestsPictureBelowTheImageHostAndAnothersAtItsOwnAddress) {
  server.web.faults["Activity-details"].info = {
      {"result", Json::array({Json{{"ranking", 1}, {"lid", 1}, {"icon", "https://pics.example.com/sari.png"}},
                              Json{{"ranking", 2}, {"lid", 2}, {"icon", "head/budi.png"}}})}};
  open();
  openTab(kGoldRank);
  std::vector<std::string> fetched;
  for (const platform::HttpRequest& request : phone.ports.http.requests()) {
    // The phone fetches other things as well, so the two players' pictures are picked out by their
    // names.
    if (request.url.find("sari") != std::string::npos || request.url.find("budi") != std::string::npos) {
      fetched.push_back(request.url);
    }
  }
  // With lid 1 the address is taken whole, and with lid 2 the icon is a path that is put behind
  // the image host.
  EXPECT_THAT(fetched, testing::UnorderedElementsAre("https://pics.example.com/sari.png",
                                                     qv().player.getImgUrl() + "head/budi.png"));
}

TEST_F(CentreJourney, AnotherPlayersPictureIsFetchedOnlyFromAWebAddress) {
  const std::pair<const char*, std::string> icons[] = {
      {"https://pics.example.com/a.png", "https://pics.example.com/a.png"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""}};
  // An address that does not lead to the web gives an empty text, which leaves nothing to fetch.
  for (const auto& [icon, address] : icons) {
    EXPECT_EQ(app::Avatar::addressOf(icon, 1, app::Avatar::IconRule::socialIfLid1), address) << icon;
  }
}

// The lucky-number pages in each market, at 16:9 and 2:1.
class LuckyPagesJourney : public CentreJourney,
                          public testing::WithParamInterface<std::tuple<const char*, platform::PixelSize>> {
 protected:
  // The market and the window are handed to the base class, because the world is built and the
  // guest signed in there, before this body runs.
  LuckyPagesJourney() : CentreJourney({.market = std::get<0>(GetParam()), .window = std::get<1>(GetParam())}) {}
};

TEST_P(LuckyPagesJourney, EveryBannerDayAndColumnHeadReadsWholeClearOfTheOthersAndOfTheRuleButtonThroughoutItsBob) {
  // Long enough to fill its rows as wide as they may be, and to wrap.
  std::string wide = "[color=FFD152]";
  // The words stay inside one coloured run, because the client draws nothing that follows the last
  // one.
  for (int word = 0; word < 10; ++word) wide += "Wwmmw ";
  wide += "[/color]";
  // The sandbox's own texts first, then the widest that each row takes.
  const std::pair<int, Json> pages[] = {
      {kLuckyDraw, {}},
      {kGrandDraw, {}},
      {kDailyDraw, {}},
      {kGrandDraw, {{"bannerText", wide}, {"openday", wide}}},
      {kDailyDraw, {{"bannerText", wide}}},
  };
  for (const auto& [tab, details] : pages) {
    SCOPED_TRACE(testing::Message() << "tab " << tab << (details.isNull() ? "" : ", widest rows"));
    if (details.isNull())
      server.web.faults.erase("Activity-details");
    else
      server.web.faults["Activity-details"].info = {{"details", details}};
    // Closed first, so that opening it asks for the details again and this pass's fault takes
    // effect.
    player.closePopups();
    open();
    openTab(tab);
    const engine::Node& rules = player.waitFor("activity.rules");
    const engine::Rect page = player.waitFor("activity.background").worldBox();
    std::vector<const engine::Node*> texts;
    for (const char* name : {"activity.columnHead", "activity.banner", "activity.openDay"})
      for (const engine::Node* node : player.all(name)) texts.push_back(node);
    ASSERT_EQ(player.all("activity.columnHead").size(), 2u);
    // The grand draw has two column heads, a banner and a day; the daily draw lacks the day, and
    // the lucky draw has the heads alone. A text that went missing would otherwise escape the
    // checks below.
    ASSERT_EQ(texts.size(), tab == kGrandDraw ? 4u : tab == kDailyDraw ? 3u : 2u);
    for (const engine::Node* text : texts) {
      const engine::Rect box = text->worldBoxWithChildren();
      // The union with a box that lies wholly on the page is the page itself, so a text that
      // sticks out on any side makes the two differ.
      EXPECT_EQ(page.united(box), page) << text->name() << " " << text->shownText();
      for (const engine::Node* other : texts) {
        if (other == text) continue;
        EXPECT_FALSE(box.intersects(other->worldBoxWithChildren())) << text->name() << " meets " << other->name();
      }
    }
    // The button's place at rest, before the bob is followed.
    const float highest = rules.worldBox().bottom();
    float lowest = highest;
    std::set<std::string> met;
    // One whole bob, frame by frame: still, two dips, still again.
    for (base::Seconds waited{}; waited < 3.5s; waited += support::TestPorts::kFrame) {
      // One frame at a time, so that no place that the button passes through is missed.
      player.wait(support::TestPorts::kFrame);
      const engine::Rect button = rules.worldBox();
      lowest = std::min(lowest, button.bottom());
      for (const engine::Node* text : texts)
        if (button.intersects(text->worldBoxWithChildren())) met.insert(text->name() + " " + text->shownText());
    }
    EXPECT_THAT(met, testing::IsEmpty());
    // On the daily draw the button stands still; on the other pages it has to dip by 10. This also
    // shows that the loop really saw it move.
    EXPECT_NEAR(highest - lowest, tab == kDailyDraw ? 0 : 10, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(, LuckyPagesJourney,
                         testing::Combine(testing::Values("th", "id", "en"),
                                          testing::Values(platform::PixelSize{1280, 720},
                                                          platform::PixelSize{1440, 720})),
                         [](const auto& info) {
                           // Names such as "th_1280" are enough to tell the six runs apart, since
                           // both windows have the same height.
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param).width);
                         });

// Amounts read as the client writes them in the market, also in the Indonesian one.
class IndonesianCentreJourney : public CentreJourney {
 protected:
  // Gives the inherited helpers a world in the "id" market, whose way of writing amounts is
  // checked.
  IndonesianCentreJourney() : CentreJourney({.market = "id"}) {}
};

TEST_F(IndonesianCentreJourney, AmountsReadAsTheClientWritesThem) {
  using app::MoneyUtil::formatGold, app::MoneyUtil::GoldForm, app::MoneyUtil::splitMoneyForThree;
  open();
  openTab(kLuckyDraw);
  EXPECT_THAT(texts("activity.prize"), testing::Contains(splitMoneyForThree(1'000'000)));
  openTab(kGoldRank);
  player.tap("activity.help");
  EXPECT_THAT(texts("ranking.reward"), testing::Contains(splitMoneyForThree(formatGold(5'000, GoldForm::always))));
  player.closePopups();
  qv().routes.openLuckyNumbers({});
  // The price is longer than one character once it has arrived, so the test waits for that before
  // it goes on to the prizes.
  player.waitUntil([this] { return player.reads("lucky.buy.1").size() > 1; });
  player.tap("lucky.tab.3");
  player.waitFor("lucky.prizeRow");
  EXPECT_THAT(player.reads("lucky.prizes"), testing::HasSubstr(splitMoneyForThree(50'000) + " chip"));
}

}  // namespace
