/*
 * Checks the sign-in calendar from two sides. The first tests drive the popup on the player's
 * phone, with queued entries and scripted replies, to see what it draws, how a claim pays and when
 * the popup queue moves on. The last two speak to the sandbox server directly as a second phone
 * and move its clock by whole days to check the streak and the daily offers. Queue entries and the
 * first faults have to be set before the steps that trigger the requests.
 */
#include <limits>

#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "support/app/Journey.h"

namespace {

using base::Json;
using sandbox::Reply;

// Seconds in a day, 24 * 60 * 60, the step by which the server's clock is moved.
constexpr std::int64_t kDay = 86'400;

class SignInJourney : public support::Journey {
 protected:
  SignInJourney() : Journey({.market = "en"}) {}

  // Builds one queue entry with a six-day calendar in which days 3 and 6 have no amount. The
  // number is the count of days already claimed; it is taken as Json so that a test can also send
  // it as a string.
  static Json signEntry(Json num) {
    Json config = Json::array();
    for (const int money : {1000, 2000, 0, 4000, 5000, 0}) config.push({{"money", money}});
    return {{"name", "sign"}, {"param", {{"reward_info", {{"num", std::move(num)}}}, {"config", config}}}};
  }
  static Json notice(const char* text) { return {{"name", "notice"}, {"param", {{"content", text}}}}; }
  // Replaces the whole list, and has to run before the login that leads to the popups.
  void queue(Json::Array entries) { server.web.faults["Config-load"].info = {{"pop", std::move(entries)}}; }

  // Waits for the claim button, so the queue needs a sign entry at its head or the wait cannot
  // succeed.
  void arrive() {
    player.tap("login.guest");
    player.waitFor("sign.claim");
  }

  // Days that draw no amount are left out, so a position in the result is not a day number.
  std::vector<std::string> amounts() const {
    std::vector<std::string> shown;
    for (const engine::Node* amount : player.all("sign.amount")) shown.push_back(amount->shownText());
    return shown;
  }

  // Counts requests sent, including those refused or timed out.
  std::size_t claims() { return server.web.calls("Sign-reward").size(); }

  // A phone of its own that signs in and calls the web API straight away.
  Json callAsOther(const std::string& cmd) {
    // The login happens once and its token is kept, so later calls stay on the same account while
    // the test moves the server from day to day.
    if (token_.empty()) {
      const std::string form = "gid=710&imei=calendar&lid=2&";
      // The signature covers the form text up to and including its last ampersand, followed by the
      // signing suffix. Changing the form without signing it again would break the login.
      const auto login = sandbox::Request::to("http://host/login.php",
                                              form + "sig=" + base::md5Hex(form + server.options.signingSuffix));
      token_ = Json::decode(server.web.handle(login).body)["info"]["token"].asString();
    }
    const sandbox::Request request{"/api.php", {{"token", token_}, {"cmd", cmd}, {"param", "{}"}}};
    return Json::decode(server.web.handle(request).body);
  }
  // Gives the parameters of the sign entry, or a null Json when the server offers none, which the
  // tests compare with Json().
  Json offeredSign() {
    const Json config = callAsOther("Config-load");
    for (const Json& entry : config["info"]["pop"].items()) {
      if (entry["name"].asString() == "sign") return entry["param"];
    }
    return {};
  }

 private:
  std::string token_;
};

TEST_F(SignInJourney, TheDaysClaimedMarkTheCalendarAndTodayIsTheNextOne) {
  struct Case {
    Json num;
    std::string today;
    std::size_t claimed;
  };
  // Today is the claimed count plus one, so 4 gives day 5. The sixth place stands for every later
  // day: 5 and 9 both give "day 6+" with five days marked. The string "2" counts as 2, and the
  // largest 64-bit number catches an overflow when one is added before the cap.
  const Case cases[] = {{0, "day 1", 0},  {4, "day 5", 4},   {5, "day 6+", 5},
                        {9, "day 6+", 5}, {"2", "day 3", 2}, {std::numeric_limits<std::int64_t>::max(), "day 6+", 5}};
  queue({});
  player.signInAsGuest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num.encode());
    qv().routes.openSignIn(signEntry(c.num)["param"], {});
    player.waitFor("sign.claim");
    EXPECT_EQ(player.reads("sign.todayTitle"), c.today);
    EXPECT_EQ(player.all("sign.claimed").size(), c.claimed);
    EXPECT_EQ(player.all("sign.received").size(), c.claimed);
    player.closePopups();
  }
}

TEST_F(SignInJourney, ADayWithoutAnAmountShowsItsPackageAndOneWithAnAmountShowsTheChips) {
  queue({});
  player.signInAsGuest();
  Json param = signEntry(0)["param"];
  qv().routes.openSignIn(param, {});
  player.waitFor("sign.claim");
  // Day 3 has a zero amount and shows the package, and day 6 shows the surprise.
  EXPECT_EQ(amounts(), (std::vector<std::string>{"1000", "2000", "Package", "4000", "5000", "Surprise"}));
  // The corner tags of the package and the surprise leave their days' titles whole ("day 6+").
  const auto tags = player.all("sign.tag");
  EXPECT_EQ(tags.size(), 2u);
  for (const engine::Node* title : player.all("sign.dayTitle")) {
    for (const engine::Node* tag : tags)
      EXPECT_FALSE(tag->worldBox().intersects(title->worldBox())) << title->shownText();
  }
  player.closePopups();

  // Three entries only: day 3 now has an amount, so 500 takes the place of the package, while day
  // 6 still shows the surprise without an entry of its own.
  Json config = Json::array();
  for (const int money : {0, 0, 500}) config.push({{"money", money}});
  qv().routes.openSignIn(param.set("config", config), {});
  player.waitFor("sign.claim");
  // Days without an amount show the coin alone, but for the package and the surprise.
  EXPECT_EQ(amounts(), (std::vector<std::string>{"500", "Surprise"}));
}

TEST_F(SignInJourney, AClaimPaysCelebratesAndTheQueueGoesOnWhenTheCelebrationCloses) {
  queue({signEntry(0), notice("Next"), notice("Last")});
  arrive();
  const std::int64_t before = qv().player.getMoney();
  player.tap("sign.claim");
  player.waitFor("reward.ok");
  EXPECT_EQ(claims(), 1u);
  EXPECT_FALSE(player.sees("sign.claim"));
  EXPECT_EQ(qv().player.getMoney(), before + 1000);
  // The phone's balance has to agree with the account the server holds, not just with the expected
  // sum.
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_TRUE(qv().player.getIsSign());
  // The next entry is held back while the celebration is open, although the sign-in popup has
  // already gone.
  EXPECT_FALSE(player.seesText("Next"));

  player.tap("reward.ok");
  EXPECT_EQ(player.reads("popup.text"), "Next");
  // Time enough for a second, unwanted step of the queue to show itself.
  player.wait(1s);
  EXPECT_FALSE(player.seesText("Last"));
}

TEST_F(SignInJourney, AClaimThatComesAfterClosingByHandPaysAndMovesTheQueueOnOnlyOnce) {
  queue({signEntry(0), notice("Next"), notice("Last")});
  arrive();
  // The delay lets the back press land before the reply. Closing by hand already moves the queue
  // to "Next", so closing the late celebration must not move it again, or "Last" would appear.
  server.web.faults["Sign-reward"].delay = 2s;
  player.tap("sign.claim");
  player.pressBack();
  EXPECT_EQ(player.reads("popup.text"), "Next");
  player.waitFor("reward.ok");
  EXPECT_EQ(qv().player.getMoney(), account().money);
  player.tap("reward.ok");
  player.wait(1s);
  EXPECT_EQ(player.reads("popup.text"), "Next");
  EXPECT_FALSE(player.seesText("Last"));
}

TEST_F(SignInJourney, TwoTapsSendTwoClaimsAndTheRefusedOneOnlySaysSo) {
  queue({signEntry(0), notice("Next")});
  arrive();
  // Both taps fall within the second before the first reply. The server pays one claim and refuses
  // the other, and the refusal must neither close the celebration nor release the queue.
  server.web.faults["Sign-reward"].delay = 1s;
  player.tap("sign.claim");
  player.tap("sign.claim");
  player.waitFor("reward.ok");
  player.waitForTip(poker::text("SIGN", "GET"), 8s);
  EXPECT_EQ(claims(), 2u);
  EXPECT_FALSE(player.seesText("Next"));
  player.tap("reward.ok");
  EXPECT_EQ(player.reads("popup.text"), "Next");
}

TEST_F(SignInJourney, AlreadyClaimedSaysSoClosesAndTheQueueGoesOn) {
  queue({signEntry(3), notice("Next")});
  // The refusal carries code 1, the same one the sandbox server gives for a second claim on one
  // day.
  server.web.faults["Sign-reward"].reply = Reply::refusal(1);
  arrive();
  player.tap("sign.claim");
  player.waitForTip(poker::text("SIGN", "GET"), 8s);
  EXPECT_EQ(player.reads("popup.text"), "Next");
  EXPECT_FALSE(player.sees("sign.claim"));
}

TEST_F(SignInJourney, ATimedOutClaimSaysSoOnceAndCanBeSentAgain) {
  queue({signEntry(1)});
  // The fault applies once, so the first claim times out and the second reaches the server. The
  // popup has to stay open in between for the button to be tapped again.
  server.web.faults["Sign-reward"] = {.error = 28, .times = 1};
  arrive();
  player.tap("sign.claim");
  player.waitForTip(poker::text("HTTP", "TIMEOUT"), 8s);
  EXPECT_TRUE(player.sees("sign.claim"));
  player.tap("sign.claim");
  player.waitFor("reward.ok");
  EXPECT_EQ(claims(), 2u);
}

TEST_F(SignInJourney, TheServersStreakGrowsDayByDayAndAMissedDayStartsItAgain) {
  // This first call also logs the second phone in; on that first day no sign-in is offered.
  EXPECT_EQ(offeredSign(), Json());

  server.options.startTime += kDay;
  EXPECT_EQ(offeredSign()["reward_info"]["num"].asInt(), 0);
  EXPECT_EQ(callAsOther("Sign-reward")["info"]["add_money"].asInt(), 1000);
  EXPECT_EQ(callAsOther("Sign-reward")["ret"].asInt(), 1);
  // Once the day is claimed the entry disappears from the offers until the date changes.
  EXPECT_EQ(offeredSign(), Json());

  server.options.startTime += kDay;
  EXPECT_EQ(offeredSign()["reward_info"]["num"].asInt(), 1);
  EXPECT_EQ(callAsOther("Sign-reward")["info"]["add_money"].asInt(), 2000);

  // Two days forward leaves one whole day without a claim, so the count falls back to 0 and the
  // pay to the first day's 1000.
  server.options.startTime += 2 * kDay;
  EXPECT_EQ(offeredSign()["reward_info"]["num"].asInt(), 0);
  EXPECT_EQ(callAsOther("Sign-reward")["info"]["add_money"].asInt(), 1000);
}

TEST_F(SignInJourney, TheServersWheelComesOnANewDayBeforeTheSignInAndOnlyUntilItIsSpun) {
  // Collects the names in the order the server sends them, since the test checks the order as well
  // as the presence.
  const auto offered = [this] {
    std::vector<std::string> names;
    const Json config = callAsOther("Config-load");
    for (const Json& entry : config["info"]["pop"].items()) names.push_back(entry["name"].asString());
    return names;
  };
  EXPECT_EQ(offered(), std::vector<std::string>{"registerReward"});
  server.options.startTime += kDay;
  EXPECT_EQ(offered(), (std::vector<std::string>{"registerReward", "turntable", "sign"}));
  const Json config = callAsOther("Activity-turntableConfig")["info"];
  EXPECT_EQ(config["can"].asInt(), 1);
  EXPECT_EQ(config["ids"].items().size(), 8u);
  const Json prize = callAsOther("Activity-playTurntable")["info"];
  // A prize may be chips or points, so only their sum is sure to be above zero.
  EXPECT_GT(prize["addMoney"].asInt() + prize["addPoint"].asInt(), 0);
  EXPECT_EQ(callAsOther("Activity-playTurntable")["ret"].asInt(), 1);
  // Spinning removes the wheel alone; the sign-in has not been claimed and stays.
  EXPECT_EQ(offered(), (std::vector<std::string>{"registerReward", "sign"}));
  EXPECT_EQ(callAsOther("Activity-turntableConfig")["info"]["can"].asInt(), 0);
}

}  // namespace
