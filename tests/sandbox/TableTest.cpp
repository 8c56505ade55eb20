/*
 * Tests what a table does whatever game is played on it: seating, watching, leaving, chat and
 * payments, lost connections, and the replacement of bots between rounds. PlainTable adds no rules
 * and lets a test set whether a round is running, so seat changes can be tried in both states.
 * Clients send packets, the simulated clock is moved by hand, and the checks read the packets each
 * client received or the table itself. Two fixtures are used because bots ask for friends only
 * when hallLife is switched on.
 */
#include "sandbox/game/Table.h"

#include <gtest/gtest.h>

#include <set>

#include "Client.h"
#include "protocol/messages/Gaple.h"

namespace sandbox {
namespace {

using namespace protocol;

constexpr int kGame = 700, kGoldGame = 10400;

// A game with no rules, whose round runs when the test says so.
class PlainTable : public Table {
 public:
  using LoginReply = gaple::LoginReply;
  using Table::addBot;
  using Table::nextStep;
  using Table::refreshSeats;

  explicit PlainTable(const TableSetup& setup) : Table(setup, {.seats = 4, .bots = 2}) {}

  // Set by the tests. While it is true, seated players count as being in a round, which keeps
  // their seats from being given away.
  bool running = false;
  // The uids of those who stood up, in the order in which the table reported them.
  std::vector<int> stood;

 private:
  // The login reply is the whole snapshot here, and many tests read a player's seat from it; a
  // watcher gets kNoSeat.
  void sendSnapshot(Player& to) override { send(to, LoginReply{.tid = tid(), .seatId = to.seat}); }
  void onPacket(Player&, const Packet&) override {}
  bool inRound(const Player& player) const override { return running && player.isSeated(); }
  void onStood(Account& account, int) override { stood.push_back(account.uid); }
};

class TableTest : public testing::Test {
 protected:
  // Puts PlainTable behind both game ids. The cast in table() relies on this, since a reference
  // dynamic_cast throws on another type.
  TableTest() { sandbox.tables.addGame<PlainTable>({kGame, kGoldGame}, GAPLE_SOCKET_PROTOCOL()); }

  // Finds the table through Ann, so she must be at one: of() gives null once she has left.
  PlainTable& table() { return dynamic_cast<PlainTable&>(*sandbox.tables.of(ann.uid)); }
  // Turns a duration into the point in time that advance() expects.
  void wait(base::Seconds time) { sandbox.advance(sandbox.timers.now() + time); }

  Sandbox sandbox{testOptions()};
  Client ann{sandbox, "ann", GAPLE_SOCKET_PROTOCOL()}, bob{sandbox, "bob", GAPLE_SOCKET_PROTOCOL()};
};

TEST_F(TableTest, PlayersShareATableUntilItIsFull) {
  const int tid = ann.join(kGame);
  EXPECT_EQ(bob.join(kGame), tid);
  EXPECT_EQ(ann.last<SatDown>().seatId, bob.last<gaple::LoginReply>().seatId);
  EXPECT_TRUE(bob.all<SatDown>().empty());
  // Ann, Bob and the two bots fill the four seats, so a third player is sent to another table.
  EXPECT_NE(Client(sandbox, "cat", GAPLE_SOCKET_PROTOCOL()).join(kGame), tid);

  bob.send(ExitRoom{});
  EXPECT_EQ(bob.last<ExitReply>().money, bob.account.money);
  EXPECT_EQ(ann.last<PlayerLeft>().uid, bob.uid);
  EXPECT_EQ(table().stood, std::vector{bob.uid});
}

TEST_F(TableTest, BotsAtOneTableWearPicturesOfTheirOwn) {
  ann.join(kGame);
  // With the two bots already there this makes ten, more than the seats; the extra ones are added
  // without a seat.
  for (int bot = 0; bot < 8; ++bot) table().addBot(kNoSeat);
  std::set<std::string> pictures;
  for (const Player* present : table().everyone()) {
    if (present->isBot()) {
      EXPECT_TRUE(pictures.insert(present->account.icon).second) << present->account.icon;
    }
  }
  EXPECT_EQ(pictures.size(), 10u);
}

TEST_F(TableTest, AnExitIsAnsweredAgainAfterThePlayerHasLeft) {
  ann.join(kGame);
  // The second exit is sent when Ann is no longer at any table, and it must still get its one
  // reply.
  for (int exit = 0; exit < 2; ++exit) {
    ann.forget();
    ann.send(ExitRoom{ann.uid});
    EXPECT_EQ(ann.all<ExitReply>().size(), 1u) << exit;
  }
  EXPECT_EQ(sandbox.tables.of(ann.uid), nullptr);
}

TEST_F(TableTest, RefusesUnknownLevelsAndUnsuitableBalances) {
  ann.send(GetTable{ann.uid, kGame, 99});
  EXPECT_EQ(ann.last<TableReply>().ret, TableReply::kNoTable);
  ann.send(LoginRoom{ann.uid, kGame, 5, "{}"});
  EXPECT_EQ(ann.last<gaple::LoginReply>().ret, refusal::kNoTable);
  // The lowest balance accepted is 2,000: one chip less is too poor, and 2,000,001 is too rich.
  // The accepted case comes last because it leaves Ann at a table.
  for (const auto& [money, ret] : {std::pair{1'999, refusal::kTooPoor}, {2'000'001, refusal::kTooRich}, {2'000, 0}}) {
    ann.account.money = money;
    ann.join(kGame);
    EXPECT_EQ(ann.last<gaple::LoginReply>().ret, ret);
  }
}

TEST_F(TableTest, AFollowerWatchesAndMayTakeABotsSeatBetweenRounds) {
  const int tid = ann.join(kGame);
  bob.join(kGame);
  Client cat(sandbox, "cat", GAPLE_SOCKET_PROTOCOL());
  cat.send(Follow{cat.uid, kGame, tid});
  cat.send(LoginRoom{cat.uid, kGame, cat.last<FollowReply>().tid, R"({"watch":1})"});
  EXPECT_EQ(cat.last<gaple::LoginReply>().seatId, kNoSeat);

  // An occupied seat and two numbers that are no seat get the same refusal.
  for (const int seat : {table().player(ann.uid)->seat, 4, -2}) {
    cat.send(SitDown{cat.uid, seat});
    EXPECT_EQ(cat.last<SitReply>().ret, refusal::kSeatTaken);
  }
  table().running = true;
  // With no seat named, the table has to free a bot's seat, which it cannot do while the bots are
  // in a round.
  cat.send(SitDown{});
  EXPECT_EQ(cat.last<SitReply>().ret, refusal::kTableFull);
  table().running = false;
  cat.send(SitDown{});
  // The bot's departure and Cat's arrival must name the same seat.
  EXPECT_EQ(cat.last<SitReply>().seatId, cat.last<PlayerLeft>().seatId);
}

TEST_F(TableTest, TalkComesFromItsTrueSenderAndPropsAndTipsCostTheTablesCurrency) {
  ann.join(kGoldGame);
  bob.join(kGoldGame);
  // The packet claims to come from Bob, but the table uses the identity of the connection.
  ann.send(SendChat{bob.uid, "hi"});
  EXPECT_EQ(bob.last<Chat>().uid, ann.uid);

  // The balances differ, so that a charge taken from the wrong one shows in the sums.
  ann.account.gold = 60;
  ann.account.money = 70;
  ann.send(SendProp{ann.uid, bob.uid, 2, 0});
  EXPECT_EQ(bob.last<PropThrown>().money, 30);
  // A negative tip and one above Ann's 60 gold are dropped, so just one of the three reaches Bob.
  for (const int tip : {-5, 61, 30}) ann.send(Tip{ann.uid, tip});
  EXPECT_EQ(bob.all<Tipped>().size(), 1u);
  ann.send(SendProp{ann.uid, bob.uid, 2, 0});
  EXPECT_EQ(ann.last<SendPropReply>().ret, SendPropReply::kTooPoor);
  EXPECT_EQ(ann.account.gold, 30);
}

TEST_F(TableTest, KeepsASeatOverALostConnectionAndSaysNothingUntilTheRoomLogin) {
  const int tid = ann.join(kGame);
  const int seat = ann.last<gaple::LoginReply>().seatId;
  bob.join(kGame);
  ann.disconnect();
  wait(30s);
  ann.reconnect();
  // Sent while Ann is connected but has not logged in to the room again, so it must not reach her.
  bob.send(SendChat{bob.uid, "there?"});
  EXPECT_EQ(ann.last<ServerLoginReply>().ret, ServerLoginReply::kStillSeated);
  EXPECT_EQ(ann.last<ServerLoginReply>().table, tid);
  EXPECT_TRUE(ann.all<Chat>().empty());

  ann.send(LoginRoom{ann.uid, kGame, tid, "{}"});
  // Long enough to show that the earlier absence no longer counts once she is back.
  wait(100s);
  EXPECT_EQ(table().player(ann.uid)->seat, seat);
}

TEST_F(TableTest, GivesUpTheSeatOfOneLongAwayOnlyBetweenRounds) {
  ann.join(kGame, 2);
  // The round covers the whole absence, so the seat is due to be given up only at the
  // refreshSeats() call below.
  table().running = true;
  ann.disconnect();
  wait(100s);
  table().running = false;
  table().refreshSeats(1);
  ann.reconnect();
  const auto reply = ann.last<ServerLoginReply>();
  // A ret of 0 in place of kStillSeated means that no seat is waiting, yet the reply still names
  // the game and level she played last.
  EXPECT_EQ(std::tuple(reply.ret, reply.GameId, reply.level), std::tuple(0, kGame, 2));
}

TEST_F(TableTest, BetweenRoundsThePoorStandAndPoorBotsAreReplaced) {
  ann.join(kGame);
  // Ann and both bots drop to 5 chips. She has to stand, while the bots leave and two others sit
  // down with at least the level's minimum.
  for (Player* player : table().seated()) player->account.money = 5;
  table().refreshSeats(100);
  EXPECT_EQ(ann.last<SelfStood>().reason, stand_reason::kOutOfMoney);
  EXPECT_EQ(ann.all<PlayerLeft>().size(), 2u);
  ASSERT_EQ(ann.all<SatDown>().size(), 2u);
  EXPECT_GE(ann.last<SatDown>().money, table().level().least_take);
}

// Only a sandbox that plays a live server lets its bots ask for friends.
TEST_F(TableTest, BetweenRoundsNoBotAsksForAFriendOfItself) {
  ann.join(kGame);
  // Many passes, because a bot would ask only now and then; a few without a request would prove
  // little.
  for (int round = 0; round < 200; ++round) table().refreshSeats(0);
  EXPECT_TRUE(ann.all<AddFriend>().empty());
}

class LiveServerTest : public testing::Test {
 protected:
  static Options live() {
    Options options = testOptions();
    options.hallLife = true;
    return options;
  }
  LiveServerTest() { sandbox.tables.addGame<PlainTable>({kGame, kGoldGame}, GAPLE_SOCKET_PROTOCOL()); }

  Sandbox sandbox{live()};
  Client ann{sandbox, "ann", GAPLE_SOCKET_PROTOCOL()};
};

TEST_F(LiveServerTest, NowAndThenABotAsksThePlayerBesideItToBeFriendsOnceUntilAnswered) {
  ann.join(kGame);
  auto& table = dynamic_cast<PlainTable&>(*sandbox.tables.of(ann.uid));
  // Requests come by chance, so it takes many passes to make sure of seeing one.
  for (int round = 0; round < 400; ++round) table.refreshSeats(0);
  const std::vector<AddFriend> asked = ann.all<AddFriend>();
  // Each of the two bots asks once at most: the request waits for the answer.
  ASSERT_FALSE(asked.empty());
  EXPECT_LE(asked.size(), 2u);
  std::set<int> askers;
  for (const AddFriend& request : asked) {
    EXPECT_EQ(request.toUid, ann.uid);
    EXPECT_TRUE(sandbox.accounts.at(request.sendUid).isBot());
    askers.insert(request.sendUid);
  }
  // No bot may appear twice, as its first request is still unanswered.
  EXPECT_EQ(askers.size(), asked.size());

  const base::Json inbox = ann.call("Friend-applyList")["info"];
  ASSERT_EQ(inbox.size(), asked.size());
  EXPECT_EQ(inbox[0]["id"].asInt(), 0);
  const int bot = asked.front().sendUid;
  EXPECT_EQ(ann.call("Friend-updateFriendStatus", {{"fid", bot}, {"status", 1}})["ret"].asInt(), 0);
  // Friends are keyed by uid written as text.
  EXPECT_TRUE(ann.account.extra["friends"].has(std::to_string(bot)));
}

TEST_F(LiveServerTest, SwitchesOnTheTreesTheLotteryAndTheLuckyNumbersAndVideosOnAndroidOnly) {
  // Asks the server anew on each use, so the change of pid below shows in the next answer.
  const auto switches = [&] { return ann.call("Config-switchs")["info"]; };
  for (const char* feature : {"chipTree", "goldTree", "lottery", "luckyNumber", "videoAds"}) {
    EXPECT_EQ(switches()[feature].asInt(), 1) << feature;
  }
  ann.account.pid = 2;  // iOS
  EXPECT_EQ(switches()["videoAds"].asInt(), 0);
  EXPECT_EQ(Client(sandbox, "bob").call("Config-switchs")["info"]["chipTree"].asInt(), 1);
}

TEST_F(TableTest, AChangeOfTableEndsWithTheNewSnapshotAndTheOldTableCloses) {
  const int old = ann.join(kGame);
  int steps = 0;
  table().nextStep(1s, [&] { steps += 10; });
  // Replaces the step planned above: if both ran, steps would end at 11 and not at 1.
  table().nextStep(2s, [&] { ++steps; });
  // Must be dropped with the table. The wait below goes well past 1,000 seconds, so a surviving
  // timer would be caught.
  sandbox.timers.after(table(), 1000s, [] { ADD_FAILURE() << "a closed table's timer ran"; });
  ann.send(ChangeTable{});
  EXPECT_NE(ann.last<ChangeTableReply>().tid, old);
  // The snapshot of the new table has to be the last packet, after the reply that announces the
  // change.
  EXPECT_EQ(ann.packets().back().as<gaple::LoginReply>()->tid, ann.last<ChangeTableReply>().tid);
  wait(2000s);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(sandbox.tables.find(old), nullptr);
  EXPECT_NE(sandbox.tables.of(ann.uid), nullptr);
}

}  // namespace
}  // namespace sandbox
