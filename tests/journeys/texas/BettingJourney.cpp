/*
 * Plays single hands at the table to check the betting bar: the raise panel with its slider and
 * presets, the actions armed ahead of the turn, and calls for more than the stack. Each test fixes
 * the button and the bots' moves before the hand starts, so the prices the player meets are known.
 * What the controls read is then compared with the moves the server received.
 */
#include "TexasJourney.h"

namespace texas {
namespace {

using testing::Pair;

TEST_F(TexasJourney, TheSliderSendsWhatItShows) {
  me.join();
  table().arrangeNextHand({.dealer = me.bot(1).seat, .moves = {{me.bot(4).seat, {{kRaise, 450}}}}});
  me.waitForTurn();
  EXPECT_EQ(player.reads("texas.call"), "c450");
  player.tap("texas.raise");
  EXPECT_FALSE(player.sees("texas.fold"));
  // A tap on the table closes the panel without sending anything, and the fold button comes back.
  player.tapAt({400, 400});
  player.waitFor("texas.fold");
  EXPECT_EQ(player.reads("texas.raise"), "a");

  player.tap("texas.raise");
  // The panel opens on the least legal raise. The bot went from the blind of 200 to 450, a step of
  // 250, so the next raise is at least 700.
  EXPECT_EQ(player.reads("texas.raiseValue"), "700");
  player.wait(0.2s);
  player.tap("texas.raise");
  player.waitUntil([&] { return !me.hasTurn(); });

  me.waitForTurn();
  player.tap("texas.raise");
  player.drag("texas.thumb", {1150, 175});
  const std::string shown = player.reads("texas.raiseValue");
  EXPECT_EQ(shown, "5200");
  EXPECT_EQ(player.reads("texas.raise"), shown);
  player.tap("texas.raise");
  player.waitUntil([&] { return !me.hasTurn(); });
  EXPECT_THAT(sent(), ElementsAre(Pair(kRaise, 700), Pair(kRaise, 5'200)));
}

TEST_F(TexasJourney, ARefusedPresetGivesTheBarBackAndThoseAboveTheStackAreOff) {
  account().money = 9'000;
  me.join();
  // After a raise from 200 to 1,500, the least legal raise is 2,800. The preset of 2,000 is
  // therefore refused and the one of 4,000 accepted, while 10,000 lies above the stack of 9,000
  // and cannot be tapped.
  table().arrangeNextHand({.dealer = me.bot(1).seat, .moves = {{me.bot(4).seat, {{kRaise, 1'500}}}}});
  me.waitForTurn();
  player.tap("texas.raise");
  EXPECT_EQ(player.reads("texas.preset.60"), "6000");
  EXPECT_FALSE(player.canTap("texas.preset.100"));
  player.tap("texas.preset.20");
  player.waitForTip("Your bet was not accepted");
  EXPECT_TRUE(player.canTap("texas.fold"));

  player.tap("texas.raise");
  player.tap("texas.preset.40");
  player.waitUntil([&] { return player.sees("texas.bet.5"); });
  EXPECT_EQ(player.reads("texas.bet.5"), "4000");
  // The refused raise is listed too, since it did reach the server.
  EXPECT_THAT(sent(), ElementsAre(Pair(kRaise, 2'000), Pair(kRaise, 4'000)));
}

TEST_F(TexasJourney, PreActionsAnswerTheTurnUnlessThePriceHasMoved) {
  me.join();
  // With the button, the player acts last after the flop, which leaves time to arm a toggle before
  // bots 3 and 4 have moved.
  table().arrangeNextHand({.dealer = me.seat(),
                           .moves = {{me.bot(3).seat, {{kCall}, {kCheck}, {kCheck}, {kCall}, {kRaise, 600}}},
                                     {me.bot(4).seat, {{kCall}, {kCheck}, {kRaise, 800}}}}});
  const auto arm = [&](const char* toggle, const char* reading) {
    player.waitUntil([&] { return player.canTap(toggle); });
    player.wait(0.15s);
    // The reading is taken from preCall even when the other toggle is armed, as it shows the price
    // at that moment.
    EXPECT_EQ(player.reads("texas.preCall"), reading);
    player.tap(toggle);
  };
  const auto waitForMoves = [&](std::size_t count) {
    player.waitUntil([&] { return sent().size() == count; });
    player.wait(0.3s);
  };
  arm("texas.preCall", "z200");
  waitForMoves(1);
  arm("texas.preCall", "f");
  waitForMoves(2);
  arm("texas.callAny", "f");
  waitForMoves(3);
  // This is armed while there is nothing to pay. Bot 3 then raises to 600, so the armed answer
  // lapses, the turn comes to the player and no fourth move is sent.
  arm("texas.preCall", "f");
  me.waitForTurn();
  EXPECT_THAT(sent(), ElementsAre(Pair(kCall, 200), Pair(kCheck, 0), Pair(kCall, 800)));
}

TEST_F(TexasJourney, CheckOrFoldNeverGoesAllInButATapSendsTheWholeCall) {
  account().money = 4'000;
  me.join();
  me.bot(4).account.money = 30'000;
  table().arrangeNextHand({.dealer = me.seat(), .moves = {{me.bot(4).seat, {{kCall}, {kRaise, 20'000}}}}});
  me.play("texas.call");
  player.waitFor("texas.board.3");
  // Armed on the flop before the bot raises to 20,000. The turn must still arrive, with neither a
  // fold nor a call sent in the player's name.
  player.tap("texas.preCall");
  me.waitForTurn();
  EXPECT_EQ(player.reads("texas.call"), "a");
  EXPECT_FALSE(player.canTap("texas.raise"));
  me.play("texas.call");
  // The full price of 20,000 is sent although no more than 3,800 is left after the first call. The
  // all-in mark then shows how the bet was taken.
  EXPECT_THAT(sent(), ElementsAre(Pair(kCall, 200), Pair(kCall, 20'000)));
  EXPECT_TRUE(player.waitFor("allIn").isWithin(ownView()));
}

TEST_F(TexasJourney, TheTurnOutlastsAFoldOutOfTurnAndThePanelKnowsTheStackAfterATip) {
  account().money = 10'000;
  me.join();
  table().arrangeNextHand({.dealer = me.buttonForFirstWord()});
  me.waitForTurn();
  // A fold by somebody who is not on turn must not end the player's own turn.
  server.game.send(account().uid, Acted{.uid = me.bot(0).uid(), .ptype = kFold});
  player.tap("texas.tip");
  player.wait(0.5s);
  ASSERT_TRUE(player.sees("texas.raise"));
  player.tap("texas.raise");
  EXPECT_EQ(player.reads("texas.preset.100"), "10k");
  // The stack began at exactly 10,000, so this preset would have been within reach. The tip has
  // taken the stack below it, and the panel must know.
  EXPECT_FALSE(player.canTap("texas.preset.100"));
}

}  // namespace
}  // namespace texas
