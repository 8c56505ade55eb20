#include <gtest/gtest.h>

#include "app/LeaveRoom.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "engine/Services.h"
#include "protocol/messages/Room.h"
#include "sandbox/game/Table.h"
#include "sandbox/web/shop/Ledger.h"
#include "support/app/Journey.h"
#include "support/soak/BalanceWatch.h"
#include "support/soak/Finding.h"

namespace soak {
namespace {

constexpr int kPokDeng = 300;
constexpr base::Seconds kHand = 90s, kLookEvery = 0.1s, kReconnection = 60s;
constexpr std::int64_t kUntold = 100'000;  // chips that the servers add and tell nobody of
// Shorter than a purchase's wait for its reply, longer than a hall's for the balances.
constexpr base::Seconds kHeldBack = 5s;

class BalanceWatchTest : public support::Journey {
 protected:
  explicit BalanceWatchTest(const support::WorldOptions& options = {}) : Journey(options) { player.signInAsGuest(); }

  sandbox::Table* table() { return server.tables.of(account().uid); }

  // As the soak does: each new scene and place is told, and every look while the servers lose news is excused.
  void look() {
    if (engine::Node* scene = qv().director.runningScene(); scene != scene_.get()) {
      scene_ = *scene;
      watch.sceneCame();
    }
    if (place_ != qv().app.name) {
      place_ = qv().app.name;
      watch.placeCame();
    }
    if (server.game.faults.silent) watch.excuse();
    watch.look();
  }
  void watchUntil(const std::function<bool()>& condition, base::Seconds patience) {
    for (base::Seconds waited{}; !condition() && waited < patience; waited += kLookEvery) {
      player.wait(kLookEvery);
      look();
    }
  }

  // The player sits down at a Pok Deng table and leaves it, and `faults` keep the exit from its servers: the table
  // seats them still and stakes the least bet for them at the next hand, which the hall hears nothing of. Throws a
  // Finding.
  void leaveUnheardAndWatchTheNextHand(const sandbox::GameFaults& faults) {
    qv().socket.requestTable(kPokDeng, 1);
    player.waitUntil([&] { return table() && qv().app.isInRoom(); });
    table()->handle(*table()->player(account().uid), protocol::Packet(protocol::SitDown{.uid = account().uid}));
    player.waitUntil([&] { return table()->player(account().uid)->isSeated(); });
    look();

    server.game.faults = faults;
    look();
    player.pressBack();
    if (player.sees(app::kLeaveQuestion)) player.tap("popup.ok");
    player.waitUntil([] { return !qv().app.isInRoom(); });
    look();
    server.game.faults = {};

    const std::int64_t money = account().money;
    watchUntil([&] { return account().money < money; }, kHand);
    ASSERT_LT(account().money, money);
    watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s);
  }

  // The player's connection to the game servers is lost, and a purchase is delivered meanwhile. The connection comes
  // back in the hall. A client that `missesIt` keeps the chips that it had when the connection came back.
  void buyUnheard(bool missesIt) {
    look();
    server.game.faults.connect = sandbox::GameFaults::Connect::refuse;
    server.game.dropAll();
    watchUntil([&] { return !server.game.isOnline(account().uid); }, kReconnection);
    ASSERT_TRUE(sandbox::shop::book(server, "paid", {account(), *sandbox::shop::findProduct("chips_1")}));
    look();
    server.game.faults.connect = sandbox::GameFaults::Connect::accept;
    watchUntil([&] { return server.game.isOnline(account().uid); }, kReconnection);
    ASSERT_TRUE(server.game.isOnline(account().uid));
    ASSERT_NE(qv().player.getMoney(), account().money);
    if (missesIt) pinChips();
    // Nothing tells the client of the purchase before the next hall.
    ASSERT_NO_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s));
  }

  // The player's chips stay as they are now, whatever the client is told.
  static void pinChips() {
    engine::every(qv().lifetime, 0s, [money = qv().player.getMoney()] { qv().player.setMoney(money); });
  }

  // After such a purchase the player visits a table and comes back to the hall, which opens the table's lobby again.
  // Throws a Finding once the player is in the hall again.
  void buyUnheardAndComeBack(bool missesIt) {
    buyUnheard(missesIt);
    visitATableAndComeBack();
  }

  // The client is told a lie, and then the servers change its chips and tell it nothing, as a lying run does before it
  // seats the player. The player visits a table and comes back to the hall, which learns the balances anew. A client
  // that `missesIt` keeps its chips from before the change. Throws a Finding once the player is in the hall again.
  void misledAndComeBack(bool missesIt) {
    look();
    watch.misled();
    account().money += kUntold;
    if (missesIt) pinChips();
    ASSERT_NO_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s));
    visitATableAndComeBack();
  }

  // A gift is bought from the profile, and its reply, which gives the client chips that it does not have, is held back
  // on the way.
  void buyAGiftWhoseLieIsHeldBack() {
    look();
    server.web.faults["Gift-buy"] = {.delay = kHeldBack, .times = 1};
    server.web.tamper = [this](const std::string& name, std::string& body) {
      if (name != "Gift-buy") return;
      watch.misledByTheReply();
      base::Json reply = base::Json::decode(body), info = reply["info"];
      body = reply.set("info", info.set("money", info["money"].asInt64() + kUntold)).encode();
    };
    qv().routes.openGiftShop({.from = app::GiftShopRequest::From::profile});
    player.tap("gifts.buy");
    ASSERT_EQ(server.web.calls("Gift-buy").size(), 1u);
    server.web.tamper = nullptr;
    watchUntil([] { return false; }, kHeldBack / 2);
  }

  void awaitTheLie() {
    const auto toldTheLie = [this] { return qv().player.getMoney() == account().money + kUntold; };
    ASSERT_NO_THROW(watchUntil(toldTheLie, 2 * kHeldBack));
    ASSERT_TRUE(toldTheLie());
  }

  // The player comes to a new hall while such a lie is on the way, whose own request for the balances is answered
  // before the lie arrives; then to another. A client that `missesIt` keeps the chips that it was told until then.
  // Throws a Finding once the player is in the second hall.
  void misledLateAndComeBack(bool missesIt) {
    buyAGiftWhoseLieIsHeldBack();
    qv().routes.enterHall();
    awaitTheLie();
    ASSERT_NO_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s));
    if (missesIt) pinChips();
    qv().routes.enterHall();
    watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s);
  }

  void visitATableAndComeBack() {
    qv().socket.requestTable(kPokDeng, 1);
    ASSERT_NO_THROW(watchUntil([] { return qv().app.isInRoom(); }, kReconnection));
    ASSERT_NO_THROW(watchUntil([] { return false; }, 3s));
    player.pressBack();
    if (player.sees(app::kLeaveQuestion)) player.tap("popup.ok");
    ASSERT_NO_THROW(watchUntil([] { return qv().app.isInLobby(); }, kReconnection));
    ASSERT_TRUE(qv().app.isInLobby());
    watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s);
  }

  // After such a purchase the player stays in the hall and opens a lobby there. Throws a Finding once it is open.
  void buyUnheardAndOpenALobby(bool missesIt, const char* button = "rooms.gaple") {
    buyUnheard(missesIt);
    player.tap(button);
    ASSERT_TRUE(qv().app.isInLobby());
    watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s);
  }

  BalanceWatch watch{phone};
  engine::Ref<> scene_;
  std::string place_;
};

// While the servers are silent, news may be lost: the client cannot know of such a table.
TEST_F(BalanceWatchTest, ExcusesATableWhoseServersLostTheExit) {
  EXPECT_NO_THROW(leaveUnheardAndWatchTheNextHand({.silent = true}));
}

// In fair weather the exit arrives, so a table that plays on for someone in the hall is the client's fault.
TEST_F(BalanceWatchTest, FindsATableThatPlaysOnAfterAnExitInFairWeather) {
  EXPECT_THROW(leaveUnheardAndWatchTheNextHand({.ignored = {protocol::CLI_POKDENG_EXIT_ROOM}}), Finding);
}

// Without a connection to the game servers, as after a login reply without a hall address, a purchase's news goes
// nowhere: the client cannot know of it. Connected, it hears of every change, and one kept from it is found.
TEST_F(BalanceWatchTest, ExcusesOnlyAChangeWhoseNewsFoundNoConnection) {
  look();
  account().money += kUntold;
  EXPECT_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s), Finding);
  qv().player.setMoney(account().money);
  look();

  qv().socket.signOut();
  player.waitUntil([&] { return !server.game.isOnline(account().uid); });
  ASSERT_TRUE(sandbox::shop::book(server, "paid", {account(), *sandbox::shop::findProduct("chips_1")}));
  EXPECT_NO_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s));
}

// Such a change is excused until the next hall, which asks for the balances anew, also when it opens the lobby of the
// table just left again; a client that has still not picked it up there is found.
TEST_F(BalanceWatchTest, ExcusesAChangeThatFoundNoConnectionUntilTheNextHall) {
  EXPECT_NO_THROW(buyUnheardAndComeBack(false));
}

TEST_F(BalanceWatchTest, FindsAClientThatMissesAChangeThatFoundNoConnection) {
  EXPECT_THROW(buyUnheardAndComeBack(true), Finding);
}

// A lobby opened inside the hall asks for the balances too, so it ends the excuse as a new hall does.
TEST_F(BalanceWatchTest, ExcusesAChangeThatFoundNoConnectionUntilALobbyOpensInTheHall) {
  EXPECT_NO_THROW(buyUnheardAndOpenALobby(false));
}

TEST_F(BalanceWatchTest, FindsAClientThatMissesAChangeThatFoundNoConnectionInALobbyOpenedInTheHall) {
  EXPECT_THROW(buyUnheardAndOpenALobby(true), Finding);
}

// A market that has the gold lobby.
class GoldLobbyBalanceWatchTest : public BalanceWatchTest {
 protected:
  GoldLobbyBalanceWatchTest() : BalanceWatchTest({.market = "th"}) {}
};

// The gold lobby asks for them only once its entrance has played: one left sooner ends no excuse, nor does the hall
// shown again, and one that stays open ends it then.
TEST_F(GoldLobbyBalanceWatchTest, ExcusesAChangeThatFoundNoConnectionOverAGoldLobbyLeftBeforeItAsks) {
  buyUnheard(false);
  player.tap("tile.gold");
  ASSERT_EQ(qv().app.name, app::kGoldLobbyScene);
  watchUntil([] { return false; }, 2 * kLookEvery);
  player.pressBack();
  ASSERT_EQ(qv().app.name, app::kHallScene);
  EXPECT_NO_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s));
}

TEST_F(GoldLobbyBalanceWatchTest, FindsAClientThatMissesAChangeThatFoundNoConnectionInAGoldLobby) {
  EXPECT_THROW(buyUnheardAndOpenALobby(true, "tile.gold"), Finding);
}

// A lie is excused until a hall learns the balances anew; a client that has still not picked up a change made after
// the lie is found there.
TEST_F(BalanceWatchTest, ExcusesALieUntilTheNextHall) { EXPECT_NO_THROW(misledAndComeBack(false)); }

TEST_F(BalanceWatchTest, FindsAClientThatMissesAChangeMadeAfterALie) { EXPECT_THROW(misledAndComeBack(true), Finding); }

// A lie that reaches the client after a new hall has learned the balances is excused until a hall learns them after it.
TEST_F(BalanceWatchTest, ExcusesALieThatArrivesAfterANewHallUntilTheNext) {
  EXPECT_NO_THROW(misledLateAndComeBack(false));
}

TEST_F(BalanceWatchTest, FindsAClientThatKeepsALieThatArrivedAfterANewHall) {
  EXPECT_THROW(misledLateAndComeBack(true), Finding);
}

// The first hall after a login relies on the login's reply, which came before such a lie, so that only a later hall
// finds a client that keeps the lie.
TEST_F(BalanceWatchTest, ExcusesALieThatArrivesAfterALoginsReplyUntilTheSecondHall) {
  buyAGiftWhoseLieIsHeldBack();
  qv().player.requestUserInfo();  // sent after the lie
  watch.loggedIn(false);
  awaitTheLie();
  pinChips();
  qv().routes.enterHall();
  EXPECT_NO_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s));
  qv().routes.enterHall();
  EXPECT_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s), Finding);
}

// A lobby whose own request for the balances is answered with a lie learns nothing from it, though the lie comes
// before the watch sees the lobby.
TEST_F(BalanceWatchTest, ExcusesALieToTheRequestOfTheEntryItself) {
  look();
  server.web.tamper = [this](const std::string& name, std::string& body) {
    if (name != "User-info") return;
    watch.misled();
    base::Json reply = base::Json::decode(body), info = reply["info"];
    body = reply.set("info", info.set("money", info["money"].asInt64() + kUntold)).encode();
  };
  player.tap("rooms.gaple");
  ASSERT_TRUE(qv().app.isInLobby());
  EXPECT_NO_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s));
  EXPECT_NE(qv().player.getMoney(), account().money);
}

// A login whose reply left the client no web address that leads anywhere: no hall can fetch the balances then, so a
// change on the servers is excused, also over a new hall, until the next login, whose reply brings them anew. One still
// missing after that is found. A client that changes its balances on its own is found meanwhile.
TEST_F(BalanceWatchTest, ExcusesUntilTheNextLoginOnlyWhatTheServersChange) {
  look();
  qv().web.signIn("0", qv().player.getToken());
  watch.loggedIn(true);
  qv().player.setMoney(qv().player.getMoney() + kUntold);
  EXPECT_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s), Finding);

  qv().player.setMoney(account().money);
  look();
  account().money += kUntold;
  look();
  qv().routes.enterHall();
  EXPECT_NO_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s));

  watch.loggedIn(false);
  qv().routes.enterHall();
  EXPECT_THROW(watchUntil([] { return false; }, BalanceWatch::kQuiet + 5s), Finding);
}

}  // namespace
}  // namespace soak
