/*
 * Signs in over real loopback sockets: the HTTP reply yields a user id, a token and the game
 * server's address, and these then open a TCP login. Port 0 lets the system pick a free port,
 * which a second host must fail to take.
 */
#include "sandbox/LoopbackHost.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <asio.hpp>

#include "Client.h"
#include "base/Gzip.h"
#include "base/Text.h"

namespace sandbox {
namespace {

TEST(LoopbackHost, SignsInOverHttpAndLogsInOverTcp) {
  const LoopbackHost host(testOptions(), 0);
  EXPECT_THROW(LoopbackHost(testOptions(), host.webPort()), std::runtime_error);

  httplib::Client web("127.0.0.1", host.webPort());
  web.set_decompress(false);
  const auto form = signedLogin("phone").form;
  const auto reply = web.Post("/login.php", {{"Accept-Encoding", "gzip"}}, httplib::Params(form.begin(), form.end()));
  ASSERT_TRUE(reply);
  const base::Json info = base::Json::decode(base::gunzip(reply->body).value())["info"];

  const auto address = base::split(info["hallip"].asString(), ":");
  asio::ip::tcp::iostream game(address.at(0), address.at(1));
  game.expires_after(20s);
  const protocol::CommandTable& table = protocol::SOCKET_PROTOCOL();
  game << table.CONFIG.encode(protocol::ServerLogin{info["user"]["uid"].asInt(), info["token"].asString()}, {})
       << std::flush;
  protocol::PacketParser parser({});
  std::vector<protocol::Packet> packets;
  // The parser keeps partial input between calls, so single bytes suffice. If the stream ends or
  // times out first, packets stays empty and at(0) throws, failing the test.
  for (char byte; packets.empty() && game.get(byte);) packets = parser.read({&byte, 1}, table.SERVER_CONFIG).packets;
  EXPECT_EQ(packets.at(0).as<protocol::ServerLoginReply>()->ret, 0);
}

}  // namespace
}  // namespace sandbox
