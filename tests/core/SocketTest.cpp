/*
 * Drives a socket over a fake TCP port: a test dials, plays the far end through the links,
 * advances simulated time and compares the trace. The traced socket writes both its own hooks and
 * the bus events into that one trace, so their relative order is checked too. The last test uses
 * real loopback connections instead and therefore polls until the trace is long enough.
 */
#include "CoreStage.h"
#include "core/SocketBase.h"
#include "platform/desktop/AsioTcp.h"
#include "protocol/Tables.h"
#include "support/doubles/LoopbackServer.h"

namespace poker {
namespace {

using protocol::Packet;
using support::eventually;
using support::TcpLink;
using testing::HasSubstr;

// An eighth of a second is exact in binary, so ticks add up without rounding: eight of them make 1
// s.
constexpr base::Seconds kTick = 0.125s;

// A packet with no body, which every table lets through.
std::string bare(int command) { return protocol::buildFrame(command, "", {}); }

// Notes each hook and each event of the bus in a trace.
class TracedSocket final : public SocketBase {
 public:
  explicit TracedSocket(std::vector<std::string>& trace)
      : SocketBase({"Test", {}, protocol::SOCKET_PROTOCOL, protocol::SOCKET_PROTOCOL}), trace_(trace) {
    const std::pair<Event<>, const char*> events[] = {
        {EVT_CONNECTED, "CONNECTED"}, {EVT_CONNECT_FAIL, "FAIL"}, {EVT_CLOSED, "CLOSED"}, {EVT_ERROR, "ERROR"}};
    for (const auto& [event, name] : events)
      services().bus.addListener(event, lifetime_, [this, name = name] { note(name); });
    services().bus.addListener(EVT_PACKET_RECEIVED, lifetime_,
                               [this](const Packet& packet) { note(base::fill("bus:%d", packet.cmd)); });
  }

  void dial(Retry retry = Retry::Limited) { connect(address.IP, address.PORT, retry); }
  using SocketBase::dropTransport;

  std::function<void(const Packet&)> onPacket;

 private:
  void note(std::string entry) { trace_.push_back(std::move(entry)); }

  void onProcessPacket(const Packet& packet) override {
    if (onPacket) onPacket(packet);
  }
  // A beat goes out every 10 s and counts as missed when no reply has come within 2 s.
  void onAfterConnected() override { scheduleHeartBeat(protocol::SVR_HEART_BEAT, 10s, 2s); }
  void onAfterConnectFailure() override { note("gave-up"); }
  std::optional<protocol::HeartBeat> buildHeartBeatPack() override { return protocol::HeartBeat{{1}}; }
  void onHeartBeatTimeout(int count) override { note(base::fill("missed:%d", count)); }
  void onHeartBeatReceived(base::Seconds delay) override { note(base::fill("beat:%s", delay.count())); }

  std::vector<std::string>& trace_;
  // As the last member it is destroyed first, so the listeners end before the rest of the socket
  // goes.
  base::Lifetime lifetime_;
};

class SocketTest : public CoreStage {
 protected:
  SocketTest() {
    socket.address.start("hall:1", {"first:2", "second:3"});
    // By default the far end accepts each attempt; tests that need refusal, silence or garbage
    // replace this.
    tcp.setFarEnd([](TcpLink& link) { link.accept(); });
  }

  std::string after(base::Seconds span) {
    advance(span, kTick);
    return noted();
  }

  void connect() {
    socket.dial();
    ASSERT_EQ(after(kTick), "CONNECTED");
  }

  std::string deliver(std::string_view bytes) {
    tcp.lastLink().write(bytes);
    return after(kTick);
  }

  std::string dialled() const {
    std::vector<std::string> hosts;
    for (const auto& link : tcp.links()) hosts.push_back(link->host);
    return base::join(hosts, " ");
  }

  TracedSocket socket{trace};
};

TEST_F(SocketTest, EachConnectThatGivesUpMovesOneAddressOn) {
  tcp.setFarEnd([](TcpLink& link) { link.refuse(); });
  for (int round = 0; round < 3; ++round) {
    socket.dial();
    EXPECT_EQ(after(1s), "gave-up FAIL");
  }
  // One dial tries the same address three times before it gives up; only then does the address
  // move on, and after three rounds it is back at the first.
  EXPECT_EQ(dialled(), "hall hall hall first first first second second second");
  EXPECT_EQ(socket.address.IP, "hall");
}

TEST_F(SocketTest, ASilentAttemptThatIsAbandonedMovesTheAddressToo) {
  tcp.setFarEnd(nullptr);
  for (int round = 0; round < 3; ++round) {
    // In the first round nothing is under way, so nothing moves; in the later two this abandons a
    // silent attempt and moves one address on.
    socket.disconnect();
    socket.dial();
    EXPECT_EQ(after(10s), "");
  }
  // An abandoned link that is accepted late must not be reported as a connection.
  tcp.links()[0]->accept();
  EXPECT_EQ(dialled(), "hall first second");

  // The last dial has already waited 10 s. After 44 s it is still trying, and within the next
  // second it gives up.
  EXPECT_EQ(after(34s), "");
  EXPECT_EQ(after(1s), "gave-up FAIL");
}

TEST_F(SocketTest, ASignOutDuringAnAttemptLeavesNoAddress) {
  socket.dial();
  socket.address.clear();
  // Abandoning an attempt normally moves to the next address, which must not bring back one that
  // was just cleared.
  socket.disconnect();
  EXPECT_EQ(after(1s), "");
  EXPECT_FALSE(socket.address.isSet());
}

TEST_F(SocketTest, UnlimitedRetriesNeverGiveUp) {
  // Nine refusals are three times what a limited dial bears; the tenth attempt gets through.
  tcp.setFarEnd([this](TcpLink& link) { tcp.links().size() < 10 ? link.refuse() : link.accept(); });
  socket.dial(SocketBase::Retry::Forever);
  EXPECT_EQ(after(2s), "CONNECTED");
}

TEST(ServerAddressTest, AMalformedBackupTakesItsTurnWithoutChangingTheAddress) {
  ServerAddress address;
  EXPECT_FALSE(address.start("no-port", {}));
  ASSERT_TRUE(address.start("hall:1", {"a:b:3", "first:2", "far:70000"}));
  // The turns are a:b:3, first:2, far:70000 and hall:1. The first has one colon too many and the
  // third a port above 65535, so on those turns the address stays as it was: hall, first, first,
  // hall.
  for (const auto* expected : {"hall", "first", "first", "hall"}) {
    address.advance();
    EXPECT_EQ(address.IP, expected);
  }
}

TEST_F(SocketTest, ADroppedTransportIsMadeAgainButARetrysIsNot) {
  connect();
  socket.dropTransport();
  EXPECT_EQ(after(1s), "CONNECTED");
  // This link was itself made by a retry, so its close is final: 30 s later there are still just
  // two links.
  tcp.lastLink().close();
  EXPECT_EQ(after(30s), "CLOSED");
  EXPECT_EQ(dialled(), "hall hall");
  EXPECT_EQ(socket.address.IP, "hall");
}

TEST_F(SocketTest, TheCloseOfTheOldConnectionIsNotTakenForTheNewOnes) {
  connect();
  // The helper expects "CONNECTED" alone, so the end of the replaced connection must stay silent.
  connect();
  EXPECT_EQ(dialled(), "hall hall");
  socket.disconnect();
  EXPECT_EQ(noted(), "");
  EXPECT_EQ(after(1s), "CLOSED");
}

TEST_F(SocketTest, BadHeadersUseUpTheAttemptsButNotTheAddress) {
  connect();
  const std::string garbage(protocol::HEAD_LEN, 'x');
  // The good packet ahead of the bad header in the same chunk does not reach the bus either.
  EXPECT_EQ(deliver(bare(1) + garbage), "");
  EXPECT_EQ(after(kTick), "CONNECTED");
  EXPECT_EQ(deliver(bare(2)), "bus:2");
  tcp.setFarEnd([&](TcpLink& link) { link.write(garbage); });
  tcp.lastLink().write(garbage);
  // Three connections in all: the first two bad headers each lead to a new one, the third ends it,
  // and the good packet in between did not restore the attempts.
  EXPECT_EQ(after(1s), "CONNECTED gave-up ERROR CLOSED");
  EXPECT_EQ(socket.address.IP, "hall");
}

TEST_F(SocketTest, CountsMissedHeartbeatsInARowAndIgnoresALateReply) {
  connect();
  const auto reply = bare(protocol::SVR_HEART_BEAT);
  EXPECT_EQ(after(12s), "missed:1");
  EXPECT_NE(tcp.lastLink().received(), "");
  tcp.lastLink().write(reply);
  // Beats go out at 10, 20, 30 and 40 s. The reply written at 12 s is too late for the first and
  // must not count for the second; the one arriving at 30.5 s answers the third after 0.5 s and
  // resets the count, so the fourth is miss number 1 again.
  EXPECT_EQ(after(10s), "missed:2");
  tcp.lastLink().write(reply, 8.5s);
  EXPECT_EQ(after(10s), "beat:0.5");
  EXPECT_EQ(after(10s), "missed:1");
}

TEST_F(SocketTest, PausedPacketsAreHandledAtOnceAndReleasedOnceInOrder) {
  noteErrors();
  connect();
  socket.onPacket = note("handled");
  socket.pause();
  EXPECT_EQ(deliver(bare(1) + bare(2) + bare(3)), "handled handled handled");
  // Packets held by the pause outlast a new connection.
  connect();

  core.bus.addListener(SocketBase::EVT_PACKET_RECEIVED, screen, [this](const Packet& packet) {
    if (packet.cmd == 1) throw std::runtime_error("from a listener");
    // Pausing from inside a listener stops the release after packet 2; packet 3 stays held for the
    // next resume, and packet 1 is not released again although its listener threw.
    socket.pause();
  });
  socket.resume();
  EXPECT_EQ(noted(), "bus:1 error bus:2");
  socket.resume();
  EXPECT_EQ(noted(), "bus:3");
}

TEST_F(SocketTest, ASignOutInsideAPacketDropsWhatIsHeldAndTheRestOfTheChunk) {
  connect();
  socket.pause();
  socket.onPacket = [this](const Packet& packet) {
    if (packet.cmd != 2) return;
    socket.disconnect();
    // Packet 1 was held and is dropped here; packet 3, though in the same chunk, is no longer
    // handled.
    socket.dropHeldPackets();
  };
  tcp.lastLink().write(bare(1) + bare(2) + bare(3));
  tcp.lastLink().close();
  EXPECT_EQ(after(1s), "CLOSED");
  socket.resume();
  EXPECT_EQ(noted(), "");
}

TEST_F(SocketTest, AFailingListenerCostsOnePacketAndTheLogShowsNoToken) {
  core.log.debugLevel = 5;
  socket.send(protocol::GetTable{});
  connect();
  // What is sent before there is a connection is not kept for later.
  EXPECT_EQ(tcp.lastLink().received(), "");
  socket.send(protocol::ServerLogin{.uid = 77, .token = "s3cr"});
  EXPECT_THAT(tcp.lastLink().received(), HasSubstr("s3cr"));

  core.bus.addListener(SocketBase::EVT_PACKET_RECEIVED, screen, [] { throw std::runtime_error("boom"); });
  // Command 26 is 1a in the log. The unknown command with a body is left out, and packet 2 still
  // arrives after the listener's failure.
  EXPECT_EQ(deliver(bare(26) + protocol::buildFrame(0x7777, "unknown", {}) + bare(2)), "bus:26 bus:2");
  EXPECT_THAT(wholeLog(), HasSubstr("Test dispatching cmd:1a error boom"));
  EXPECT_THAT(wholeLog(), testing::AllOf(HasSubstr("uid=77"), testing::Not(HasSubstr("s3cr"))));
}

TEST(RealSocket, ACloseMidPacketLeavesNothingForTheNextConnection) {
  support::TestPorts world;
  support::LoopbackServer server;
  platform::AsioTcp tcp;
  const Services core(
      Services::Setup{{world.clock, world.renderer, world.text, world.audio, world.http, tcp, world.store,
                       world.secrets, world.files, world.resources, world.opener, world.native}});
  std::vector<std::string> trace;
  TracedSocket socket(trace);
  const auto traceReaches = [&](std::size_t size) {
    // The server is asked to accept only once the trace is long enough, so that what it writes
    // next goes to the new connection.
    return eventually([&] { return world.step(0s), trace.size() >= size && server.accept(); });
  };

  socket.connect("127.0.0.1", server.port());
  ASSERT_TRUE(traceReaches(1));
  // The seven bytes of the second packet must go with the connection, or packet 3 would be read as
  // their continuation.
  server.write(bare(1) + bare(2).substr(0, 7));
  server.close();
  ASSERT_TRUE(traceReaches(3));
  server.write(bare(3));
  ASSERT_TRUE(traceReaches(4));
  EXPECT_EQ(base::join(trace, " "), "CONNECTED bus:1 CONNECTED bus:3");
}

}  // namespace
}  // namespace poker
