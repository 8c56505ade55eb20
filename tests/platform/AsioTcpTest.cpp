/*
 * Runs the TCP client against real loopback sockets and checks each way a connection can go:
 * connected, closed, failed or dropped. Nothing moves without poll(), so each wait polls and then
 * looks at the state.
 */
#include "platform/desktop/AsioTcp.h"

#include <gtest/gtest.h>

#include "support/doubles/LoopbackServer.h"

namespace platform {
namespace {

using State = TcpConnection::State;
using support::eventually;

// Polls until the attempt is decided. The comma runs poll() before the state is read.
State outcomeOf(TcpConnection& connection) {
  EXPECT_TRUE(eventually([&] { return connection.poll(), connection.state() != State::Connecting; }));
  return connection.state();
}

TEST(AsioTcp, SendsMoreThanTheSocketHoldsAndGivesTheLastBytesBeforeAClose) {
  support::LoopbackServer server;
  AsioTcp tcp;
  const auto connection = tcp.connect("localhost", server.port());
  EXPECT_FALSE(connection->send("too early"));
  ASSERT_EQ(outcomeOf(*connection), State::Connected);

  // Over 8 MiB, so that it takes many polls to leave; the end mark shows a lost tail.
  const auto flood = std::string(8 << 20, 'x') + "end";
  connection->send(flood);
  ASSERT_TRUE(eventually([&] { return connection->poll(), server.received().size() >= flood.size(); }));
  EXPECT_TRUE(server.received() == flood);

  server.write("goodbye");
  server.close();
  std::string received;
  ASSERT_TRUE(eventually([&] { return received += connection->poll(), connection->state() == State::Closed; }));
  EXPECT_EQ(received, "goodbye");
  EXPECT_FALSE(connection->send("too late"));
}

TEST(AsioTcp, FailsOnRefusalAndOnAPortOutOfRange) {
  support::LoopbackServer listening, refusing;
  refusing.refuseConnections();
  AsioTcp tcp;
  EXPECT_EQ(outcomeOf(*tcp.connect("127.0.0.1", refusing.port())), State::Failed);
  // Port 5000 becomes 70536, which cut to 16 bits would be 5000 again and reach the listening
  // server.
  EXPECT_EQ(outcomeOf(*tcp.connect("127.0.0.1", listening.port() + 65536)), State::Failed);
}

TEST(AsioTcp, AnAttemptDroppedDuringItsLookUpNeverDials) {
  support::LoopbackServer dropped, wanted;
  AsioTcp tcp;
  // The returned connection is destroyed at once, while its name is still being looked up.
  tcp.connect("localhost", dropped.port());
  EXPECT_EQ(outcomeOf(*tcp.connect("localhost", wanted.port())), State::Connected);
  EXPECT_FALSE(dropped.accept());
}

}  // namespace
}  // namespace platform
