/*
 * Tests how the sandbox's game server treats connections: whom it answers, when it hangs up, and
 * which faults it can be told to produce. Each test starts with one client logged in. The faults
 * are replaced as a whole before each heartbeat, so none carries over to the next.
 */
#include <gtest/gtest.h>

#include "Client.h"

namespace sandbox {
namespace {

using namespace protocol;

class GameServerTest : public testing::Test {
 protected:
  Sandbox sandbox{testOptions()};
  Client client{sandbox, "phone"};
};

TEST_F(GameServerTest, ServesNobodyWhoHasNotLoggedInWithTheirOwnToken) {
  const Client other(sandbox, "tablet");
  client.disconnect();
  // This connection has not logged in, and the token sent on it belongs to client, not to other.
  client.connection = sandbox.game.connect();
  client.send(ServerLogin{other.uid, client.login["token"].asString()});
  EXPECT_EQ(client.last<ServerLoginReply>().ret, ServerLoginReply::kBadToken);
  client.send(ServerLogin{5, ""});
  EXPECT_EQ(client.last<ServerLoginReply>().ret, ServerLoginReply::kUnknownUser);
  client.forget();
  client.send(GetTable{other.uid, 700, 1});
  EXPECT_TRUE(client.packets().empty());
}

TEST_F(GameServerTest, TellsTheOlderConnectionOfAnAccountAndClosesIt) {
  Client newer(sandbox, "phone");
  EXPECT_EQ(client.all<LandFall>().size(), 1u);
  EXPECT_TRUE(client.closedByServer);
  // The old connection's end must not take the account offline: the notice still has to reach the
  // newer one.
  client.disconnect();
  sandbox.game.notify(newer.uid, PhpType::hallNews);
  EXPECT_EQ(newer.last<ServerMessage>().phpType, 3);
}

TEST_F(GameServerTest, HangsUpOnABadHeader) {
  sandbox.game.receive(client.connection, "GET / HTTP/1.1\r\n");
  EXPECT_TRUE(sandbox.game.take(client.connection).closed);
  EXPECT_FALSE(sandbox.game.isOnline(client.uid));
}

TEST_F(GameServerTest, MisbehavesAsATestAsks) {
  const auto echoesWith = [&](const GameFaults& faults) {
    client.forget();
    sandbox.game.faults = faults;
    client.send(HeartBeat{{5}});
    return client.all<HeartBeatReply>().size();
  };
  EXPECT_EQ(echoesWith({}), 1u);
  EXPECT_EQ(echoesWith({.silent = true}), 0u);
  EXPECT_EQ(echoesWith({.ignored = {CLISVR_HEART_BEAT}}), 0u);
  EXPECT_EQ(echoesWith({.lost = {SVR_HEART_BEAT}}), 0u);
  EXPECT_EQ(echoesWith({.repeated = {SVR_HEART_BEAT}}), 2u);
  // Five were sent so far, so even those left unanswered count as received.
  EXPECT_EQ(sandbox.game.received<HeartBeat>().size(), 5u);

  // The first look finds an incomplete packet, the second gets the rest.
  EXPECT_EQ(echoesWith({.split = 8}), 0u);
  EXPECT_EQ(client.all<HeartBeatReply>().size(), 1u);
  EXPECT_EQ(echoesWith({.delay = 2s}), 0u);
  sandbox.advance(2s);
  EXPECT_EQ(client.all<HeartBeatReply>().size(), 1u);
  EXPECT_EQ(echoesWith({.held = true}), 0u);
  EXPECT_EQ(echoesWith({}), 2u);
}

}  // namespace
}  // namespace sandbox
