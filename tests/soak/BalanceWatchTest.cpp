#include <gtest/gtest.h>

#include "app/LeaveRoom.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "protocol/messages/Room.h"
#include "sandbox/game/Table.h"
#include "sandbox/web/shop/Ledger.h"
#include "support/app/Journey.h"
#include "support/soak/BalanceWatch.h"
#include "support/soak/Finding.h"

namespace soak {
namespace {

constexpr int kPokDeng = 300;
constexpr base::Seconds kHand = 90s, kLookEvery = 0.1s;
constexpr std::int64_t kUntold = 100'000;  // chips that the servers add and tell nobody of

class BalanceWatchTest : public support::Journey {
 protected:
  BalanceWatchTest() { player.signInAsGuest(); }

  sandbox::Table* table() { return server.tables.of(account().uid); }

  // As the soak does: every look while the servers lose news is excused.
  void look() {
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

  BalanceWatch watch{phone};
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

}  // namespace
}  // namespace soak
