#include "app/net/GameSocket.h"
#include "journeys/slot/SlotJourney.h"

namespace slot {
namespace {

class FreeSpinsJourney : public SlotJourney {
 protected:
  // A pick of free spins, and quiet spins to follow it.
  void arrangeAward(int quietSpins = 25) {
    sandbox::arrangeSlot(account(), with(quietGrid(), {1, 8, 15}, F));
    for (int spin = 0; spin < quietSpins; ++spin) sandbox::arrangeSlot(account(), quietGrid());
  }

  void spinToPick() {
    player.tap("slot.spin");
    player.waitFor("slot.pick.box0");
  }

  int pickBox(int box) {
    player.tap(base::fill("slot.pick.box%s", box));
    player.waitUntil([this] { return !server.game.received<protocol::slot::PickMe>().empty(); });
    player.waitUntil([this] { return slot()->getAutoCheckBox().getFreeSpins() > 0; });
    return account().extra["slot"]["freeNum"].asInt();
  }

  // Free spins that an earlier visit left on the server, and the grids that they show.
  void leaveFreeSpins(const std::vector<std::vector<int>>& grids) {
    for (const auto& grid : grids) sandbox::arrangeSlot(account(), grid);
    base::Json kept = account().extra["slot"];
    kept.set("freeNum", static_cast<int>(grids.size()));
    account().extra.set("slot", kept);
  }

  void waitForTheEnd() {
    player.waitUntil([this] { return qv().popups.find("slot.complete") != nullptr; }, 300s);
    player.tap("slot.collect");
    waitForRest();
  }
};

TEST_F(FreeSpinsJourney, APickedAwardSpinsByItselfCountsDownAndEnds) {
  openSlot();
  arrangeAward();
  spinToPick();
  const std::int64_t afterAward = account().money;
  const int awarded = pickBox(2);
  EXPECT_EQ(slot()->getAutoCheckBox().counter(), base::fill("(%s)", awarded - 1));
  player.tap("slot.back");  // refused while free spins run
  player.waitForTip(poker::text("SLOT", "EXIT_TIP"));
  waitForTheEnd();

  EXPECT_EQ(spins().size(), 1u + awarded);
  EXPECT_EQ(account().money, afterAward) << "free spins cost nothing";
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_FALSE(slot()->getAutoCheckBox().isChecked());
  EXPECT_EQ(slot()->getAutoCheckBox().getFreeSpins(), 0);
  player.tap("slot.back");
  player.waitUntil([this] { return !slot(); });
}

TEST_F(FreeSpinsJourney, ThePickClosedWithoutAChoiceIsDrawnAtTheNextRequest) {
  openSlot();
  arrangeAward();
  spinToPick();
  player.tap("slot.pick.picture");
  waitForRest();
  EXPECT_TRUE(server.game.received<protocol::slot::PickMe>().empty());
  // The server draws the award with the next spin, and the chain carries on from there.
  player.tap("slot.spin");
  waitForTheEnd();
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(FreeSpinsJourney, AnAwardOnTheLastFreeSpinStartsTheNextRound) {
  openSlot();
  sandbox::arrangeSlot(account(), with(quietGrid(), {1, 8, 15}, F));
  spinToPick();
  const int awarded = pickBox(0);
  for (int spin = 1; spin < awarded; ++spin) sandbox::arrangeSlot(account(), quietGrid());
  sandbox::arrangeSlot(account(), with(quietGrid(), {2, 8, 14}, F));  // the last free spin wins another pick
  for (int spin = 0; spin < 25; ++spin) sandbox::arrangeSlot(account(), quietGrid());
  player.waitFor("slot.pick.box1", 300s);
  player.tap("slot.pick.box1");
  player.waitUntil([this] { return qv().popups.find("slot.complete") != nullptr; });
  player.tap("slot.collect");
  // The spins of the second pick survive the end of the first round.
  player.waitUntil([this] { return slot()->getAutoCheckBox().getFreeSpins() > 0; });
  EXPECT_TRUE(slot()->getAutoCheckBox().isChecked());
  waitForTheEnd();
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(FreeSpinsJourney, FreeSpinsThatComeWhileAPullIsOnItsWayWaitForItsSpin) {
  player.signInAsGuest();
  const auto first = with(quietGrid(), {1}, 7), second = with(quietGrid(), {1}, 8);
  // The configuration, which the panel asks for once it shows, comes during the player's first pull, or while the
  // pull's request is on its way; or during a pull that the balance check then refuses, which sends nothing. With one
  // free spin left, the spin on its way is the last.
  struct Case {
    base::Seconds lag;
    bool tooFewChips = false;
    std::size_t left = 2;
  };
  for (const Case& each : {Case{room::Lever::kPull / 2}, Case{room::Lever::kPull * 5},
                           Case{room::Lever::kPull / 2, true}, Case{room::Lever::kPull * 5, false, 1}}) {
    SCOPED_TRACE(testing::Message() << each.lag.count() << (each.tooFewChips ? " too few chips" : "") << " left "
                                    << each.left);
    const bool duringThePull = each.lag < room::Lever::kPull;
    const std::size_t before = spins().size(), asked = server.game.received<protocol::slot::GetConfig>().size();
    using Grids = std::vector<std::vector<int>>;
    leaveFreeSpins(each.left == 1 ? Grids{first} : Grids{first, second});
    server.game.faults.delay = each.lag;
    player.tap("hall.slot");
    player.waitUntil([&] { return server.game.received<protocol::slot::GetConfig>().size() > asked; });
    if (each.tooFewChips) qv().player.setMoney(0);  // what the panel believes; a free spin asks for nothing
    player.tap("slot.spin");
    player.waitUntil([this] { return slot()->getBetBar().hasSteps(); });
    ASSERT_EQ(slot()->getHandler().isPulling(), duringThePull);
    ASSERT_EQ(spins().size(), before + (duringThePull ? 0 : 1));
    ASSERT_FALSE(slot()->getIsRunning());

    player.waitUntil([this] { return slot()->getIsRunning(); });
    if (each.left > 1) {
      player.waitUntil([&] { return !slot()->getIsRunning() || spins().size() > before + 1; }, 60s);
      EXPECT_EQ(spins().size(), before + 1) << "a second spin under the reels of the first";
      EXPECT_EQ(shownGrid(), first);
      EXPECT_EQ(slot()->getAutoCheckBox().getFreeSpins(), 1);
    }
    waitForTheEnd();
    EXPECT_EQ(spins().size(), before + each.left) << "a free spin that the server no longer has";
    EXPECT_EQ(shownGrid(), each.left == 1 ? first : second);
    EXPECT_EQ(qv().player.getMoney(), account().money);
    player.tap("slot.back");
    player.waitUntil([this] { return !slot(); });
  }
}

TEST_F(FreeSpinsJourney, AConfigurationThatWaitedForALostResultGivesWayToTheNextOne) {
  player.signInAsGuest();
  leaveFreeSpins({with(quietGrid(), {1}, 7), with(quietGrid(), {1}, 8)});
  server.game.faults.delay = room::Lever::kPull * 5;
  server.game.faults.lost = {protocol::slot::BuyReply::kCommand};
  player.tap("hall.slot");
  player.waitUntil([this] { return !server.game.received<protocol::slot::GetConfig>().empty(); });
  player.tap("slot.spin");
  player.waitUntil([this] { return slot()->getBetBar().hasSteps(); });
  ASSERT_TRUE(controller().awaitsResult());
  // The server spun the first of the two, and its result never came; the configuration after the next login counts
  // the one that is left.
  server.game.faults = {};
  server.game.dropAll();
  player.waitUntil([this] { return spins().size() == 2; }, 60s);
  EXPECT_EQ(slot()->getAutoCheckBox().getFreeSpins(), 1);
  waitForTheEnd();
  EXPECT_EQ(spins().size(), 2u);
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(FreeSpinsJourney, FreeSpinsGoOnAfterADroppedConnectionEvenWithTooFewChips) {
  openSlot();
  arrangeAward();
  spinToPick();
  pickBox(1);
  qv().player.setMoney(0);  // what the panel believes; a free spin asks for nothing
  player.waitUntil([this] { return spins().size() >= 3; }, 60s);
  server.game.dropAll();
  player.waitUntil([this] { return slot()->getIsReconnect(); }, 60s);
  waitForTheEnd();
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_EQ(account().extra["slot"]["freeNum"].asInt(), 0);
}

TEST_F(FreeSpinsJourney, SpinsThatTheServerDrewDuringALostConnectionRunOnceThePickHasClosed) {
  openSlot();
  arrangeAward();
  spinToPick();
  server.game.dropAll();
  // Back online while the pick is still open, whose choice the server has meanwhile drawn by chance.
  player.waitUntil([this] { return slot()->getIsReconnect(); }, 60s);
  player.waitUntil([this] { return !server.game.received<protocol::slot::GetConfig>().empty(); });
  const int drawn = account().extra["slot"]["freeNum"].asInt();
  ASSERT_GT(drawn, 0);
  ASSERT_TRUE(qv().popups.find("slot.pick"));
  const std::int64_t afterAward = account().money;
  player.tap("slot.pick.picture");
  waitForTheEnd();

  EXPECT_EQ(spins().size(), 1u + drawn);
  EXPECT_EQ(account().money, afterAward) << "free spins cost nothing";
  EXPECT_EQ(account().extra["slot"]["freeNum"].asInt(), 0);
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

}  // namespace
}  // namespace slot
