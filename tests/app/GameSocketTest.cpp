/*
 * Runs the game connection against a scripted server on simulated time. A test sets the server's
 * faults, lets player.wait move the clock, and then checks which hosts were dialled, which packets
 * the server received and what state the app is in. The moment a fault is set matters, because a
 * link or reply already under way has met the earlier setting. The later tests push server
 * messages through the open connection and check the scene, table, tips and red points that
 * follow.
 */
#include "app/Keys.h"
#include "app/SignedIn.h"
#include "app/speaker/SpeakerLine.h"
#include "protocol/messages/Room.h"
#include "support/Cost.h"

namespace app {
namespace {

using namespace protocol;
using base::Json;
using testing::ElementsAre;
using Connect = sandbox::GameFaults::Connect;

class Connection : public SignedIn {
 protected:
  // Holds one host per attempt, in order and including links already lost, so a size of 1 means
  // that nothing was redialled.
  std::vector<std::string> dialled() const {
    std::vector<std::string> hosts;
    for (const auto& link : phone.ports.tcp.links()) hosts.push_back(link->host);
    return hosts;
  }

  // The default of -1 keeps a signal that was never stored apart from zero bars.
  static int signal() { return qv().data.getData(DATA_KEYS::SIGNAL_STRENGTH).asInt(-1); }

  void relay(PhpType type, const std::string& text) { serverSends(ServerMessage{text, static_cast<int>(type)}); }
};

TEST_F(Connection, LogsInAndBeatsEveryTenSecondsWithTheSignalFollowingTheDelay) {
  connect();
  const auto login = server.game.received<ServerLogin>().at(0);
  EXPECT_EQ(std::tie(login.uid, login.version, login.deviceId), std::tuple(account().uid, "2.0.6", 2));

  // Moves the checks halfway between beats: they fall at 15, 25 and so on up to 65 seconds, each
  // after the reply to the beat at 10, 20 and so on up to 60. Hence six rounds see six beats.
  player.wait(5s);
  for (const auto& [delay, bars] : {std::pair{0.3s, 4}, {0.5s, 3}, {1.1s, 2}, {1.3s, 1}, {2.5s, 0}, {0.1s, 4}}) {
    server.game.faults.delay = delay;
    player.wait(10s);
    EXPECT_EQ(signal(), bars) << delay.count();
  }
  EXPECT_EQ(server.game.received<HeartBeat>().size(), 6);
  EXPECT_EQ(dialled().size(), 1);
}

TEST_F(Connection, TwoMissedBeatsOrAnUnansweredLoginMakeANewConnection) {
  connect();
  server.game.faults.silent = true;
  // The beats at 10 and 20 seconds go unanswered, and the new link is due between 21.5 and 22.5
  // seconds.
  player.wait(21.5s);
  EXPECT_EQ(dialled().size(), 1);
  player.wait(1s);
  EXPECT_EQ(dialled().size(), 2);

  // The server is still silent, so the login on the second link gets no answer and that link does
  // not count as connected either.
  player.wait(4s);
  EXPECT_FALSE(qv().socket.isConnected());
  server.game.faults.silent = false;
  player.waitUntil([this] { return server.game.isOnline(account().uid) && qv().socket.isConnected(); }, 10s);
}

TEST_F(Connection, TheLoginGuardOfALostConnectionSparesTheNextAttempt) {
  server.game.faults.silent = true;
  connect();
  // Set before the drop, so that the redial is the attempt left hanging. The first login's timer
  // must not cut it off: after six seconds there are still two links, and the client has not
  // dropped the second.
  server.game.faults.connect = Connect::ignore;
  server.game.dropAll();
  player.wait(6s);
  EXPECT_EQ(dialled().size(), 2);
  EXPECT_FALSE(phone.ports.tcp.lastLink().droppedByClient());
}

TEST_F(Connection, EachAddressThatRefusesIsTriedThreeTimesAndThenTheNext) {
  server.game.faults.connect = Connect::refuse;
  connect({"b1:1", "b2:1"});
  player.wait(30s);
  // A refusal comes back quickly, so each address gets three tries before the next, and after the
  // last backup the round starts again at the hall.
  EXPECT_THAT(dialled(),
              ElementsAre("hall", "hall", "hall", "b1", "b1", "b1", "b2", "b2", "b2", "hall", "hall", "hall"));
}

TEST_F(Connection, TheWatchdogMovesOnFromASilentAddress) {
  server.game.faults.connect = Connect::ignore;
  connect({"b1:1", "b2:1"});
  player.wait(30s);
  // Silence uses up an address in one attempt. Three moves within 30 seconds mean that each takes
  // at most about ten.
  EXPECT_THAT(dialled(), ElementsAre("hall", "b1", "b2", "hall"));
}

TEST_F(Connection, ASignInElsewhereSignsOutForGood) {
  connect();
  serverSends(LandFall{});
  player.waitForTip("Login error, please try again");
  // A minute without a second link shows that this loss, unlike the others, schedules no
  // reconnection.
  player.wait(60s);
  EXPECT_EQ(qv().app.name, kLoginScene);
  EXPECT_EQ(dialled().size(), 1);
  EXPECT_TRUE(phone.ports.tcp.lastLink().droppedByClient());
  EXPECT_EQ(qv().player.getServerToken(), "");
  // The token has to go from the default request parameters as well as from the player, or later
  // requests would still carry it.
  EXPECT_FALSE(qv().http.cloneDefaultParams().has("token"));
}

TEST_F(Connection, ARefusedLoginSignsOutAndSaysSoOverTheLoginScene) {
  // Has to be set before connecting, since the login is what the server turns down.
  qv().player.setServerToken("stale");
  connect();
  EXPECT_EQ(qv().app.name, kLoginScene);
  player.wait(2s);
  EXPECT_TRUE(player.seesText("Login error"));
}

TEST_F(Connection, ATableReplyEntersTheRoomOrLogsInAgainOnlyInItsOwnRoom) {
  addGame({.id = kGame, .hasGoldVariant = true});
  addGame({.id = kOtherGame});
  connect();
  // Only kGame has a gold variant, so this id belongs to no known game and the player stays in the
  // hall.
  serverSends(TableReply{.tid = 5, .gameId = kGoldGameOffset + kOtherGame});
  EXPECT_EQ(qv().app.name, kHallScene);

  serverSends(TableReply{.tid = 5, .gameId = kGoldGameOffset + kGame});
  const engine::Ref<> room = *qv().director.runningScene();
  EXPECT_EQ(std::tuple(qv().app.name, qv().app.gameId, qv().app.tid), std::tuple("7700RoomScene", 17700, 5));

  server.game.faults.silent = true;
  // Inside the room a reply counts only if it is for the same game. Table 6 belongs to another and
  // is ignored; table 7 gives the plain id yet matches the gold room, and leads to a login there
  // without rebuilding the scene.
  serverSends(TableReply{.tid = 6, .gameId = kOtherGame});
  serverSends(TableReply{.tid = 7, .gameId = kGame});
  EXPECT_TRUE(room);
  ASSERT_EQ(server.game.received<LoginRoom>().size(), 1);
  EXPECT_EQ(server.game.received<LoginRoom>()[0].tid, 7);

  serverSends(TableReply{.ret = TableReply::kNoTable});
  player.waitForTip(poker::text("DICE", "STR_NOT_TABLE"));
}

TEST_F(Connection, ALoginReplyTakesThePlayerBackToATableOrOutOfALostOne) {
  addGame({.id = kGame, .marksReentry = true});
  connect();
  server.game.faults.silent = true;
  const ServerLoginReply seated{.ret = ServerLoginReply::kStillSeated, .table = 9, .GameId = kGame};

  // The same reply acts by place: nothing happens in this lobby, the hall enters table 9, and the
  // room itself logs in to its table again.
  qv().app.name = "GapleLobbyScene";
  serverSends(seated);
  EXPECT_FALSE(qv().app.isInRoom());
  qv().app.name = kHallScene;
  serverSends(seated);
  EXPECT_EQ(qv().app.tid, 9);
  serverSends(seated);
  EXPECT_EQ(server.game.received<LoginRoom>().at(0).tid, 9);
  EXPECT_TRUE(qv().player.getIsRoomConnect());

  // Without a seat the table is lost. A level asks the server for a new table of that level, while
  // level 0 returns to the hall and remembers the game.
  serverSends(ServerLoginReply{.GameId = kGame, .level = 3});
  EXPECT_EQ(server.game.received<GetTable>().at(0).level, 3);
  serverSends(ServerLoginReply{.GameId = kGame, .level = 0});
  EXPECT_EQ(std::tuple(qv().app.name, qv().consts.lastGameId), std::tuple(kHallScene, kGame));
}

TEST_F(Connection, AFollowEntersOnlyFromTheHallAndWatchesOnce) {
  addGame({.id = kGame});
  connect();
  // This game has no gold variant, so the gold id is refused and no game is entered.
  serverSends(FollowReply{.gameId = kGoldGameOffset + kGame, .tid = 3});
  EXPECT_EQ(qv().app.gameId, 0);

  serverSends(FollowReply{.gameId = kGame, .tid = 12});
  // The player is already in a room by now, so table 12 stays.
  serverSends(FollowReply{.gameId = kGame, .tid = 13});
  EXPECT_EQ(qv().app.tid, 12);
  server.game.faults.silent = true;
  // The watch mark set by the follow is used up by the first login; the second goes out without
  // it.
  qv().socket.loginRoom(kGame, 12);
  qv().socket.loginRoom(kGame, 12);
  const auto logins = server.game.received<LoginRoom>();
  EXPECT_EQ(Json::decode(logins.at(0).userinfo)["watch"], 1);
  EXPECT_FALSE(Json::decode(logins.at(1).userinfo).has("watch"));
}

TEST_F(Connection, PacketsHeldInTheBackgroundArriveOnReturnEvenAfterAChangeOfScene) {
  addGame({.id = kGame, .disconnectsInBackground = true});
  connect();
  // The reference follows the live counter, so later checks see packets that arrive after this
  // line. A copy would stay at zero.
  const int& packets = count(GameSocket::EVT_PACKET_RECEIVED);
  phone.goToBackground();
  // Held while paused. On return it is delivered and changes the scene, which must not leave the
  // socket paused.
  serverSends(TableReply{.tid = 5, .gameId = kGame});
  EXPECT_EQ(packets, 0);

  phone.returnAfter(1s);
  EXPECT_EQ(packets, 1);
  EXPECT_FALSE(qv().socket.isPaused());
}

TEST_F(Connection, AFailingListenerKeepsNeitherThePauseNorTheResumeFromHappening) {
  connect();
  int problems = 0;
  phone.onProblem = [&](const std::string&) { ++problems; };
  for (const auto& event : {events::EVT_ENTER_BACKGROUND, events::EVT_ENTER_FOREGROUND})
    qv().bus.addListener(event, qv().lifetime, [] { throw std::runtime_error("no music"); });

  phone.goToBackground();
  EXPECT_TRUE(qv().socket.isPaused());
  phone.returnAfter(1s);
  EXPECT_FALSE(qv().socket.isPaused());
  // One report for each throwing listener: the error is passed on, not swallowed, and the pause
  // and resume still happen.
  EXPECT_EQ(problems, 2);
}

TEST_F(Connection, SomeRoomsDropTheConnectionInTheBackgroundAndALockedScreenResumesNothing) {
  connect();
  enterRoom({.id = kGame, .disconnectsInBackground = true});
  const int& returns = count(events::EVT_ENTER_FOREGROUND);
  phone.goToBackground();
  EXPECT_FALSE(qv().socket.isConnected());

  // With this answer the return counts as a locked screen: no foreground event is sent and nothing
  // is dialled. The next return, answered with 0, does both.
  phone.nativeCalls().answer("getScreenState", "2");
  phone.returnAfter(1s);
  EXPECT_EQ(std::tuple(returns, dialled().size()), std::tuple(0, 1));

  phone.nativeCalls().answer("getScreenState", "0");
  phone.goToBackground();
  phone.returnAfter(1s);
  EXPECT_EQ(std::tuple(returns, dialled().size()), std::tuple(1, 2));
}

TEST_F(Connection, ADeliveryReloadsTheBalanceAndEndsTheFirstPurchaseOffer) {
  connect();
  qv().consts.isFirstPay = true;
  relay(PhpType::purchaseDelivered, R"({"origin": "1", "price": 0})");
  // The message carries no balance, so the amount has to come from a reload.
  EXPECT_EQ(qv().player.getMoney(), 5000);
  EXPECT_FALSE(qv().consts.isFirstPay);
  EXPECT_THAT(player.tips(), ElementsAre(poker::text("MALL", "BUY_SUCCESS")));
}

TEST_F(Connection, NewsLightsItsOwnRedPoint) {
  connect();
  const Const& consts = qv().consts;
  // The rows build on each other: points already lit stay lit, so each expected tuple includes
  // those of the rows before it.
  const std::tuple<PhpType, poker::Event<>, std::tuple<bool, int, int>> kNews[] = {
      {PhpType::taskNews, events::EVT_UPDATE_TASK_NEW, {false, 0, 0}},
      {PhpType::hallNews, events::EVT_NEW, {true, 0, 0}},
      {PhpType::chipsFromFriend, events::EVT_FRIEND_NEW, {true, 1, 0}},
      {PhpType::feedbackAnswered, events::EVT_FEEDBACK_NEW, {true, 1, 1}},
  };
  for (const auto& [type, event, points] : kNews) {
    const int& pushes = count(event);
    relay(type, "");
    EXPECT_EQ(pushes, 1) << event.name;
    EXPECT_EQ(std::tuple(consts.isnew, consts.acceptMoney, consts.faqPoint), points) << event.name;
  }
}

TEST_F(Connection, ABroadcastFillsItsTemplateLiterallyWhateverEitherHolds) {
  connect();
  // Only plain %s places are filled. The first takes "hi %s", which is not expanded again, the
  // second has no value left and becomes empty, %% turns into %, and the other forms stay as
  // written.
  qv().consts.broadcastConfig = {{"playerSay", "%s, %n%5$s 100%% [%s]"}};
  relay(PhpType::broadcast, R"({"unknown": ["first"], "playerSay": ["hi %s"], "ext": {"uid": 4, "name": "Sari"}})");
  EXPECT_THAT(player.reads("speaker.line"), testing::MatchesRegex(R"(Sari: ?hi %s, %n%5\$s 100% \[\])"));
}

TEST_F(Connection, ABroadcastWaitsItsTurnAsNoMoreThanCanBeDrawnOfIt) {
  constexpr int kWaiting = 10;
  connect();
  qv().consts.broadcastConfig = {{"playerSay", "%s"}};
  // A third of the limit, because the text appears twice in the line and the whole must still fit
  // into one message.
  const std::string words(ServerMessage::kMostMsgBytes / 3, 'w');
  const Json line{{"playerSay", Json::array({words})}, {"ext", {{"uid", 4}, {"name", words}}}};
  relay(PhpType::broadcast, line.encode());
  // Taken after the first broadcast, so that only the ten waiting ones are measured. Each may hold
  // about three drawn lines' worth, far less than the text sent.
  const std::int64_t before = support::allocations::now;
  for (int sent = 0; sent < kWaiting; ++sent) relay(PhpType::broadcast, line.encode());
  EXPECT_TRUE(player.sees("speaker.line"));
  if (support::countsAllocations()) {
    EXPECT_LT(support::allocations::now - before, std::int64_t{kWaiting * 3 * SpeakerLine::kMostBytes});
  }
}

TEST_F(Connection, ARefusedPurchaseNamesItsReasonAndAnUnreadableOneNothing) {
  connect();
  for (const char* message : {"garbage", R"({"status": 600})", R"({"status": 503})"})
    relay(PhpType::purchaseRefused, message);
  // Other message types with a payload of 5 must add no tip.
  for (const int type : {0, 7, 8, 9}) relay(static_cast<PhpType>(type), "5");
  // Gives queued tips time to appear, so the list is complete when it is compared.
  player.wait(15s);
  EXPECT_THAT(player.tips(),
              ElementsAre(poker::text("MALL", "PLEASE_NEXT_TRY"), poker::text("MALL", "PURCHASE_FAILED_MSG")));
}

}  // namespace
}  // namespace app
