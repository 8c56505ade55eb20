/*
 * Puts QiuQiu and Sangong tables through dropped connections, odd server messages, refused exits,
 * side pots and changes of seat, besides whole hands from start to end. The tests steer either the
 * sandbox table, with arrangeNextHand and the accounts' money, or the client directly, with
 * messages sent through server.game, and read the outcome from seat views and named nodes. An
 * arrangement has to be made before the hand it is meant for, and the fixed waits let the screen
 * catch up before a check.
 */
#include <fstream>
#include <set>

#include "QiuQiuJourney.h"
#include "engine/Sprite.h"
#include "platform/Bitmap.h"
#include "rules/CardPoints.h"
#include "support/cards/Cards.h"
#include "support/stage/TestPorts.h"

namespace qiuqiu {
namespace {

using support::cardBytes;

TEST_F(QiuQiuJourney, AReconnectionAtEveryRoundRestoresTheTableAndTheTurn) {
  me.join(QiuQiuSeat::kQiuQiu);
  table().arrangeNextHand({.dealer = me.seat(), .moves = {{me.bot(0).seat, {{kRaise, 400}, {kCheck}}}}});
  std::set<int> rounds;
  followHand([&] {
    // The count is taken before the drop, so only a login made after it can end the wait.
    const auto logins = server.game.received<protocol::LoginRoom>().size();
    const std::vector<int> tiles = ownView().cards();
    server.game.dropAll();
    player.waitUntil([&] { return server.game.received<protocol::LoginRoom>().size() > logins; });
    player.wait(0.6s);
    expectTheServersTable();
    EXPECT_EQ(ownView().cards(), tiles);
    rounds.insert(table().hand()->round);
    player.tap("qiuqiu.call");
  });
  // The set holds a round once however many turns it brought, in ascending order, so this asks for
  // an own turn in rounds 1 and 2 and in no other.
  EXPECT_THAT(rounds, ElementsAre(1, 2));
}

TEST_F(QiuQiuJourney, AGoldTablePlaysWithGoldAndLeavesTheChipsAlone) {
  // Read before joining, so that chips taken on the way to the seat would show up in the
  // comparison at the end.
  const std::int64_t chips = qv().player.getMoney();
  me.join(QiuQiuSeat::kGoldQiuQiu);
  EXPECT_FALSE(player.sees("qiuqiu.tip"));
  followHand([&] { player.tap("qiuqiu.call"); });
  const std::int64_t gold = table().balance(account());
  player.tap("room.menu");
  player.tap("menu.back");
  if (player.sees("popup.ok")) player.tap("popup.ok");
  player.waitForPlace("GoldLobbyScene");
  EXPECT_EQ(qv().player.getMoney(), chips);
  EXPECT_EQ(qv().player.getGold(), gold);
}

// What the server may say that a sound table must survive, at a table with no one else.
TEST_F(QiuQiuJourney, AWinnerWhoLeftIsSkippedAndAShownWinIsFramed) {
  me.join(QiuQiuSeat::kQiuQiu);
  const int own = account().uid;
  for (sandbox::Player* bot : table().seated()) {
    if (bot->uid() != own) table().leave(bot->uid());
  }
  player.wait(4s);

  // Seven pots for six places, the first with a winner who has gone.
  std::vector<PaidPot> pots;
  // The pots pay the player different amounts, 7001 to 7007, so the plate tells which payment it
  // is showing.
  for (int pot = 1; pot <= 7; ++pot) pots.push_back({.money = 300, .users = {{.uid = own, .money = 7'000 + pot}}});
  // The stranger stands in front of the player, so 7001 appears only if the unknown uid is passed
  // over and the pot's next winner is still shown.
  pots[0].users.insert(pots[0].users.begin(), Winner{.uid = 999'999, .money = 100});
  server.game.send(own, PotsPaid{pots});
  player.wait(2.5s);
  EXPECT_EQ(ownView().plate().shownText(), "7001");
  player.wait(6s);
  EXPECT_EQ(ownView().plate().shownText(), "7007");
  EXPECT_FALSE(player.sees("qiuqiu.frame")) << "a hand that nobody saw wins unframed";

  // A shown hand that takes a pot is framed.
  const int ownSeat = me.seat();
  server.game.send(
      own, protocol::qiuqiu::Showdown{{{.uid = own, .seatId = ownSeat, .cards = {65, 43, 21, 11}, .isShow = 1}}});
  server.game.send(own, PotsPaid{{{.money = 300, .users = {{.uid = own, .money = 7'300}}}}});
  player.wait(2.5s);
  EXPECT_TRUE(player.sees("qiuqiu.frame"));
}

// The points of another seat's shown hand lie over its VIP badge on a plate that hides the badge.
TEST_F(QiuQiuJourney, AShownHandsPointsHideTheBadgeBelowThem) {
  me.join(QiuQiuSeat::kQiuQiu);
  const sandbox::Player& bot = me.bot(1);
  server.game.send(
      account().uid,
      protocol::qiuqiu::Showdown{{{.uid = bot.uid(), .seatId = bot.seat, .cards = {65, 43, 21, 11}, .isShow = 1}}});
  const auto& plate = dynamic_cast<const engine::Sprite&>(player.waitFor("qiuqiu.points"));
  const engine::Rect box = plate.worldBox();
  const room::SeatView& seat = me.viewOf(bot.uid());
  const engine::Node* vip = seat.find(seat.name() + ".vip");
  ASSERT_NE(vip, nullptr);
  const engine::Rect badge = vip->worldBox();
  ASSERT_TRUE(box.contains(badge.center()));

  std::ifstream file(support::TestPorts::bakedResources() + "/common/" + plate.picture().name(), std::ios::binary);
  const platform::Bitmap pixels = platform::decodePicture(std::string(std::istreambuf_iterator<char>(file), {}));
  // With one pixel to each unit of the box, the badge's width can serve below as a count of pixels
  // in the picture.
  ASSERT_EQ(pixels.size(), (platform::PixelSize{int(box.size.width), int(box.size.height)}));
  // Where the plate lies over the badge, inside the plate's rim, nothing of the badge shows through.
  const int rim = 5, middleX = pixels.width / 2, halfBadge = int(badge.size.width / 2);
  int seeThrough = 0;
  for (int y = rim; y < pixels.height - rim; ++y) {
    // Counts pixels that are not fully opaque; an alpha of 254 already lets a little of the badge
    // through.
    for (int x = middleX - halfBadge; x <= middleX + halfBadge; ++x) seeThrough += pixels.colorAt(x, y).a < 255;
  }
  EXPECT_EQ(seeThrough, 0);
}

// The room waits for the server to let the player go, but not for ever.
TEST_F(QiuQiuJourney, AnUnansweredExitLetsGoAfterAWaitAndARefusedOneKeepsThePlayer) {
  me.join(QiuQiuSeat::kQiuQiu);
  server.game.faults.ignored.insert(protocol::CLI_QIUQIU_EXIT_ROOM);
  const auto leave = [&] {
    player.tap("room.menu");
    player.tap("menu.back");
    if (player.sees("popup.ok")) player.tap("popup.ok");
  };
  leave();
  player.wait(0.5s);
  // The refusal ends the first attempt. The 8 seconds after it outlast the time in which an
  // unanswered exit lets go, so a wait still running would take the player out of the room.
  server.game.send(account().uid, protocol::ExitReply{.ret = 1});
  player.wait(8s);
  EXPECT_EQ(qv().app.name, "QiuqiuRoomScene");
  EXPECT_TRUE(ownView().isOwn());

  leave();
  // Taken once the second attempt has been made, so a request repeated during the wait would raise
  // the count.
  const auto sent = server.game.received<protocol::ExitRoom>().size();
  // Still in the room after 4.5 seconds and in the lobby within 1.5 more: the player is let go
  // between about 4.5 and 6 seconds.
  player.wait(4.5s);
  EXPECT_EQ(qv().app.name, "QiuqiuRoomScene");
  player.waitForPlace("QiuqiuLobbyScene", 1.5s);
  EXPECT_EQ(server.game.received<protocol::ExitRoom>().size(), sent);
}

class SangongJourney : public QiuQiuJourney {
 protected:
  SangongJourney() : QiuQiuJourney({.market = "th"}) {}
};

TEST_F(SangongJourney, FromTheHallThroughSeededHandsWithTheThirdCard) {
  if (!player.sees("rooms.sangong")) player.tap("tile.more");
  player.tap("rooms.sangong");
  player.waitForPlace("SangongLobbyScene");
  player.tap("lobby.level.1");
  player.waitForPlace("SangongRoomScene");
  me.join(QiuQiuSeat::kSangong);
  int turns = 0;
  for (int hand = 0; hand < 3; ++hand) {
    followHand([&] {
      // Turns 6, 12 and so on raise, which takes two taps: one to open the choice of amounts and
      // one to pick from it.
      player.tap(++turns % 6 == 0 ? "sangong.raise" : "sangong.call");
      if (turns % 6 == 0) player.tap("raise.5");
    });
  }
  EXPECT_GE(turns, 3);
  EXPECT_THAT(player.tips(), IsEmpty());
  // Sangong has no rules button; its menu calls the chart of hands its rules.
  EXPECT_FALSE(player.sees("sangong.rules"));
  player.tap("room.menu");
  EXPECT_TRUE(player.seesText(poker::text("DICE", "RULE_TITLE")));
  player.tap("menu.rules");
  player.waitFor("CardTypePopup");
}

TEST_F(SangongJourney, TheOwnPointsAreWrittenWithTheWordForAPoint) {
  me.join(QiuQiuSeat::kSangong);
  table().arrangeNextHand({.dealer = me.seat(), .hands = {{me.seat(), cardBytes("9h 8d Kc")}}});
  while (!player.sees("sangong.points")) {
    player.waitUntil([&] { return me.hasTurn() || player.sees("sangong.points"); }, me.kLongHand);
    if (!player.sees("sangong.points")) me.play("sangong.call");
  }
  EXPECT_EQ(player.reads("sangong.points"), base::toText(rules::cardPoints(ownView().cards())) + "p");
}

TEST_F(SangongJourney, AllInsMakeSidePotsAndATieSplitsOne) {
  account().money = 10'000;
  me.join(QiuQiuSeat::kSangong);
  me.bot(0).account.money = 1'100;
  me.bot(1).account.money = 4'100;
  me.bot(2).account.money = 4'100;
  // seated() includes the player, hence the - 1. The bots from number 3 on are made to fold below,
  // which leaves three bots in the hand with the player.
  for (std::size_t bot = 3; bot < table().seated().size() - 1; ++bot) me.bot(bot).account.money = 5'000;
  std::map<int, std::deque<sandbox::Move>> folds;
  for (std::size_t bot = 3; bot < table().seated().size() - 1; ++bot) folds[me.bot(bot).seat] = {{kFold}};
  table().arrangeNextHand({.dealer = me.bot(0).seat,
                           .hands = {{me.seat(), cardBytes("Kc Qd 2s")},
                                     {me.bot(0).seat, cardBytes("9h 9d 9c")},
                                     {me.bot(1).seat, cardBytes("2c 5d 9s")},
                                     {me.bot(2).seat, cardBytes("3c 4h 9h")}},
                           .moves = folds});
  me.waitForTurn();
  expectTheServersTable();
  player.tap("sangong.raise");
  // A tap outside puts the choice of amounts away without making a move, so it is opened again for
  // the slider.
  player.tap("raise.outside");
  player.wait(0.2s);
  player.tap("sangong.raise");
  player.drag("raise.thumb", {player.waitFor("raise.thumb").worldBox().center().x, 700});
  player.tap("raise.5");
  player.waitFor("sangong.shown", me.kLongHand);
  player.wait(0.5s);
  // The player goes in with 10000 against 1100 and twice 4100. Four stacks reach 1100, which makes
  // 4400, and 100 more comes from the folded seats; three reach from there to 4100, 3 x 3000 =
  // 9000; the 5900 above that is the player's alone.
  EXPECT_EQ(player.reads("sangong.pot.1"), "4500");
  EXPECT_EQ(player.reads("sangong.pot.2"), "9000");
  EXPECT_EQ(player.reads("sangong.pot.3"), "5900");
  me.waitForHandEnd();
  // 2-5-9 and 3-4-9 both add up to 16, which is 6 points, so these bots halve the second pot,
  // while the first goes to the three nines. K-Q-2 has 2 points and only gets the unmatched 5900
  // back.
  EXPECT_EQ(me.viewOf(me.bot(1).uid()).plate().shownText(), "4500");
  EXPECT_EQ(me.viewOf(me.bot(2).uid()).plate().shownText(), "4500");
  EXPECT_EQ(ownView().plate().shownText(), "5900");
}

}  // namespace
}  // namespace qiuqiu

namespace qiuqiu {
namespace {

TEST_F(QiuQiuJourney, StandingUpAndSittingDownWalkTheSeatsRoundAndATipReachesTheDealer) {
  me.join(QiuQiuSeat::kQiuQiu);
  player.wait(1s);
  EXPECT_EQ(ownView().place(), Place{3});
  player.tap("qiuqiu.tip");
  player.wait(0.2s);
  EXPECT_EQ(server.game.received<protocol::Tip>().size(), 1u);
  player.wait(2s);

  player.tap("room.standUp");
  if (player.sees("popup.ok")) player.tap("popup.ok");
  player.waitFor("room.changeTable");
  player.wait(3s);
  // A watcher has no own seat to turn the table by, so place and server seat carry the same
  // number.
  for (sandbox::Player* seated : table().seated()) EXPECT_EQ(me.viewOf(seated->uid()).place(), Place{seated->seat});

  int free = 0;
  while (table().playerAt(free)) ++free;
  player.tap(base::fill("seat.%s.tap", free));
  player.waitFor("room.standUp");
  player.wait(3s);
  EXPECT_EQ(me.seat(), free);
  EXPECT_EQ(ownView().place(), Place{3});
  // Once seated, the table turns so that seat `free` lies at place 3: with free = 0, seat 5 goes
  // to (5 - 0 + 3 + 7) % 7 = 1.
  for (sandbox::Player* seated : table().seated())
    EXPECT_EQ(me.viewOf(seated->uid()).place(), Place{(seated->seat - free + 3 + 7) % 7});
}

}  // namespace
}  // namespace qiuqiu
