/*
 * Puts a seated Gaple player through interruptions of the app, a lost connection and server
 * messages that come late, out of order or with absurd values. The parameterized tests run once
 * for each kind of interruption and compare the screen with the server. Several plain tests send
 * made-up messages straight to the client through hear() and read the outcome from the screen or
 * from qv(). The lengths of the waits matter, since they decide whether a message meets an effect
 * still running.
 */
#include <limits>

#include "GapleJourney.h"
#include "app/MyApp.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "games/gaple/RoomViewPosition.h"
#include "room/seats/SeatView.h"
#include "support/app/Interruption.h"

namespace support {
namespace {

namespace wire = protocol::gaple;

class GapleInterruptions : public GapleJourney, public testing::WithParamInterface<Interruption> {
 protected:
  void interrupt(base::Seconds absence = 0.3s) {
    support::interrupt(phone, player, GetParam(), {.absence = absence});
    player.wait(0.15s);
  }

  // At the next moment when nothing is in flight.
  void expectTableRight() {
    // Another player's turn may end while the tiles are being compared, so it is waited out first.
    // On the own turn the next wait ends at once, because the phase is already something other
    // than betweenTurns.
    if (table().phase() == Phase::turn && !gaple.isOnTurn()) gaple.waitFor(Phase::betweenTurns);
    player.waitUntil([&] { return table().phase() != Phase::betweenTurns; });
    player.wait(0.15s);
    gaple.expectTilesAsOnServer();
  }
};

TEST_P(GapleInterruptions, TheTableIsRightAgainInEveryPhase) {
  const auto ownTurn = [&] { return gaple.isOnTurn(); };
  // The inner lambda copies the phase, because the parameter is gone by the time playUntil() runs
  // the predicate.
  const auto inPhase = [&](Phase phase) { return [this, phase] { return table().phase() == phase; }; };
  // The order is that of one game and the start of the next. "opening move" and "next game" share
  // a predicate and differ just by their place in the list. In "pass", ownTurn() comes first
  // because round() calls value(), which needs a round to exist.
  const std::pair<const char*, std::function<bool()>> moments[] = {
      {"countdown", inPhase(Phase::countdown)},
      {"deal", inPhase(Phase::dealing)},
      {"opening move", ownTurn},
      {"tile in flight", inPhase(Phase::betweenTurns)},
      {"another's turn", [&] { return table().phase() == Phase::turn && !ownTurn(); }},
      {"own turn", ownTurn},
      {"pass", [&] { return ownTurn() && !round().plainMove(); }},
      {"blocked", inPhase(Phase::showing)},
      {"result", inPhase(Phase::result)},
      {"next game", ownTurn},
  };
  gaple.stackDeal(Ending::blocked);
  for (const auto& [moment, hasCome] : moments) {
    SCOPED_TRACE(moment);
    gaple.playUntil(hasCome);
    interrupt();
    // These checks come before expectTableRight(), which may let the game move on. The marks are
    // compared with the phase the table has now, since the game may have left the chosen moment
    // during the absence.
    gaple.expectBalancesAsOnServer();
    EXPECT_EQ(player.sees("room.countdown"), table().phase() == Phase::countdown);
    EXPECT_EQ(player.sees("seat.3.pips"), table().phase() == Phase::showing);
    expectTableRight();
  }
}

TEST_P(GapleInterruptions, ComingBackEndsAutoPlay) {
  waitForOpeningMove();
  player.waitFor("autoPlay.cancel");
  interrupt(5s);
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  gaple.waitForTurn();
  player.wait(3s);
  gaple.expectTilesAsOnServer();
  gaple.move();
}

INSTANTIATE_TEST_SUITE_P(, GapleInterruptions, everyInterruption(), nameOf);

TEST_F(GapleJourney, APassPopupDoesNotOutlastAGameThatEndedMeanwhile) {
  waitForOpeningMove();
  gaple.playUntil([&] { return gaple.isOnTurn() && !round().plainMove(); });
  // Going away and coming back are separate steps here, so the absence lasts until the server's
  // game has reached its result rather than for a fixed time.
  phone.goToBackground();
  player.waitUntil([&] { return table().phase() == Phase::result; }, 60s);
  phone.returnAfter(0.1s);
  player.wait(1s);
  gaple.expectTilesAsOnServer();
  gaple.expectBalancesAsOnServer();
}

TEST_F(GapleJourney, AutoPlayDoesNotHoldAPlayerWhoseConnectionIsGone) {
  player.waitFor("autoPlay.cancel", 60s);
  // Has to precede dropAll(), or a quick reconnect could succeed and the connection would not stay
  // gone.
  server.game.faults.connect = sandbox::GameFaults::Connect::ignore;
  server.game.dropAll();
  player.tap("room.menu");
  player.tap("menu.back");
  player.tapText(poker::text("COMMON", "OK"));
  player.waitForPlace(app::kHallScene);
}

TEST_F(GapleJourney, ACoverWhoseButtonTheServerIgnoresLifts) {
  player.waitFor("autoPlay.cancel", 60s);
  server.game.faults.ignored = {protocol::CancelAutoPlay::kCommand};
  player.tap("autoPlay.cancel");
  // The cover must still stand nine seconds after the tap and be gone within two more, so its time
  // limit lies between about 9 and 11 seconds.
  player.wait(9s);
  EXPECT_TRUE(player.sees("autoPlay.cancel"));
  player.waitUntil([&] { return !player.sees("autoPlay.cancel"); }, 2s);
  player.tap("room.menu");
}

// Each group sends older balances and, about 0.1 s later, a newer one in another kind of message.
// The numbers tell which one won: 4444 over 111 and 333, 6666 over 555, 8888 over 777. The two
// seconds let a delayed update from an older message come due before the check.
TEST_F(GapleJourney, LateBalancesNeverReplaceNewerOnes) {
  const int own = gaple.uid();
  hear(wire::PassPaid{own, 111, -100, neighbour(), 222, 100});
  hear(wire::Result{1, {{.uid = own, .money = 333, .gamemoney = -100}}});
  hear(wire::LoginReply{.seatId = 2, .money = 4444});
  player.wait(2s);
  EXPECT_EQ(player.reads("seat.3.amount"), "4444");
  EXPECT_FALSE(player.sees("effect.amount"));

  hear(wire::Result{1, {{.uid = own, .money = 555}}});
  hear(protocol::RefreshMoneyUid{own, 6666});
  player.wait(2s);
  EXPECT_EQ(qv().player.getMoney(), 6666);

  hear(wire::Result{1, {{.uid = own, .money = 777}}});
  hear(protocol::SelfStood{.money = 8888});
  player.wait(2s);
  EXPECT_EQ(qv().player.getMoney(), 8888);
}

TEST_F(GapleJourney, AGameThatStartsRightAfterAResultShowsItsOwnBalances) {
  const int other = neighbour();
  hear(wire::Result{1, {{.uid = other, .money = 900}}});
  hear(wire::Start{.users = {{other, 800, 100}}});
  player.wait(2s);
  EXPECT_EQ(player.reads(gaple.seatPart(other, "amount")), "800");
}

TEST_F(GapleJourney, APlayerCardPutAwayAtOneTableDoesNotReturnAtTheNext) {
  player.tap("seat.4.tap");
  hear(protocol::AutoPlay{1});
  player.wait(1s);
  hear(wire::LoginReply{.seatId = 2});
  hear(protocol::AutoPlay{1});
  // Ending auto play is the step that could bring back the card put away by the first AutoPlay{1};
  // the login in between has changed the table.
  hear(protocol::AutoPlay{0});
  EXPECT_FALSE(player.sees("RoomUserInfoPopup"));
}

// In a hand the mark follows its dealer to the place the turned table gives them; after it, it goes.
TEST_F(GapleJourney, TheDealersMarkFollowsTheDealerOnlyWhileTheHandLasts) {
  const int seat = table().player(gaple.uid())->seat;
  const auto markBesideTheDealer = [&] {
    player.wait(0.5s);
    const auto views = player.all<room::SeatView>();
    const auto dealer = std::ranges::find(views, neighbour(), &room::SeatView::uid);
    return player.sees("room.dealerMark") &&
           player.waitFor("room.dealerMark").position() == gaple::BankerPosition((*dealer)->place());
  };
  hear(wire::Start{.dealerUid = neighbour()});
  EXPECT_TRUE(markBesideTheDealer());
  hear(protocol::SelfStood{});
  // Moving two seats turns the table. With the player on seat 0 and the dealer on 1, the dealer is
  // one seat further on; seen from seat 2 it is (1 - 2 + 4) % 4 = 3 seats further on.
  hear(protocol::SitReply{0, (seat + 2) % 4, 5000});
  EXPECT_TRUE(markBesideTheDealer());

  hear(wire::Result{});
  hear(protocol::SelfStood{});
  // Standing up leaves the mark in place, and sitting down again clears it. Without a mark here
  // the last check would prove nothing, hence the ASSERT.
  ASSERT_TRUE(player.sees("room.dealerMark"));
  hear(protocol::SitReply{0, seat, 5000});
  EXPECT_FALSE(player.sees("room.dealerMark"));
}

TEST_F(GapleJourney, ARefusedLoginSaysWhyAndLeadsToTheHall) {
  hear(wire::LoginReply{protocol::refusal::kTooRich});
  player.waitForTip(poker::text("DICE", "STR_TOO_MONEY"));
  player.waitForPlace(app::kHallScene);
}

TEST_F(GapleJourney, AbsurdPacketsInAnyOrderLeaveTheTableUsable) {
  base::Random random(5);
  const int own = gaple.uid();
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  const std::vector uids{own, own, neighbour(1), neighbour(2), 0, -1, 77};
  const std::vector numbers{
      0, 0, 1, 1, 2, 2, 3, 4, -1, 100, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  const std::vector<std::int64_t> amounts{0, 100, -100, kMost, -kMost - 1};
  const auto uid = [&] { return random.pick(uids); };
  const auto number = [&] { return random.pick(numbers); };
  const auto small = [&] { return random.between(-1, 4); };
  const auto amount = [&] { return random.pick(amounts); };
  const auto tile = [&] { return random.between(-2, 70); };
  const auto tiles = [&] {
    // A first factor of 0 gives an empty list. The parentheses make the product a length; braces
    // would make a list holding that one number.
    std::vector<int> ids(random.between(0, 1) * random.between(0, 40));
    std::ranges::generate(ids, tile);
    return ids;
  };
  const auto send = [&](const auto& message) { server.game.send(own, message); };
  const std::function<void()> packets[] = {
      [&] {
        send(wire::LoginReply{
            .tstatus = 1,
            .seatId = small(),
            .money = amount(),
            .state = small(),
            .dealerId = number(),
            .preBet = number(),
            .cards = tiles(),
            .users = {{.uid = uid(), .seatId = small(), .state = 1, .cardNum = tile()}, {uid(), number()}},
            .time = number(),
            .actionSeatId = small(),
            .centerCard = tile(),
            .leftCards = tiles(),
            .rightCards = tiles()});
      },
      [&] {
        send(wire::Start{uid(), 0, amount(), 0, tiles(), {{uid(), amount(), amount()}, {uid(), amount(), amount()}}});
      },
      [&] {
        send(wire::Start{uid(), 0, amount(), 0, tiles(), {}});
      },
      [&] {
        send(wire::DealerTurn{uid(), number()});
      },
      [&] {
        send(wire::Turn{uid(), number(), number()});
      },
      [&] {
        send(wire::Played{uid(), tile(), small(), 0, small(), small(), small()});
      },
      [&] {
        send(wire::Played{uid(), tile(), random.between(0, 2), 0, small(), small(), 0});
      },
      [&] {
        send(wire::PassPaid{uid(), amount(), amount(), uid(), amount(), amount()});
      },
      [&] {
        send(wire::ShowCards{random.between(0, 2), {{uid(), tiles()}, {uid(), tiles()}}, number()});
      },
      [&] {
        send(wire::Result{number(), {{.uid = uid(), .money = amount(), .gamemoney = amount()}, {.uid = uid()}}});
      },
      [&] { send(protocol::ReadyTime{tile()}); },
      [&] { send(protocol::AutoPlay{small()}); },
      [&] {
        send(protocol::SatDown{uid(), small(), amount()});
      },
      [&] {
        send(protocol::SitReply{0, small(), amount()});
      },
      [&] {
        send(protocol::StoodUp{uid(), small()});
      },
  };
  for (int step = 0; step < 1200; ++step) {
    random.pick(packets)();
    // About 48 of the 1200 steps wait 2.5 s and give effects time to finish; the others let
    // packets pile up on one another.
    player.wait(random.chance(0.04) ? 2.5s : 0.04s);
    if (const auto hand = gaple.tiles(); !hand.empty()) player.drag(random.pick(hand)->position(), {700, 369});
  }

  // The made-up packets have put the client out of step with the server, so the return has to
  // restore the real table. The game is then followed from one turn to the next before the tiles
  // are compared.
  phone.goToBackground();
  phone.returnAfter(1s);
  player.wait(2s);
  gaple.waitFor(Phase::turn);
  gaple.waitFor(Phase::betweenTurns);
  gaple.waitFor(Phase::turn);
  gaple.expectTilesAsOnServer();
}

}  // namespace
}  // namespace support
