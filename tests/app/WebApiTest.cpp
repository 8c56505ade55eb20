/*
 * Drives the web client, and the player and catalogue requests built on it, against a sandbox
 * server whose answers are set by route in server.web.faults. A fault is set before the request
 * that it is meant for, and a wait lets the answer arrive. The fixture's call attaches five
 * callbacks that each write to log, so a test can compare their order as well as the choice
 * between them. The screen member is the owner whose lifetime decides which of them may still run.
 */
#include <algorithm>

#include "app/Catalogues.h"
#include "app/SignedIn.h"

namespace app {
namespace {

using base::Json;
using sandbox::Reply;

class Web : public SignedIn {
 protected:
  WebCall call(const base::Owner& owner) {
    // The apply callback is the one without an owner, which is why it can outlive the screen.
    return qv()
        .web.call("User-info")
        .withSpinner()
        .withTimeoutTip()
        .settled(owner, [this] { log += "settled "; })
        .apply([this](const Json&) { log += "apply "; })
        .then(owner, [this](const Json&) { log += "then"; })
        .refused(owner, [this](int ret, const Json&) { log += "refused " + std::to_string(ret); })
        .failed(owner, [this](int code) { log += "failed " + std::to_string(code); });
  }

  std::string outcome() {
    player.wait(0.1s);
    EXPECT_FALSE(qv().loading.isVisible());
    // Taking the log also empties it, so the next call in the same test starts from nothing.
    return std::exchange(log, {});
  }

  std::string log;
  base::Lifetime screen;
};

TEST_F(Web, EveryOutcomeEndsTheSpinnerAndReachesOneCallback) {
  // A body that is JSON but states no result counts as refusal -1, while a body that is not JSON
  // is failure -1. The row with error 28 must stay last: it raises the timeout tip, and each pass
  // begins by expecting no tips.
  const std::pair<sandbox::WebFault, std::string> cases[] = {
      {{}, "settled apply then"},
      {{.reply = Reply::refusal(3)}, "settled refused 3"},
      {{.body = R"({"info": 1})"}, "settled refused -1"},
      {{.body = "<html>"}, "settled failed -1"},
      {{.status = 500}, "settled failed 500"},
      {{.error = 28}, "settled failed 28"},
  };
  for (const auto& [fault, expected] : cases) {
    EXPECT_THAT(player.tips(), testing::IsEmpty());
    server.web.faults["User-info"] = fault;
    call(screen);
    EXPECT_EQ(outcome(), expected);
  }
  player.waitForTip(poker::text("HTTP", "TIMEOUT"));
}

TEST_F(Web, AScreensOwnFlagGivesOneTipForTimeOutsTogetherAndOtherFailuresLeaveTheSpinner) {
  const TimeoutFlag popup, otherPopup;
  const auto send = [](const TimeoutFlag& flag) {
    qv().web.call("User-info").withSpinner().withTimeoutTip(flag).keepingSpinnerOnFailure();
  };
  const auto timeOuts = [this] { return std::ranges::count(player.tips(), poker::text("HTTP", "TIMEOUT")); };
  server.web.faults["User-info"] = {.error = 28};
  // Of two that time out together the first tips and sets the flag, the second only clears it.
  send(popup);
  send(popup);
  player.wait(8s);
  EXPECT_EQ(timeOuts(), 1);
  EXPECT_FALSE(popup.isSet());
  // Another screen's flag is its own.
  send(otherPopup);
  // A lone timeout leaves its flag set, since no second one follows to clear it. The count reaches
  // 2 because the earlier tip is still in the list.
  player.wait(8s);
  EXPECT_EQ(timeOuts(), 2);
  EXPECT_TRUE(otherPopup.isSet());

  server.web.faults["User-info"] = {.status = 500};
  send(popup);
  player.wait(1s);
  // The failure has arrived by now but does not take the spinner down; it disappears by itself
  // within the next ten seconds.
  EXPECT_TRUE(qv().loading.isVisible());
  player.wait(10s);
  EXPECT_FALSE(qv().loading.isVisible());
}

TEST_F(Web, AClosedScreenStillUpdatesTheRecordUnlessItCancelsOrThePlayerSignsOut) {
  call(screen);
  // Renewing the lifetime silences the callbacks owned by the screen, settled and then, but leaves
  // apply to update the record.
  screen.renewLifetime();
  EXPECT_EQ(outcome(), "apply ");

  // With cancelWith the whole call belongs to the screen, so even apply is dropped.
  call(screen).cancelWith(screen);
  screen.renewLifetime();
  EXPECT_EQ(outcome(), "");

  call(screen);
  // Here the screen is still alive; clearing the account alone is enough to stop every callback.
  qv().player.clearAccount();
  EXPECT_EQ(outcome(), "");
}

TEST_F(Web, ARefreshOrARewardChangesOnlyTheBalancesThatItStates) {
  qv().player.setGold(7);
  // The reply gives money as text and leaves gold out, so money becomes 900 and gold keeps its 7.
  server.web.faults["User-info"].reply = Reply(Json{{"money", "900"}, {"name", "Sari"}});
  const int& updates = count(events::TEXAS_ROOM_UPDATE);
  qv().player.requestUserInfo();
  player.wait(0.1s);
  EXPECT_EQ(std::tuple(qv().player.getMoney(), qv().player.getGold(), updates), std::tuple(900, 7, 1));

  // Only point changes a balance here: points end at 25, while money stays 900 despite addMoney
  // and gold stays 7.
  qv().player.addReward(Reward::from({{"addMoney", 50}, {"gold", 1}, {"addPoint", 5}, {"point", 25}}));
  EXPECT_EQ(std::tuple(qv().player.getMoney(), qv().player.getGold(), qv().player.getPoints()), std::tuple(900, 7, 25));
}

TEST_F(Web, ARefreshWithoutChipsDoesNotLoseTheWelcomeGift) {
  qv().player.setMoney(1000);
  // Releasing the 300 must lead back to the full 1000, so a reply without money may neither zero
  // the balance nor overwrite the withheld part.
  qv().player.withholdMoney(300);
  server.web.faults["User-info"].reply = Reply(Json{{"name", "Sari"}});
  qv().player.requestUserInfo();
  player.wait(0.1s);
  qv().player.releaseWithheldMoney();
  EXPECT_EQ(qv().player.getMoney(), 1000);
}

TEST_F(Web, OnlyOneFieldRequestRunsAtATime) {
  int answers = 0;
  const auto ask = [&] {
    qv().player.requestUserInfoByFieldV2(account().uid, Json::array({"name"}), screen, [&](const Json&) { ++answers; });
  };
  // The second request is ignored while the first runs. Cancelling makes room for the third and
  // drops the first one's answer, and the fourth starts after the third has ended: three calls
  // reach the server and two answers come back.
  ask();
  ask();
  qv().player.cancelRequestUserInfoByFieldV2();
  ask();
  player.wait(0.1s);
  ask();
  player.wait(0.1s);
  EXPECT_EQ(std::tuple(server.web.calls("User-infoByField").size(), answers), std::tuple(3, 2));
}

TEST_F(Web, TheRoomListIsReadThroughItsMapAndSurvivesABadReply) {
  qv().player.setGameList(Json::decode(R"([{"gameid": 600}, {"gameid": 700}])"));
  // The map gives each field's column, counted from 1, so least_take is the third entry of a row.
  // Numbers may arrive as text, as "1000" and "2" do.
  server.web.faults["Room-getAllRoomList"].reply = Reply(Json::decode(R"({
      "map": {"quick_range": 1, "least_take": 3, "level": "2"},
      "list": {"600": [[[0, 50000], 1, "1000"], [[50000, -1], 2, 10000]], "700": []}})"));
  catalogues::getRoomInfo("v1");
  player.wait(0.1s);
  server.web.faults["Room-getAllRoomList"].reply = Reply(Json("down"));
  catalogues::getRoomInfo("v2");
  player.wait(0.1s);

  EXPECT_TRUE(catalogues::hasRoomList("v1"));
  // Game 600 takes its figure from the first row's least_take, and game 700, whose list is empty,
  // falls back to 500.
  EXPECT_EQ(std::tuple(qv().player.getRoomBankrupt(600), qv().player.getRoomBankrupt(700)), std::tuple(1000, 500));
  const auto levels = catalogues::roomList().value().levels(600);
  EXPECT_EQ(levels.at(1).level(), 2);
  // A range excludes its lower bound and includes its upper one, so 0 suits neither level and
  // 50000 only the first. An upper bound of -1 sets no limit.
  for (const auto& [balance, first, second] :
       {std::tuple{0, false, false}, {50000, true, false}, {50001, false, true}}) {
    EXPECT_EQ(std::pair(levels[0].suits(balance), levels[1].suits(balance)), std::pair(first, second)) << balance;
  }

  // Cut-off text in the stored state must count as no list at all, even for the version that was
  // held a moment ago.
  qv().state.putString(Const::KEY_ROOM_LIST_INFO, "{\"list\":");
  EXPECT_FALSE(catalogues::hasRoomList("v1"));
}

TEST_F(Web, EachMallKeepsItsOwnVersionAndOnlyWithItsList) {
  server.web.faults["Pointshop-getList"].reply = Reply(Json::array({1}));
  catalogues::getPointsMallInfo("point", "1");
  catalogues::getPointsMallInfo("gold", "1");
  catalogues::getPointsMallInfo("point", "2");
  // No time passes between the earlier calls and this change, so they still get the list; only the
  // last call fails, and gold keeps version 1.
  server.web.faults["Pointshop-getList"] = {.error = 7};
  catalogues::getPointsMallInfo("gold", "2");
  player.wait(0.1s);
  EXPECT_TRUE(catalogues::hasPointsMall("point", "2"));
  EXPECT_TRUE(catalogues::hasPointsMall("gold", "1"));
}

}  // namespace
}  // namespace app
