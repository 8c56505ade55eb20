/*
 * Follows whole hands of Texas hold'em from the deal to the payout, mostly with the button, cards
 * and bots' moves arranged beforehand so that the outcome is known. The tests compare what the
 * table shows, such as hand names, marked cards, pots and plates, with the cards and with the
 * server's own state. Others send messages directly, drop the connections or let the time run out,
 * to see that the table recovers.
 */
#include "TexasJourney.h"
#include "app/Routes.h"
#include "ui/Audio.h"

namespace texas {
namespace {

TEST_F(TexasJourney, TheStakeGoesWithTheTableLogoWhileTheBoardIsOut) {
  me.join();
  player.tap("room.standUp");
  // The same node is checked twice, clear while the board is out and visible once it has gone.
  const engine::Node& stake = player.waitFor("texas.blinds");
  player.waitFor("texas.board.3", me.kLongHand);
  player.wait(0.3s);
  EXPECT_EQ(stake.opacity(), 0);
  player.waitUntil([&] { return !player.sees("texas.board.3"); }, me.kLongHand);
  player.wait(0.3s);
  EXPECT_GT(stake.opacity(), 0);
}

TEST_F(TexasJourney, FromTheHallThroughSeededHandsAndBackToTheLobby) {
  player.tap("rooms.texas");
  player.waitForPlace("TexasLobbyScene");
  player.tap("lobby.level.1");
  player.waitForPlace("TexasRoomScene");
  player.waitUntil([&] { return player.reads("texas.blinds") == "100/200"; });

  int turns = 0;
  for (int hand = 0; hand < 4; ++hand) {
    followHand([&] {
      // Every fourth turn raises if the button allows it, and otherwise every seventh folds and
      // the rest call. The increment stands first so that it runs whether or not raising is
      // possible.
      const bool raises = ++turns % 4 == 0 && player.canTap("texas.raise");
      if (raises) player.tap("texas.raise");
      player.wait(0.2s);
      // After a raise was chosen, the first tap only opened the panel, and this second one sends
      // the amount.
      player.tap(raises ? "texas.raise" : turns % 7 == 0 ? "texas.fold" : "texas.call");
    });
  }
  // A refused move would have raised a tip, so an empty list means that the server took them all.
  EXPECT_THAT(player.tips(), IsEmpty());

  player.tap("room.menu");
  player.tap("menu.back");
  player.waitForPlace("TexasLobbyScene");
}

TEST_F(TexasJourney, TheOwnHandIsNamedAndMarkedAndTheWinnersIsRaised) {
  me.join();
  const int winner = me.bot(0).uid();
  // The flop gives the player three sevens, but the board ends with three hearts, so bot 0 wins
  // with an ace-high flush. Bot 4 stays in to the end and loses, which lets the test see a beaten
  // hand turned over.
  table().arrangeNextHand(
      {.dealer = me.buttonForFirstWord(),
       .hole = {{me.seat(), cardBytes("7s 7d")},
                {me.bot(0).seat, cardBytes("Ah 3h")},
                {me.bot(4).seat, cardBytes("Qc Js")}},
       .board = cardBytes("7h Kh 2c 9d 5h"),
       .moves = {{me.bot(1).seat, {{kFold}}}, {me.bot(2).seat, {{kFold}}}, {me.bot(3).seat, {{kFold}}}}});
  me.play("texas.call");
  EXPECT_FALSE(player.sees("texas.handType"));
  me.waitForTurn();
  EXPECT_EQ(player.reads("texas.call"), "h");
  EXPECT_EQ(player.reads("texas.handType"), "Three of a kind");
  EXPECT_THAT(highlighted(), UnorderedElementsAreArray(cardBytes("7s 7d 7h")));
  for (int street = 0; street < 3; ++street) me.play("texas.call");

  EXPECT_EQ(player.reads("texas.banner"), "Flush");
  player.wait(1s);
  EXPECT_EQ(me.cardsWithin(me.viewOf(me.bot(4).uid())), cardBytes("Qc Js"));
  EXPECT_THAT(highlighted(), UnorderedElementsAreArray(cardBytes("Ah 3h 7h Kh 5h")));
  // The 7h belongs to the winning five and is raised by 10. The 2c does not and stays level.
  EXPECT_EQ(player.waitFor("texas.board.1").y(), player.waitFor("texas.board.3").y() + 10);
  EXPECT_TRUE(player.waitFor("winner").isWithin(me.viewOf(winner)));
  player.wait(2.1s);
  EXPECT_FALSE(player.sees("winner"));
}

TEST_F(TexasJourney, AShowdownThatOvertakesTheDealStillShowsAndMarksTheOwnCards) {
  namespace holdem = protocol::texas;
  me.join();
  const int own = account().uid, rival = me.bot(0).uid();
  const auto hole = cardBytes("As Ad"), board = cardBytes("Ac Ah 9c 8d Ks");
  const auto send = [&](protocol::MessageRef message) { server.game.send(own, message); };
  // The messages go out back to back with no pause for the dealing, so the showdown arrives while
  // cards are still on their way.
  send(holdem::GameStart{.dealer = me.seat(), .users = {{own}, {rival}}});
  send(holdem::HoleCards{hole[0], hole[1]});
  send(holdem::Flop{board[0], board[1], board[2]});
  send(holdem::TurnCard{board[3]});
  send(holdem::RiverCard{board[4]});
  send(holdem::Showdown{{{.uid = own, .card1 = hole[0], .card2 = hole[1], .flag = 1, .isBigCardType = 1}}});
  player.wait(1.5s);
  EXPECT_EQ(me.cardsWithin(ownView()), hole);
  // The rival has no entry in the showdown, so its two cards stay unknown, which reads as 0.
  EXPECT_THAT(me.cardsWithin(me.viewOf(rival)), ElementsAre(0, 0));
  // The best five are the four aces and the king, leaving out the 9 and the 8.
  EXPECT_THAT(highlighted(), UnorderedElementsAreArray(cardBytes("As Ad Ac Ah Ks")));
}

TEST_F(TexasJourney, AllInsMakeSidePotsOfWhichOneIsSplit) {
  account().money = 9'000;
  me.join();
  me.bot(0).account.money = 1'000;
  me.bot(1).account.money = 4'000;
  // Four players go all in and the two who fold leave blinds of 100 and 200. The first pot is 4 x
  // 1,000 + 300 = 4,300, the second 3 x 3,000 = 9,000 and the third 2 x 5,000 = 10,000.
  table().arrangeNextHand({.dealer = me.buttonForFirstWord(),
                           .hole = {{me.seat(), cardBytes("Kh Qc")},
                                    {me.bot(0).seat, cardBytes("As Ad")},
                                    {me.bot(1).seat, cardBytes("Ks Qd")},
                                    {me.bot(2).seat, cardBytes("3c 4d")}},
                           .board = cardBytes("Kd 9c 7h 2s Jd"),
                           .moves = {{me.bot(3).seat, {{kFold}}}, {me.bot(4).seat, {{kFold}}}}});
  me.goAllIn();
  player.waitFor("texas.board.5");
  player.wait(0.5s);
  expectTheServersTable();
  EXPECT_EQ(player.reads("texas.pot.1"), "4300");
  EXPECT_EQ(player.reads("texas.pot.2"), "9000");
  EXPECT_EQ(player.reads("texas.pot.3"), "10k");

  // The pots are paid one after another, so there is a moment when the second has gone and the
  // third remains. Both players hold kings with a queen, so each plate shows half of 9,000.
  player.waitUntil([&] { return !player.sees("texas.pot.2"); });
  EXPECT_TRUE(player.sees("texas.pot.3"));
  EXPECT_EQ(ownView().plate().shownText(), "4500");
  EXPECT_EQ(me.viewOf(me.bot(1).uid()).plate().shownText(), "4500");
  me.waitForHandEnd();
  expectAClearTable();
  // Half the second pot, 4,500, and the whole third, 10,000. Bot 0 takes the first with its aces.
  EXPECT_EQ(qv().player.getMoney(), 14'500);
}

TEST_F(TexasJourney, AReconnectionAtEveryStreetRestoresTheTableAndTheTurn) {
  me.join();
  me.bot(0).account.money = 600;
  // The moves vary what has to be restored: a player all in for 600, one who has folded, and turns
  // with and without a bet to answer.
  table().arrangeNextHand({.dealer = me.buttonForFirstWord(),
                           .moves = {{me.bot(0).seat, {{kRaise, 600}}},
                                     {me.bot(1).seat, {{kFold}}},
                                     {me.bot(3).seat, {{kCall}, {kRaise, 400}, {kCheck}, {kRaise, 900}}}}});
  std::set<int> streets;
  followHand([&] {
    // The login count, hand name and marks are taken before the connections drop. A higher count
    // afterwards proves that the client has entered the room again, so the comparison is not made
    // with the old table.
    const auto logins = server.game.received<protocol::LoginRoom>().size();
    const std::string type = readsOrNothing("texas.handType");
    const auto marks = highlighted();
    server.game.dropAll();
    player.waitUntil([&] { return server.game.received<protocol::LoginRoom>().size() > logins; });
    player.wait(0.6s);
    expectTheServersTable();
    EXPECT_EQ(readsOrNothing("texas.handType"), type);
    EXPECT_EQ(highlighted(), marks);
    streets.insert(table().hand()->street);
    player.tap("texas.call");
  });
  // The set keeps each street once, however many turns fell on it, and shows that all four were
  // interrupted.
  EXPECT_THAT(streets, ElementsAre(1, 2, 3, 4));
}

TEST_F(TexasJourney, ASlowPlayerIsHurriedAndThenFolded) {
  me.join();
  table().arrangeNextHand({.dealer = me.buttonForFirstWord()});
  me.waitForTurn();
  // The raise panel is left open on purpose, so that the timeout has something to clear away.
  player.tap("texas.raise");
  player.wait(10s);
  EXPECT_EQ(heard(Audio::GAPLE_COUNTDOWN), 0);
  // The hurry sound and the fold both come between 10 s and 16 s after the panel was opened.
  player.wait(6s);
  EXPECT_EQ(heard(Audio::GAPLE_COUNTDOWN), 1);
  EXPECT_EQ(heard(Audio::QIUQIU_FOLD), 1);
  EXPECT_FALSE(player.sees("texas.raise"));

  player.wait(2s);
  EXPECT_FALSE(player.sees("texas.preCall"));
  me.waitForTurn();
  EXPECT_FALSE(player.sees("texas.thumb")) << "the panel left open must not come back";
}

TEST_F(TexasJourney, TheGoldRoomPlaysWithGoldAndLeavesTheChipsAlone) {
  // Noted before joining, so that the last line can show that neither the seat nor the lost hand
  // touched the chips.
  const std::int64_t chips = qv().player.getMoney();
  me.join(TexasSeat::kGold);
  EXPECT_EQ(player.reads("texas.blinds"), "0.1/0.2");
  EXPECT_EQ(ownView().plate().shownText(), "50");
  EXPECT_FALSE(player.sees("texas.tip"));
  table().arrangeNextHand({.dealer = me.buttonForFirstWord(),
                           .hole = {{me.seat(), cardBytes("3c 4d")}, {me.bot(0).seat, cardBytes("As Ad")}},
                           .board = cardBytes("Ac Ah 9c 8d Ks")});
  // The rival needs enough gold to cover the player's whole stack. Its four aces then leave the
  // player with none.
  me.bot(0).account.gold = 9'000;
  std::vector<app::Currency> offers;
  // Replacing the route records the offer instead of opening it, and has to happen before the
  // stack is lost. One entry means that it was offered once, for gold.
  qv().routes.openBankrupt.set([&](app::Currency currency) { offers.push_back(currency); });
  me.waitForTurn();
  EXPECT_EQ(player.reads("texas.call"), "c0.2");
  followHand([&] { me.goAllIn(); });

  player.waitFor("room.changeTable");
  EXPECT_THAT(offers, ElementsAre(app::Currency::gold));
  EXPECT_EQ(qv().player.getGold(), 0);
  EXPECT_EQ(qv().player.getMoney(), chips);
}

}  // namespace
}  // namespace texas
