/*
 * Plays changes of seat at a Texas table with nine seats: tipping, standing up, sitting elsewhere,
 * changing tables, leaving and returning as a watcher. The tests join through `me` and work the
 * screen with `player`, while the sandbox server deals the hands or pushes packets with
 * `server.game.send`. Results are compared from both ends, the client's `qv()` and nodes against
 * the server's `table()` and `account()`. The last test leaves scripted play behind and feeds the
 * room random packets.
 */
#include <limits>

#include "TexasJourney.h"

namespace texas {
namespace {

// The player sits down with 50,000, so 49,900 after the tap means a small blind of 100. The tip
// must be gone once the heart shows, and the heart 1.1 seconds later.
TEST_F(TexasJourney, TippingCostsASmallBlindAndTheDealerAnswers) {
  me.join();
  player.tap("texas.tip");
  player.waitFor("dealer.tip");
  EXPECT_EQ(qv().player.getMoney(), 49'900);
  player.waitFor("dealer.heart");
  EXPECT_FALSE(player.sees("dealer.tip"));
  player.wait(1.1s);
  EXPECT_FALSE(player.sees("dealer.heart"));
}

TEST_F(TexasJourney, TheStackAndTheAccountAreNotTakenForEachOther) {
  me.join();
  const int uid = account().uid;
  server.game.send(uid, protocol::RefreshMoney{.money = 700'000});
  server.game.send(uid, protocol::RefreshMoneyUid{.uid = me.bot(0).uid(), .money = -1});
  // The own plate is expected not to change, so the packets need time to arrive; checked at once,
  // it would pass before they are handled.
  player.wait(0.3s);
  EXPECT_EQ(ownView().plate().shownText(), "50k");
  EXPECT_EQ(me.viewOf(me.bot(0).uid()).plate().shownText(), "");

  player.tap("room.standUp");
  player.waitFor("room.changeTable");
  // A watcher has no stack at the table: `curry` is 0, and the 49,900 in `money` has to reach the
  // player's account.
  server.game.send(uid, protocol::Tipped{.uid = uid, .curry = 0, .money = 49'900, .tips = 100});
  player.waitFor("dealer.tip");
  EXPECT_EQ(qv().player.getMoney(), 49'900);
}

TEST_F(TexasJourney, StandingUpInAHandAsksFirstAndAWatcherKeepsTheirChips) {
  me.join();
  table().arrangeNextHand({.dealer = me.buttonForFirstWord()});
  me.waitForTurn();
  // Comes unasked while the player still holds cards. It must not take the seat away, which the
  // two cards counted after the cancel confirm.
  server.game.send(account().uid, protocol::SelfStood{.ret = 1});
  player.tap("room.standUp");
  player.tap("popup.cancel");
  player.wait(1s);
  EXPECT_EQ(me.cardsWithin(ownView()).size(), 2u);

  player.tap("room.standUp");
  player.tap("popup.ok");
  player.waitFor("room.changeTable");
  player.wait(0.2s);
  EXPECT_FALSE(player.sees("texas.call"));
  EXPECT_EQ(player.all<room::SeatView>().size(), 9u);
  // The hand goes on without the player, so the callback has nothing to do, yet the table is still
  // compared at each turn until the hand ends.
  followHand([] {});
  EXPECT_EQ(qv().player.getMoney(), 50'000);
}

TEST_F(TexasJourney, SittingDownInMidHandTurnsTheTableWithItsCardsBetsAndButton) {
  me.join();
  const int oldSeat = me.seat();
  table().arrangeNextHand({.moves = {{me.bot(0).seat, {{kFold}}}, {me.bot(1).seat, {{kCall}, {kRaise, 800}}}}});
  player.tap("room.standUp");
  player.waitFor("texas.board.3");
  server.game.dropAll();
  // Joining made the first login and the dropped connection makes another, so two of them mean
  // that the client is back.
  player.waitUntil([&] { return server.game.received<protocol::LoginRoom>().size() == 2; });
  player.wait(0.5s);
  if (me.seat() != protocol::kNoSeat) player.tap("room.standUp");  // the server seats whoever logs in afresh
  // Waiting for no actor and then for one catches the start of a turn. A turn already under way
  // could end between the tap on the seat and the checks.
  player.waitUntil([&] { return table().hand()->actor == protocol::kNoSeat; });
  player.waitUntil([&] { return table().hand()->actor != protocol::kNoSeat; });

  const auto views = player.all<room::SeatView>();
  // Looks for a free seat, one with uid 0, away from place 5, where the own seat is drawn; sitting
  // there has to turn the table. The iterator is dereferenced at once, so such a seat must exist.
  const int place = number((*std::ranges::find_if(views, [](auto* view) {
                             return view->uid() == 0 && view->place() != room::Place{5};
                           }))->place());
  player.tap(base::fill("seat.%s.tap", place));
  player.waitFor("room.standUp");
  EXPECT_NE(me.seat(), oldSeat);
  EXPECT_EQ(ownView().place(), room::Place{5});
  EXPECT_THAT(me.cardsWithin(ownView()), IsEmpty());
  expectTheServersTable();
  // Whoever sits down in mid-hand has no cards, so an own turn before this hand ends is a failure.
  // The wait after it expects one in a later hand.
  followHand([] { FAIL() << "the player waits for the next hand"; });
  me.waitForTurn();
}

TEST_F(TexasJourney, AChangeOfTableLeavesNothingOfTheOldHand) {
  me.join();
  // Kept as a number, because `table()` is asked anew at each call and gives the new table after
  // the change.
  const int oldTable = table().tid();
  table().arrangeNextHand({});
  player.tap("room.standUp");
  player.waitFor("texas.board.3");
  player.tap("room.changeTable");
  player.waitFor("room.standUp");
  player.wait(1s);
  EXPECT_NE(table().tid(), oldTable);
  EXPECT_EQ(qv().app.tid, table().tid());
  expectAClearTable();
  followHand([&] { player.tap("texas.fold"); });
}

// A watcher's table stays turned to the seat that they left, and the next room they watch starts unturned.
TEST_F(TexasJourney, TheTurnOfOneTableNeverReachesTheNext) {
  me.join();
  const int tid = table().tid();
  constexpr room::Place kOwnPlace{5};
  const room::SeatRotation unturned({.seats = 9, .ownPlace = kOwnPlace});
  // Counts the seated players, the own account aside, whose view is away from its unturned place.
  // Zero means an unturned table only if somebody else is seated.
  const auto turned = [&] {
    return std::ranges::count_if(table().seated(), [&](const sandbox::Player* seated) {
      return seated->uid() != account().uid &&
             me.viewOf(seated->uid()).place() != unturned.placeOf(room::Seat{seated->seat});
    });
  };
  // With the own seat at place 5 from the start, turned and unturned tables would look alike and
  // the counts below would prove nothing.
  ASSERT_NE(unturned.placeOf(room::Seat{me.seat()}), kOwnPlace) << "the own seat turns nothing";
  player.tap("room.standUp");
  if (player.sees("popup.ok")) player.tap("popup.ok");
  player.waitUntil([&] { return me.seat() == protocol::kNoSeat; });
  player.wait(0.5s);
  EXPECT_GT(turned(), 0);

  player.pressBack();
  player.waitForPlace("TexasLobbyScene");
  player.pressBack();
  player.waitForPlace(app::kHallScene);
  qv().player.followToRoom(TexasSeat::kChips, tid);
  player.waitForPlace("TexasRoomScene");
  // Nine views tell that the room is drawn, and a seated player keeps the count of zero from being
  // met by an empty table.
  player.waitUntil([&] { return player.all<room::SeatView>().size() == 9 && !table().seated().empty(); });
  player.wait(0.5s);
  EXPECT_EQ(me.seat(), protocol::kNoSeat);
  EXPECT_EQ(turned(), 0);
}

// The menu's way out raises a popup, cancelled here, while the back key leaves with no popup
// answered. The last wait needs both ends: the dealer off the screen and no table for the account
// on the server.
TEST_F(TexasJourney, TheMenuAsksBeforeLeavingAHandButTheBackKeyDoesNot) {
  me.join();
  me.waitForTurn();
  player.tap("room.menu");
  player.tap("menu.back");
  player.tap("popup.cancel");
  player.wait(1s);
  player.pressBack();
  player.waitUntil([&] { return !player.sees("texas.dealer") && !server.tables.of(account().uid); });
}

TEST_F(TexasJourney, ANicknameIsNoStatusAndHugeBlindsKeepTheirLetters) {
  me.join();
  const int uid = account().uid;
  server.game.send(
      uid, protocol::SatDown{
               .uid = 77, .seatId = me.bot(0).seat, .curry = 5, .userinfo = R"({"nickName":"All in","gid":1})"});
  server.game.send(uid, protocol::Tipped{.uid = uid, .curry = 9'000'000'000, .tips = 2'000'000});
  // The raise bounds do not fit in 32 bits, so an amount cut short would read wrong. The opened
  // raise starts at the minimum, 4,000,000,000, shown as 4b.
  server.game.send(
      uid, Turn{.uid = uid, .time = 9, .call = 2'000'000, .raiseMin = 4'000'000'000, .raiseMax = 9'000'000'000});
  EXPECT_EQ(player.reads("texas.call"), "c2m");
  EXPECT_EQ(player.waitFor("dealer.tip").children().size(), 3u);
  player.wait(0.2s);
  player.tap("texas.raise");
  EXPECT_EQ(player.reads("texas.raise"), "4b");
  EXPECT_FALSE(player.sees("allIn"));
}

// Well-formed packets in any order, with values from the sensible to the absurd.
TEST_F(TexasJourney, NoPacketBreaksTheRoomOrKeepsThePlayerInIt) {
  namespace holdem = protocol::texas;
  using Limits = std::numeric_limits<std::int64_t>;
  me.join();
  base::Random random(11);
  const int own = account().uid;
  const auto any = [&]<class T>(std::vector<T> values) { return random.pick(values); };
  // The own uid stands twice among six values, so a third of the draws concern the player.
  const auto uid = [&] { return any(std::vector{own, own, 7, 8, 0, -1}); };
  const auto seat = [&] { return any(std::vector{0, 4, 8, 3, 9, -1, 1 << 30}); };
  const auto card = [&] { return any(std::vector{0, 2, 46, 46, 62, 15, -1, 127}); };
  // The element type is written out because int literals and 64-bit limits together would not
  // deduce one.
  const auto money = [&] { return any(std::vector<std::int64_t>{0, 1, 150, 5'000, -5, Limits::max(), Limits::min()}); };
  const auto small = [&] { return random.between(-1, 5); };
  const auto flag = [&] { return random.between(0, 1); };
  const auto send = [&](protocol::MessageRef message) { server.game.send(own, message); };
  const std::function<void()> senders[] = {
      [&] {
        // This reply can come at any moment, not just on entry. Its user info `{` is unfinished
        // JSON, and its eleven pots are more than the nine that `expectTheServersTable` reads.
        send(holdem::LoginReply{.seatId = seat(),
                                .curry = money(),
                                .isfold = flag(),
                                .isallin = flag(),
                                .betAll = money(),
                                .state = flag(),
                                .card1 = card(),
                                .card2 = card(),
                                .users = {{uid(), seat(), flag(), flag(), "{", "", 0, money(), 0, money(), flag()}},
                                .dealer = seat(),
                                .smallblind = money(),
                                .pots = std::vector<Pot>(11, {0, money()}),
                                .rootstate = small(),
                                .publicCard1 = card(),
                                .publicCard4 = card(),
                                .actionSeatId = seat(),
                                .actionTime = small(),
                                .actionCallNum = money(),
                                .actionMinMoney = money(),
                                .actionMaxMoney = money()});
      },
      [&] {
        send(holdem::GameStart{0, seat(), seat(), money(), seat(), money(), {{uid(), seat(), 0, money()}, {uid()}}});
      },
      [&] {
        send(holdem::HoleCards{card(), card()});
      },
      [&] {
        send(Turn{uid(), seat(), small(), money(), money(), money(), money()});
      },
      [&] {
        // Always the player's own turn, besides the random one above, so that the own controls
        // come up often enough for the taps in the loop.
        send(Turn{own, 0, 9, money(), money(), money(), money()});
      },
      [&] {
        send(ActionReply{flag() * 18, small(), money(), 0, money(), money()});
      },
      [&] {
        send(Acted{uid(), seat(), small(), money(), 0, money(), money()});
      },
      [&] { send(RoundEnd{std::vector(random.between(0, 11), money())}); },
      [&] {
        send(holdem::Flop{card(), card(), card()});
      },
      [&] { send(holdem::TurnCard{card()}); },
      [&] { send(holdem::RiverCard{card()}); },
      [&] {
        send(holdem::Showdown{{{uid(), seat(), card(), card(), 1, 0, flag()}}});
      },
      [&] {
        send(PotsPaid{std::vector<PaidPot>(random.between(0, 11), {0, money(), 0, {{uid(), money()}}})});
      },
      [&] {
        send(holdem::End{0, 0, money()});
      },
      [&] {
        send(protocol::Tipped{0, uid(), money(), 0, money()});
      },
      [&] {
        send(protocol::SitReply{0, seat(), 0, money()});
      },
      [&] {
        send(protocol::SatDown{uid(), seat(), 0, money()});
      },
      [&] {
        send(protocol::StoodUp{uid(), seat()});
      },
  };
  for (int packet = 0; packet < 900; ++packet) {
    random.pick(senders)();
    // Pauses from nothing to a quarter of a second let packets arrive both during and after the
    // movements of earlier ones. At 0.125 seconds on average, 900 packets take about 112 seconds.
    player.wait(base::Seconds(random.uniform(0, 0.25)));
    for (const char* name : {"texas.raise", "texas.preset.20", "texas.preCall"}) {
      // The controls come and go with the packets, so an absent one is skipped instead of waited
      // for.
      if (const auto shown = player.all(name); !shown.empty()) player.tapAt(shown.front()->worldBox().center());
    }
    if (player.sees("texas.thumb")) player.drag({1150, 140}, {1150, random.between(100, 600)});
  }
  // Popups go first, as the back key could otherwise be spent on closing one instead of leaving
  // the room.
  player.closePopups();
  player.pressBack();
  player.waitUntil([&] { return !player.sees("texas.dealer"); });
}

}  // namespace
}  // namespace texas
