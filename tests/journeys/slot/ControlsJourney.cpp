/*
 * Works the slot machine by its button, lever, steppers and paytable, and checks that what the
 * panel shows agrees with what the server charged and drew. Results are queued on the account
 * beforehand, so a spin lands on a known grid, and spins() tells how many requests reached the
 * server. Delays, ignored commands and dropped connections on the game socket place an action
 * before, during or after a result. Most journeys wait for the machine to rest before they compare
 * balances, because the client's amount settles with the reels.
 */
#include <limits>

#include "base/Json.h"
#include "engine/NineSlice.h"
#include "games/slot/SlotRes.h"
#include "journeys/slot/SlotJourney.h"
#include "ui/UIButton.h"

namespace slot {
namespace {

TEST_F(SlotJourney, ReelsLandOnTheResultAtAnyFrameRate) {
  openSlot();
  for (const base::Seconds frame : {1.0s / 60, 0.1s, 0.35s}) {
    // The symbol differs with the frame time: 1/60 s gives 0, 0.1 s gives 1 and 0.35 s gives 3. A
    // grid left over from the previous round therefore cannot pass for the new one.
    const auto grid = with(quietGrid(), {1, 6, 11}, static_cast<int>(frame.count() * 10) % 10);
    sandbox::arrangeSlot(account(), grid);
    // Counted before the tap, because the loop below first waits for this spin to reach the server
    // and then for the reels to stop.
    const std::size_t before = spins().size();
    player.tap("slot.spin");
    while (spins().size() == before || controller().isSlotActive() || controller().awaitsResult()) phone.step(frame);
    EXPECT_EQ(shownGrid(), grid) << frame.count();
  }
}

TEST_F(SlotJourney, HoldingTheButtonSpinsUntilItIsHeldAgain) {
  openSlot();
  // Automatic spinning goes on until it is held again, so enough quiet results are queued to keep
  // wins and their popups out of the way.
  for (int spin = 0; spin < 12; ++spin) sandbox::arrangeSlot(account(), quietGrid());
  holdSpin(2.2s);
  EXPECT_TRUE(slot()->getAutoCheckBox().isChecked());
  player.waitUntil([this] { return spins().size() >= 3; }, 60s);
  // Leaving is refused with a tip while the machine spins by itself.
  player.tap("slot.back");
  player.waitForTip(poker::text("SLOT", "EXIT_TIP"));
  holdSpin(2.2s);
  EXPECT_FALSE(slot()->getAutoCheckBox().isChecked());
  waitForRest();
  const std::size_t spun = spins().size();
  // The pause would let a further automatic spin through if the second hold had not ended them.
  player.wait(5s);
  EXPECT_EQ(spins().size(), spun);
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(SlotJourney, APressThatEndsWithoutATapOrHoldStartsNothing) {
  openSlot();
  const auto point = player.reach(player.waitFor("slot.spin"));
  ASSERT_TRUE(point);
  player.press(*point);
  auto& face = static_cast<ui::UIButton&>(player.waitFor("slot.spin")).face();
  EXPECT_EQ(face.picture().name(), SlotRes::spinPressed);
  // The finger slides off the button before it lifts. That makes neither a tap nor a hold, yet the
  // button must still get its normal picture back.
  player.moveTo(*point + engine::Vec2{-300, 200});
  player.release();
  EXPECT_EQ(face.picture().name(), SlotRes::spinNormal);
  player.wait(3s);
  EXPECT_FALSE(slot()->getAutoCheckBox().isChecked());
  EXPECT_TRUE(spins().empty());

  // A second tap too quick to count is no hold either.
  sandbox::arrangeSlot(account(), quietGrid());
  // The second press comes 0.03 s after the first and is not counted as a tap. It must not leave a
  // hold running either, which would switch automatic spinning on during the wait.
  for (int tap = 0; tap < 2; ++tap) {
    player.press(*point);
    player.wait(0.03s);
    player.release();
  }
  player.wait(3s);
  EXPECT_FALSE(slot()->getAutoCheckBox().isChecked());
  waitForRest();
  EXPECT_EQ(spins().size(), 1u);
}

TEST_F(SlotJourney, ARefusedSpinEndsAutomaticSpinningAndGivesTheMachineBack) {
  openSlot();
  account().money = 100;  // the server's balance, which the panel does not know yet
  holdSpin(2.2s);
  player.waitForTip(poker::text("COMMON", "MONEY_NOT_ENOUGH"));
  waitForRest();
  EXPECT_TRUE(slot()->getHandler().isEnabled());
  // One request shows that automatic spinning ended with the refusal instead of asking again and
  // again.
  EXPECT_EQ(spins().size(), 1u);

  qv().player.setMoney(100);  // now the panel refuses by itself
  player.tap("slot.spin");
  player.wait(1s);
  // Still the one request from before: the panel refused without asking the server.
  EXPECT_EQ(spins().size(), 1u);
  EXPECT_TRUE(slot()->getHandler().isEnabled());
  player.tap("slot.back");
  player.waitUntil([this] { return !slot(); });
}

TEST_F(SlotJourney, APullBeforeTheResultIsNotChargedTwice) {
  openSlot();
  // The result is held back for 1.5 s, so both the tap and the drag on the lever fall while the
  // first spin is still unanswered.
  server.game.faults.delay = 1.5s;
  player.tap("slot.spin");
  player.wait(0.5s);
  player.tap("lever");
  const engine::Vec2 lever = player.waitFor("lever").worldBox().center();
  player.drag(lever + engine::Vec2{0, 100}, lever + engine::Vec2{0, -100});
  waitForRest();
  EXPECT_EQ(spins().size(), 1u);
  EXPECT_EQ(qv().player.getMoney(), account().money);

  // A pull that starts while the request is on its way and ends once the reels turn.
  const auto grid = with(quietGrid(), {1}, 7);
  sandbox::arrangeSlot(account(), grid);
  // The result takes as long as a pull. The next pull starts half a pull after the request
  // arrives, so it is still moving when the reels start and ends about half a pull later, under
  // the running reels.
  server.game.faults.delay = room::Lever::kPull;
  player.tap("lever");
  player.waitUntil([this] { return spins().size() == 2; });
  player.wait(room::Lever::kPull / 2);
  player.tap("lever");
  ASSERT_TRUE(slot()->getHandler().isPulling());
  player.waitUntil([this] { return controller().isSlotActive(); });
  waitForRest();
  EXPECT_EQ(spins().size(), 2u) << "a second spin under the reels of the first";
  EXPECT_EQ(shownGrid(), grid);
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(SlotJourney, TheLeverSpinsByHandAndTheLinesAndBetStepWrap) {
  openSlot();
  // All nine lines are on at first, so one more wraps round to 1.
  player.tap("slot.linesPlus");
  EXPECT_EQ(player.reads("slot.lines"), "1");
  EXPECT_EQ(slot()->getLineNode().litLines(), (std::vector<int>{1}));
  // The bet starts on the second of four steps. One step down reaches the first and another wraps
  // to the last, 100,000; the step up after that wraps back to the first, 100. With one line lit,
  // the total is also 100.
  player.tap("slot.betMinus");
  player.tap("slot.betMinus");
  EXPECT_EQ(player.reads("slot.bet"), "100,000");
  player.tap("slot.betPlus");
  EXPECT_EQ(player.reads("slot.totalBet"), "100");
  player.tap("lever");
  player.waitUntil([this] { return spins().size() == 1; });
  waitForRest();
  EXPECT_EQ(spins().front().num, 1);
  EXPECT_EQ(spins().front().money, 100);
}

TEST_F(SlotJourney, APanelOpenedWhileTheSocketIsDownTakesTheStepsOnceItIsBack) {
  player.signInAsGuest();
  // Ignoring connections before dropping them keeps the client offline while the panel opens. The
  // steps come from the server's configuration, so until then the bet reads 0.
  server.game.faults.connect = sandbox::GameFaults::Connect::ignore;
  server.game.dropAll();
  player.tap("hall.slot");
  player.waitFor("slot.spin");
  EXPECT_EQ(player.reads("slot.bet"), "0");
  server.game.faults.connect = sandbox::GameFaults::Connect::accept;
  player.waitUntil([this] { return slot()->getBetBar().hasSteps(); }, 60s);
  EXPECT_EQ(player.reads("slot.bet"), "500");
  spinOnce();
  // The request carries the bet for one line, not the total.
  EXPECT_EQ(spins().back().money, 500);
}

TEST_F(SlotJourney, AJackpotFollowsABigWinAndThePaytableTurnsItsPages) {
  player.signInAsGuest();
  account().money = 10'000'000;
  // The server and the panel each check the balance before a spin, so both must know of the new
  // amount.
  qv().player.setMoney(account().money);
  player.tap("hall.slot");
  player.waitUntil([this] { return slot() && slot()->getBetBar().hasSteps(); });
  // Two steps up from the second lead to the highest bet: 100,000 a line, or 900,000 over nine
  // lines. The guest's own chips would not pay for that.
  for (int step = 0; step < 2; ++step) player.tap("slot.betPlus");
  sandbox::arrangeSlot(account(), with(with(quietGrid(), {6, 7, 8, 9, 10}, 8), {1, 4, 15}, S));
  const std::int64_t pot = account().money;
  player.tap("slot.spin");
  player.waitFor("slot.bigWin.picture", 30s);
  player.tap("slot.bigWin.picture");
  player.waitFor("slot.jackpot", 5s);
  waitForRest();
  EXPECT_GT(account().money, pot);
  EXPECT_EQ(qv().player.getMoney(), account().money);

  player.tap("slot.help");
  auto& swipe = player.waitFor("slot.help.swipe");
  const engine::Vec2 middle = swipe.worldBox().center();
  // A drag of 10 units is still too short to turn the page, while 11 turn it, in both directions.
  player.drag(middle, middle + engine::Vec2{10, 0});
  EXPECT_TRUE(player.sees("slot.help.page1"));
  player.drag(middle, middle + engine::Vec2{-11, 0});
  EXPECT_TRUE(player.sees("slot.help.page2"));
  EXPECT_TRUE(player.seesText("2-1"));
  player.drag(middle, middle + engine::Vec2{11, 0});
  EXPECT_TRUE(player.sees("slot.help.page1"));
}

}  // namespace
}  // namespace slot

namespace slot {
namespace {

TEST_F(SlotJourney, ASpinLostWithTheConnectionLeavesTheMachineUsableOnceItIsBack) {
  openSlot();
  // The server drops the purchase unanswered. The fault is cleared before the connection falls, so
  // that spins after the new login are answered again.
  server.game.faults.ignored = {protocol::slot::Buy::kCommand};
  player.tap("slot.spin");
  player.wait(0.5s);
  server.game.faults.ignored.clear();
  server.game.dropAll();
  // Being back online is not enough: the machine must also have given up the lost result, or it
  // would not take the next spin.
  player.waitUntil([this] { return slot()->getIsReconnect() && !controller().awaitsResult(); }, 60s);
  EXPECT_EQ(player.reads("slot.bet"), "500");
  spinOnce();
  EXPECT_EQ(qv().player.getMoney(), account().money);
}

TEST_F(SlotJourney, TheButtonsTakeTouchesAgainWhenTheShopCloses) {
  openSlot();
  player.tap("slot.shop");
  // The machine is itself a popup, so two means that the shop is open over it and one that it has
  // closed.
  player.waitUntil([this] { return qv().popups.getPopups().size() == 2; });
  player.wait(1s);
  player.pressBack();
  player.waitUntil([this] { return qv().popups.getPopups().size() == 1; });
  player.tap("slot.linesMinus");
  EXPECT_EQ(player.reads("slot.lines"), "8");
}

TEST_F(SlotJourney, AResultTheReelsCannotShowIsRefusedAndAmountsAtTheLimitsAreShown) {
  openSlot();
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max(), kLeast = std::numeric_limits<std::int64_t>::min();
  protocol::slot::BuyReply odd{
      .premoney = kLeast, .money = kMost, .totleBet = kMost, .addMoney = kMost, .reward = kMost};
  odd.freeNum = std::numeric_limits<int>::min();
  odd.ids = quietGrid();
  // One symbol short of the fifteen that the grid holds, so the reels must not start.
  odd.ids.pop_back();
  server.game.send(account().uid, odd);
  player.wait(1s);
  EXPECT_FALSE(controller().isSlotActive());
  EXPECT_TRUE(slot()->getHandler().isEnabled());

  // The length is right this time, but the last cell holds a symbol that the reels do not have.
  odd.ids = with(quietGrid(), {15}, 13);
  server.game.send(account().uid, odd);
  player.wait(1s);
  EXPECT_FALSE(controller().isSlotActive());

  // The same extreme amounts with a grid that can be shown. They must pass through the reels and
  // the jackpot without overflowing, and the win is written out in full.
  odd.ids = quietGrid();
  server.game.send(account().uid, odd);
  player.waitUntil([this] { return qv().popups.find("slot.jackpot") != nullptr; }, 30s);
  player.tap("slot.jackpot.picture");
  waitForRest();
  EXPECT_EQ(player.reads("slot.win"), std::to_string(kMost));
}

TEST_F(SlotJourney, BetStepsThatAreNotFourWholeAmountsAreIgnored) {
  openSlot();
  for (const char* chips : {"10,x,30,40", "10,20,30", "10,20,30,40,50", ",,,", ""}) {
    // The pot goes along with each list of steps, but the bet must stay at 500 unless the list is
    // four whole numbers.
    server.game.send(account().uid, protocol::slot::Config{.pot = 7, .config = base::Json{{"chips", chips}}.encode()});
    player.wait(0.2s);
    EXPECT_EQ(player.reads("slot.bet"), "500") << chips;
  }
  server.game.send(account().uid, protocol::slot::Config{.pot = 7, .config = R"({"chips": "10,50,100,500"})"});
  player.wait(0.2s);
  // The second step is chosen again, here 50, and over nine lines it makes 50 × 9 = 450.
  EXPECT_EQ(player.reads("slot.bet"), "50");
  EXPECT_EQ(player.reads("slot.totalBet"), "450");
  EXPECT_EQ(player.reads("slot.pot"), "7");
}

}  // namespace
}  // namespace slot
