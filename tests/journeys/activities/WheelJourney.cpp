/*
 * Checks the lucky wheel from spin to prize: the angle at which it stops, the time it takes, the
 * celebration, and what is kept when it fails or is closed early. The spin's reply is scripted
 * with a sector and new totals, while the landing angle is compared with the popup's own angle
 * function, which has a table test of its own. Whether the configuration names a next goal decides
 * if the wheel stays open behind the prize, and several tests depend on that choice.
 */
#include <limits>

#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "features/activities/TurnTablePopup.h"
#include "support/app/Journey.h"

namespace {

using base::Json;
using sandbox::Reply;

class WheelJourney : public support::Journey {
 protected:
  // Signing in here lets every test begin in the hall with no queued popup. The options are a
  // parameter so that a derived fixture can change the window.
  explicit WheelJourney(const support::WorldOptions& options = {.market = "en"}) : Journey(options) {
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

  // Returns once the pointer can be tapped, so a test may spin straight away.
  void open(std::function<void()> onClosed = {}) {
    qv().routes.openWheel(std::move(onClosed));
    player.waitUntil([this] { return player.canTap("wheel.spin"); });
  }
  // The totals are fixed and unrelated to the prize, so a balance of 77,000 proves that it was
  // taken from the reply and not added up on the phone.
  void prizeOf(int id, std::int64_t chips, std::int64_t points = 0) {
    server.web.faults["Activity-playTurntable"].reply =
        Reply(Json{{"id", id}, {"addMoney", chips}, {"addPoint", points}, {"money", 77'000}, {"point", 90}});
  }
  float faceAngle() { return player.waitFor("wheel.face").rotation(); }
  std::size_t spins() { return server.web.calls("Activity-playTurntable").size(); }
};

TEST_F(WheelJourney, EachSectorRestsUnderThePointer) {
  // Sectors are 45 degrees apart and sector 5 rests at 0, so the angle is (5 - id) * 45 brought
  // into 0 to 360: sector 6 gives -45, hence 315. Ids outside 0 to 7 wrap round, -3 landing with
  // 5. The extreme values catch an overflow in the subtraction.
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  const std::pair<int, float> rests[] = {{0, 225},     {1, 180},         {2, 135},      {3, 90},          {4, 45},
                                         {5, 0},       {6, 315},         {7, 270},      {8, 225},         {-3, 0},
                                         {kMost, 270}, {kMost - 1, 315}, {kLeast, 225}, {kLeast + 1, 180}};
  for (const auto& [id, degrees] : rests) EXPECT_EQ(activities::wheelRestAngle(id), degrees) << id;
}

// The label under the wheel counts the rounds of the day, spun or not.
TEST_F(WheelJourney, TheRoundsPlayedAreTheDaysRounds) {
  for (const int rounds : {0, 3}) {
    for (int round = 0; round < rounds; ++round) {
      // Reports a finished round straight to the server's listeners, which spares playing one at a
      // table.
      for (const auto& listener : server.tables.roundListeners) listener(account(), 700, -100);
    }
    open();
    EXPECT_EQ(player.reads("wheel.played"), base::fill(poker::text("TURNTABLE", "HAVE_PLAYED"), rounds));
    player.closePopups();
  }
}

TEST_F(WheelJourney, ASpinLandsOnTheServersSectorInItsTimeAndCelebrates) {
  for (int id = 0; id < 8; ++id) {
    SCOPED_TRACE(id);
    prizeOf(id, 1'000 * (id + 1));
    open();
    player.tap("wheel.spin");
    const base::Seconds tapped = phone.ports.clock.now();
    // The wheel must still be turning after 4.5 seconds and have stopped by 8.5.
    player.wait(4.5s);
    EXPECT_FALSE(player.sees("wheel.highlight"));
    player.waitFor("wheel.highlight");
    EXPECT_LE(phone.ports.clock.now() - tapped, 8.5s);
    player.wait(0.3s);
    EXPECT_NEAR(faceAngle(), activities::wheelRestAngle(id), 0.01);
    player.waitFor("prize.picture");
    EXPECT_FALSE(player.reads("prize.name").empty());
    EXPECT_FALSE(player.sees("prize.tip"));
    EXPECT_EQ(qv().player.getMoney(), 77'000);
    player.wait(0.5s);
    // Without a next goal in the configuration the wheel has closed beneath the prize, so the next
    // pass opens a new one.
    EXPECT_FALSE(player.sees("wheel.spin"));
    player.tap("prize.ok");
    player.wait(0.5s);
    EXPECT_FALSE(player.sees("TurnTableRewardPopup"));
  }
}

TEST_F(WheelJourney, ThePointerTakesNoTapBetweenTheStopAndThePrize) {
  prizeOf(3, 500);
  // A next goal keeps the wheel open behind the prize, which lets the test read its number and
  // banner afterwards.
  server.web.faults["Activity-turntableConfig"].info = {{"nextAim", 5}};
  open();
  player.tap("wheel.spin");
  player.waitFor("wheel.highlight");
  EXPECT_FALSE(player.canTap("wheel.spin"));
  player.waitFor("prize.ok");
  EXPECT_EQ(spins(), 1u);
  EXPECT_EQ(player.reads("wheel.aim"), "5");
  EXPECT_TRUE(player.sees("wheel.banner"));
}

TEST_F(WheelJourney, ASpinWithoutASectorOrThatIsNoJsonSaysSoAndCloses) {
  for (const bool json : {true, false}) {
    SCOPED_TRACE(json);
    // Clears the reply of the first pass, which would otherwise still be set beside the broken
    // body.
    server.web.faults.erase("Activity-playTurntable");
    if (json) {
      // An amount without a sector id leaves the wheel nowhere to stop, so it is treated like an
      // unreadable reply.
      server.web.faults["Activity-playTurntable"].reply = Reply(Json{{"addMoney", 5}});
    } else {
      server.web.faults["Activity-playTurntable"].body = "<html>";
    }
    int closed = 0;
    open([&closed] { ++closed; });
    player.tap("wheel.spin");
    player.waitForTip(poker::text("HTTP", "TIMEOUT"), 8s);
    player.wait(1s);
    EXPECT_FALSE(player.sees("wheel.spin"));
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(WheelJourney, ASpinThatFailsAfterTheWheelWasClosedStillSaysSo) {
  // The failure arrives two seconds after the tap, well after the back press has closed the wheel.
  server.web.faults["Activity-playTurntable"] = {.error = 28, .delay = 2s};
  open();
  player.tap("wheel.spin");
  player.pressBack();
  player.wait(0.5s);
  EXPECT_FALSE(player.sees("TurnTablePopup"));
  player.waitForTip(poker::text("HTTP", "TIMEOUT"));
}

TEST_F(WheelJourney, ThePrizeIsTheFirstSectorWithTheRepliedId) {
  // Two sectors share id 3, so the name tells which of them was picked.
  server.web.faults["Activity-turntableConfig"].info = {
      {"ids",
       Json::array({{{"id", 0}, {"name", "Other"}}, {{"id", 3}, {"name", "First"}}, {{"id", 3}, {"name", "Second"}}})}};
  prizeOf(3, 500);
  open();
  player.tap("wheel.spin");
  player.waitFor("prize.name");
  EXPECT_EQ(player.reads("prize.name"), "First");
}

TEST_F(WheelJourney, AWheelClosedBeforeItsPrizeStillKeepsTheTotals) {
  prizeOf(1, 2'000, 5);
  open();
  player.tap("wheel.spin");
  // Two seconds is before the earliest stop. The eight that follow outlast the rest of the spin,
  // so a prize popup would have appeared by then.
  player.wait(2s);
  player.pressBack();
  player.wait(8s);
  EXPECT_EQ(qv().player.getMoney(), 77'000);
  EXPECT_EQ(qv().player.getPoints(), 90);
  EXPECT_FALSE(player.sees("prize.ok"));
}

TEST_F(WheelJourney, APointsPrizeSaysWhereToSpendThemAndItsButtonOpensThePointsMall) {
  // No chips and 5 points, the case in which the prize shows its tip and its button leads to the
  // mall.
  prizeOf(2, 0, 5);
  int closed = 0;
  open([&closed] { ++closed; });
  player.tap("wheel.spin");
  player.waitFor("prize.tip");
  EXPECT_EQ(player.reads("prize.tip"), poker::text("TURNTABLE", "PHONECARD_TIPS"));
  EXPECT_EQ(qv().player.getPoints(), 90);
  // With no next goal the wheel has gone under its celebration.
  EXPECT_EQ(closed, 1);
  player.tap("prize.ok");
  player.waitFor("PointsMallPopup");
  EXPECT_FALSE(player.sees("TurnTableRewardPopup"));
}

// The same wheel in a window twice as wide as it is high, which leaves room beside the celebration
// to tap.
class WideWheelJourney : public WheelJourney {
 protected:
  WideWheelJourney() : WheelJourney({.market = "en", .window = {1440, 720}}) {}
};

TEST_F(WideWheelJourney, ATapBesideTheCelebrationClosesNothing) {
  prizeOf(4, 1'000);
  server.web.faults["Activity-turntableConfig"].info = {{"nextAim", 5}};
  open();
  player.tap("wheel.spin");
  player.waitFor("prize.ok");
  // The two points lie 15 units in from the left and right edges.
  for (const engine::Vec2 beside : {engine::Vec2{15, 360}, engine::Vec2{1425, 600}}) {
    player.tapAt(beside);
    player.wait(0.5s);
    EXPECT_TRUE(player.sees("TurnTableRewardPopup"));
  }
  player.tap("prize.ok");
  player.wait(0.5s);
  EXPECT_FALSE(player.sees("TurnTableRewardPopup"));
  // The wheel has stayed open thanks to the next goal and now offers its go button.
  EXPECT_TRUE(player.canTap("wheel.go"));
}

}  // namespace
