/*
 * Plays whole Gaple games against the sandbox server and holds the screen against the server's own
 * round, chain and accounts. Most tests bring the table to a known point with waitForOpeningMove,
 * playUntil or waitFor, act as the player, then compare tiles and balances. The screen trails the
 * server while tiles and chips fly, so the short waits before a comparison are part of the check.
 */
#include "GapleJourney.h"
#include "app/Const.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "protocol/messages/SmallSlot.h"

namespace support {
namespace {

using rules::ChainEnd;
using testing::Contains;

class GapleGames : public GapleJourney {
 protected:
  // Any legal move, so that both arms grow.
  void moveAtRandom() {
    // A tile that fits two ends is listed once for each, so 2|5 on a chain open at 2 and 5 counts
    // as two moves.
    std::vector<sandbox::GapleRound::Move> moves;
    for (const rules::Domino tile : round().onTurn().tiles) {
      for (const ChainEnd end : {ChainEnd::center, ChainEnd::left, ChainEnd::right}) {
        if (round().chain().fits(tile, end)) moves.push_back({tile, end});
      }
    }
    // With nothing that fits, the turn is left to gaple.move().
    moves.empty() ? gaple.move() : gaple.play(random.pick(moves));
  }

  // Goes once round the loop for every turn, whoever has it, and acts only on the player's own.
  // Each round compares the screen, lets the turn end and waits out the gap before the next; a
  // failure ends the loop, so one fault is not reported again on every later turn.
  void playComparingEveryTurn() {
    base::Seconds balancesSettle{};
    for (gaple.waitFor(Phase::turn); table().phase() == Phase::turn && !HasFailure(); player.wait(0.15s)) {
      gaple.expectTilesAsOnServer();
      if (server.timers.now() > balancesSettle) gaple.expectBalancesAsOnServer();
      // Read before the move, since afterwards the round has gone on to another player.
      const bool passes = !round().plainMove();
      if (gaple.isOnTurn()) moveAtRandom();
      player.waitUntil([&] { return table().phase() != Phase::turn; });
      // A pass moves chips, and the seats show the new balances late, so balances go unchecked for
      // 2.2 s while tiles are still compared each turn.
      if (passes) balancesSettle = server.timers.now() + 2.2s;
      player.waitUntil([&] { return table().phase() != Phase::betweenTurns; });
    }
    gaple.expectTilesAsOnServer();
    gaple.waitFor(Phase::result);
    player.wait(2.1s);
    gaple.expectTilesAsOnServer();
    gaple.expectBalancesAsOnServer();
  }

  // The seed is fixed and the generator is shared by all games of a test, so the games differ
  // while a failing run can be repeated.
  base::Random random{3};
};

TEST_F(GapleGames, TheScreenAgreesWithTheServerAfterEveryMove) {
  for (int game = 0; game < 4 && !HasFailure(); ++game) playComparingEveryTurn();
}

TEST_F(GapleGames, TheCountdownLeadsToADealThatEndsSortedAndDimmed) {
  EXPECT_EQ(player.reads("gaple.bet"), "Bet:100");
  EXPECT_EQ(server.game.received<protocol::smallslot::GetConfig>().size(), 1u);
  table().stackNextDeal(neighbour(), [] {
    // The reversal works in place and returns no deck, hence the lambda. It brings the seven
    // lowest tiles to the player.
    auto deck = rules::fullDominoSet();
    std::ranges::reverse(deck);
    return deck;
  }());
  EXPECT_EQ(player.reads("room.countdown"), "Starting in 5");
  EXPECT_FALSE(player.sees("room.changeTable"));
  player.wait(2s);
  EXPECT_EQ(player.reads("room.countdown"), "Starting in 3");

  gaple.waitFor(Phase::dealing);
  EXPECT_FALSE(player.sees("room.countdown") || player.sees("room.shuffle"));
  EXPECT_EQ(player.reads("gaple.pot"), "0");
  // Read just as dealing begins, while the pot is empty and the first tile is out; any wait before
  // this would let the deal run on.
  EXPECT_EQ(player.reads("seat.4.tiles"), "1");
  gaple.waitFor(Phase::turn);
  std::vector<int> hand;
  for (const auto* tile : gaple.tiles()) hand.push_back(tile->getCard().id());
  // Sorted by pips, not by id: the totals run 0, 1, 2, 2, 3, 3, 4, which puts 30 ahead of 22.
  EXPECT_EQ(hand, (std::vector{0, 10, 11, 20, 21, 30, 22}));
  EXPECT_EQ(player.waitFor("room.dealerMark").position(), engine::Vec2(640 - 526 + 64, 360 + 166 + 42));
  gaple.expectTilesAsOnServer();
}

TEST_F(GapleGames, OnlyPassingClosesThePassPopupAndItCostsTheBet) {
  waitForOpeningMove();
  gaple.playUntil([&] { return gaple.isOnTurn() && !round().plainMove(); });
  // Neither back, nor a tap outside, nor a reply to a pass never made may close the popup; it
  // still covers the menu.
  player.pressBack();
  player.tapAt({30, 400});
  hear(protocol::gaple::PassReply{1});
  EXPECT_FALSE(player.canTap("room.menu"));

  const auto before = account().money;
  player.tap("gaple.pass");
  player.waitFor("gaple.passBubble", 1s);
  EXPECT_FALSE(player.sees("gaple.pass"));
  player.waitUntil([&] { return player.seesText("+100"); }, 2s);
  player.waitUntil([&] { return qv().player.getMoney() == before - 100; }, 2s);
}

TEST_F(GapleGames, ABlockedGameShowsEveryHandWithItsPips) {
  waitForOpeningMove(Ending::blocked);
  gaple.playUntil(Phase::showing);
  player.waitForTip(poker::text("GAPLE", "DEAD_END"));
  std::size_t othersTiles = 0;
  for (const auto& hand : round().hands()) {
    // The label is the sum of the pips left, so a hand of 2|1 and 3|3 reads 9p.
    EXPECT_EQ(player.reads(gaple.seatPart(hand.uid, "pips")), base::fill("%sp", rules::pipTotal(hand.tiles)));
    if (hand.uid != gaple.uid()) othersTiles += hand.tiles.size();
  }
  // The player's own tiles are not among the rest tiles, so only the other hands are counted.
  EXPECT_EQ(gaple.tiles("rest.tile").size(), othersTiles);
  gaple.waitFor(Phase::result);
  EXPECT_FALSE(player.sees("rest.tile") || player.sees("seat.3.pips"));
}

TEST_F(GapleGames, ATripleWinIsAnnouncedAndItsChipsReachTheHall) {
  waitForOpeningMove(Ending::winsTriple);
  gaple.playUntil(Phase::showing);
  EXPECT_TRUE(player.sees("gaple.rate") && player.sees("gaple.ghost.left") && player.sees("gaple.ghost.right"));
  EXPECT_EQ(player.reads("victory.rate"), "x3");
  // The bet of 100 times three is 300 from each of three losers, 900 for the winner.
  player.waitUntil([&] { return player.seesText("+900") && player.seesText("-300"); }, 1s);

  // Sooner than the seat shows the new balance.
  player.tapAt({640, 200});
  EXPECT_FALSE(player.sees("VictoryPopup"));
  player.pressBack();
  player.waitForPlace(app::kHallScene);
  player.waitUntil([&] { return player.reads("hall.chips") == app::MoneyUtil::splitMoney(account().money); }, 2s);
}

TEST_F(GapleGames, ATimeOutStartsAutoPlayWhichOnlyItsButtonEnds) {
  waitForOpeningMove();
  // The card opened here has to survive auto play: it is hidden while auto play lasts and comes
  // back on cancel.
  player.tap("seat.4.tap");
  player.wait(10s);
  // The tiles are still at 10 s and shake by 11.5 s, as a warning before the turn runs out.
  EXPECT_FALSE(gaple.tiles()[0]->isShaking());
  player.wait(1.5s);
  EXPECT_TRUE(gaple.tiles()[0]->isShaking());

  player.waitFor("autoPlay.cancel");
  player.pressBack();
  player.tapAt({30, 400});
  // A turn without a legal move would normally bring the pass popup; under auto play it must not.
  player.waitUntil([&] { return gaple.isOnTurn() && !round().plainMove(); }, 60s);
  player.wait(0.1s);
  EXPECT_FALSE(player.sees("gaple.pass") || player.sees("RoomUserInfoPopup"));

  player.tap("autoPlay.cancel");
  player.waitFor("RoomUserInfoPopup", 1s);
  // Long enough to show that auto play no longer moves for the player, whose turn it still is.
  player.wait(3s);
  player.tapAt({30, 400});
  player.wait(0.3s);
  ASSERT_TRUE(gaple.isOnTurn());
  gaple.expectTilesAsOnServer();
  gaple.move();
}

TEST_F(GapleGames, AnIdlePlayerIsStoodUpWatchesAndSitsDownAgain) {
  gaple.waitFor(Phase::result);
  player.waitForTip(poker::text("DICE", "STR_STANDUP_NOTICE"));
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  gaple.waitFor(Phase::dealing);
  // Three players are left, and seven tiles for each make 21.
  EXPECT_EQ(gaple.tiles("pile.tile").size(), 21u);
  gaple.playUntil([&] { return round().chain().size() == 3 && table().phase() == Phase::turn; });
  gaple.expectTilesAsOnServer();

  player.tap("seat.3.tap");
  player.waitFor("gaple.waitTip", 1s);
  // Seat 3 was tapped, but the request names no seat and leaves the choice to the server.
  EXPECT_EQ(server.game.received<protocol::SitDown>().back().seatId, protocol::kNoSeat);
  EXPECT_TRUE(player.sees("room.changeTable"));
  // A player who sat down in mid-game holds no tiles, yet must see the moves go on until the next
  // deal takes them in.
  gaple.waitFor(Phase::betweenTurns);
  gaple.waitFor(Phase::turn);
  gaple.expectTilesAsOnServer();

  gaple.waitFor(Phase::dealing);
  gaple.waitForTurn();
  EXPECT_FALSE(player.sees("gaple.waitTip") || player.sees("room.changeTable"));
  gaple.expectTilesAsOnServer();
}

TEST_F(GapleGames, ChangingTableBringsOtherPlayersAndAGameThere) {
  const int before = table().tid();
  player.tap("room.changeTable");
  player.waitUntil([&] { return table().tid() != before; });
  player.wait(0.2s);
  EXPECT_EQ(qv().app.tid, table().tid());
  EXPECT_TRUE(player.canTap("room.menu"));
  gaple.expectBalancesAsOnServer();
  gaple.waitForTurn();
  gaple.expectTilesAsOnServer();
}

TEST_F(GapleGames, LeavingAGameIsConfirmedAndCostsTheAnte) {
  // Taken before the game starts, so that the ante is still in it.
  const auto before = account().money;
  waitForOpeningMove();
  player.pressBack();
  EXPECT_EQ(player.reads("popup.text"), poker::text("DUMMY", "EXIT_ROOM_TIP"));
  player.tapText(poker::text("COMMON", "CANCEL"));
  player.wait(0.3s);
  gaple.move();

  player.pressBack();
  player.tapText(poker::text("COMMON", "OK"));
  player.waitForPlace(app::kHallScene);
  // Waits until the server too has let the player go from the table; the hall then shows 100 less,
  // the ante and nothing more.
  player.waitUntil([&] { return !server.tables.of(gaple.uid()); });
  EXPECT_EQ(player.reads("hall.chips"), app::MoneyUtil::splitMoney(before - 100));
}

TEST_F(GapleGames, ChatFacesAndPropsPlayAtTheSeats) {
  player.tap("room.chat");
  player.tap("chat.phrase.1");
  player.waitFor("effect.chat");
  player.closePopups();
  player.tap("room.face");
  player.tap("face.1");
  player.waitFor("effect.face");
  player.closePopups();
  player.tap("seat.1.tap");
  player.tap("card.prop.4");
  player.waitFor("effect.hit");
  player.wait(1.1s);
  gaple.expectBalancesAsOnServer();
}

using GapleLobby = Journey;

TEST_F(GapleLobby, ALevelLeadsToItsTableAndBack) {
  player.signInAsGuest();
  player.tap("rooms.gaple");
  player.tap("lobby.level.2");
  player.waitFor("seat.3.amount");
  EXPECT_EQ(player.reads("gaple.bet"), "Bet:500");
  // No game has begun for the player, so back leaves without a question, and to the lobby they
  // came through rather than the hall.
  player.pressBack();
  player.waitForPlace("GapleLobbyScene");
}

}  // namespace
}  // namespace support
