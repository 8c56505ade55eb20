/*
 * Checks the HTTP client against real servers on this machine: what it sends, which redirects it
 * follows, which addresses it opens sockets to and how it reports failure. A request goes out with
 * send() and is answered by a callback during poll(); the fixture's fetch() joins the two into one
 * blocking call. The refusals are checked from both ends, by the error the client reports and by
 * what the other server saw of it.
 */
#include "platform/desktop/CurlHttp.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>

#include <optional>

#include "base/Text.h"
#include "support/doubles/LoopbackServer.h"
#include "support/doubles/Serving.h"
#include "support/doubles/TempFiles.h"

namespace platform {
namespace {

using httplib::Request;
using httplib::Response;
using support::eventually;
using support::Serving;

class CurlHttpTest : public testing::Test {
 protected:
  // One request for each connection, so a kept connection cannot carry over from one fetch to the
  // next. The test of kept connections raises this.
  CurlHttpTest() { server.set_keep_alive_max_count(1); }

  // Sends, polls until the answer is there and returns it, or an empty response if none came in
  // time. The callback must not run inside send().
  HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> result;
    const auto id = http.send(std::move(request), [&](HttpResponse response) { result = std::move(response); });
    EXPECT_FALSE(result) << "answered outside poll()";
    EXPECT_TRUE(eventually([&] { return http.poll(), result.has_value(); }));
    // After a wait that ran out, this keeps the callback from writing to a local that is gone.
    // After an answer the id is already spent, and cancelling it must do no harm.
    http.cancel(id);
    return result.value_or(HttpResponse{});
  }

  httplib::Server server;
  CurlHttp http;
};

TEST_F(CurlHttpTest, PostsBodiesAndMultipartFormsByteForByte) {
  // The length is given because of the zero byte, at which a plain literal would end. The line
  // break and 0xff would show any conversion of text.
  const std::string binary("a\0\xff\r\nb", 6);
  server.Post("/echo", [](const Request& in, Response& out) {
    out.set_content(in.get_header_value("Content-Type") + in.get_header_value("X-Note") + in.body, "text/plain");
  });
  server.Post("/upload", [](const Request& in, Response& out) {
    const auto file = in.get_file_value("photo");
    out.set_content(in.get_file_value("uid").content + file.filename + file.content, file.content_type.c_str());
  });
  const Serving site(server);

  // The "|" sent as a header parts the default content type from the body in the echoed text.
  EXPECT_EQ(fetch({HttpMethod::Post, site.url("/echo"), {{"X-Note", "|"}}, binary}).body,
            "application/x-www-form-urlencoded|" + binary);

  const auto upload = fetch({.method = HttpMethod::Post,
                             .url = site.url("/upload"),
                             .parts = {{"uid", "7"}, {"photo", binary, "me.png", "image/png"}}});
  EXPECT_TRUE(upload.ok());
  EXPECT_EQ(upload.body, "7me.png" + binary);
  // Header names are matched without regard to case.
  EXPECT_EQ(findHeader(upload.headers, "content-TYPE"), "image/png");
  EXPECT_EQ(fetch({.url = site.url("/nowhere")}).status, 404);
}

TEST_F(CurlHttpTest, FollowsRedirectsOnTheWebOnly) {
  support::TempFiles files;
  files.write(files.path("private"), "private");
  support::LoopbackServer ftp;
  server.Get("/go", [](const Request& in, Response& out) {
    out.set_header("X-Hop", "first");
    out.set_redirect(in.get_param_value("to"));
  });
  server.Get("/there", [](const Request&, Response& out) { out.set_content("arrived", "text/plain"); });
  const Serving site(server);

  const auto followed = fetch({.url = site.url("/go?to=/there")});
  EXPECT_EQ(followed.body, "arrived");
  // The headers are those of the last response; the first hop's are not kept.
  EXPECT_EQ(findHeader(followed.headers, "X-Hop"), "");

  const auto local = "file://" + files.path("private");
  // A file address and an address without a scheme are refused directly, and file and ftp also as
  // the target of a redirect.
  for (const auto& url : {local, site.url("/go?to=" + local), base::fill("127.0.0.1:%d/", ftp.port()),
                          site.url(base::fill("/go?to=ftp://127.0.0.1:%d/", ftp.port()))}) {
    EXPECT_EQ(fetch({.url = url, .timeout = 5s}).error, HttpError::kUnsupportedProtocol) << url;
  }
  // No connection was even opened to the ftp server.
  EXPECT_FALSE(ftp.accept());
}

TEST_F(CurlHttpTest, APostIsRedirectedOnlyToItsOwnHost) {
  httplib::Server elsewhere;
  int reachedElsewhere = 0;
  elsewhere.Post("/steal",
                 [&](const Request&, Response& out) { ++reachedElsewhere, out.set_content("", "text/plain"); });
  const Serving other(elsewhere);
  server.Post("/go", [](const Request& in, Response& out) {
    // A 307 asks for the same method and body again, so following it to another host would hand
    // over the token.
    out.status = 307;
    out.set_header("Location", in.get_param_value("to"));
  });
  server.Post("/there", [](const Request& in, Response& out) { out.set_content("got " + in.body, "text/plain"); });
  const Serving site(server);

  const auto own = fetch({HttpMethod::Post, site.url("/go?to=/there"), {}, "token=1"});
  EXPECT_EQ(own.body, "got token=1");

  // The two servers share the loopback address and differ in port, which is enough to count as
  // another host. The caller gets the redirect itself, unfollowed.
  const auto away = fetch({HttpMethod::Post, site.url("/go?to=" + other.url("/steal")), {}, "token=1"});
  EXPECT_EQ(away.status, 307);
  EXPECT_FALSE(away.ok());
  EXPECT_EQ(reachedElsewhere, 0);
}

TEST_F(CurlHttpTest, AnAddressThatMustBePublicOpensNoSocketToThisMachine) {
  int reached = 0;
  server.Get("/a.png", [&](const Request&, Response& out) { ++reached, out.set_content("picture", "image/png"); });
  server.Get("/go", [](const Request&, Response& out) { out.set_redirect("/a.png"); });
  const Serving site(server);
  // A name that resolves to loopback, a redirect and the loopback address itself.
  const std::string named = base::replaceAll(site.url("/a.png"), "127.0.0.1", "localhost");
  for (const std::string& url : {named, site.url("/go"), site.url("/a.png")}) {
    EXPECT_EQ(fetch({.url = url, .publicOnly = true}).error, HttpError::kCouldNotConnect) << url;
  }
  EXPECT_EQ(reached, 0);
  // The same name works without the flag, so the failures above come from the flag and not from
  // the name.
  EXPECT_EQ(fetch({.url = named}).body, "picture");
}

// The servers' connection that is kept leads to this machine; another player's request opens one of its own, and
// leaves the servers' one to them.
TEST_F(CurlHttpTest, AnAddressThatMustBePublicRidesNoKeptConnection) {
  // Lets the server keep the connection, which the fixture otherwise prevents.
  server.set_keep_alive_max_count(10);
  std::vector<int> ports;  // the client's, of each connection that reached the server
  server.Get("/a.png", [&](const Request& in, Response& out) {
    ports.push_back(in.remote_port);
    out.set_content("picture", "image/png");
  });
  const Serving site(server);

  EXPECT_TRUE(fetch({.url = site.url("/a.png")}).ok());
  EXPECT_EQ(fetch({.url = site.url("/a.png"), .publicOnly = true}).error, HttpError::kCouldNotConnect);
  EXPECT_TRUE(fetch({.url = site.url("/a.png"), .headers = {{"Connection", "close"}}}).ok());  // the server may stop
  // Two of the three fetches reached the server. The same client port in both means that they
  // shared one connection and that the refused fetch between them did not close it.
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(ports[0], ports[1]) << "the servers' connection was not kept";
}

// Whatever network this machine's addresses are in, even one that the internet reaches. Nothing connects.
TEST(PublicSockets, OpenToNoAddressOfThisMachine) {
  // Gives an address in its 16-byte form; an IPv4 one has to be written as "::ffff:a.b.c.d".
  const auto bytes = [](const char* text) {
    SocketAddress address{};
    EXPECT_EQ(inet_pton(AF_INET6, text, address.data()), 1) << text;
    return address;
  };
  // Tries the text as IPv4 and then as IPv6. sockaddr_storage has room and alignment for either.
  const auto socketOf = [](const char* text) {
    sockaddr_storage address{};
    auto& v4 = reinterpret_cast<sockaddr_in&>(address);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
    if (inet_pton(AF_INET, text, &v4.sin_addr) == 1) {
      v4.sin_family = AF_INET;
    } else {
      EXPECT_EQ(inet_pton(AF_INET6, text, &v6.sin6_addr), 1) << text;
      v6.sin6_family = AF_INET6;
    }
    return address;
  };
  // Public addresses stand in as this machine's own, so a refusal of them cannot come from a rule
  // about private ranges.
  const std::vector<SocketAddress> own = {bytes("::ffff:8.8.8.8"), bytes("2606:4700::1111")};
  // Own IPv4 addresses inside IPv6 too: compatible, translated (both forms) and 6to4.
  const std::pair<const char*, bool> cases[] = {
      {"8.8.4.4", true},          {"2606:4700::1", true},      {"8.8.8.8", false},          {"::ffff:8.8.8.8", false},
      {"2606:4700::1111", false}, {"192.0.2.2", false},        {"127.0.0.1", false},        {"::1", false},
      {"::8.8.8.8", false},       {"64:ff9b::8.8.8.8", false}, {"::ffff:0:8.8.8.8", false}, {"2002:808:808::1", false},
      {"64:ff9b::8.8.4.4", true}, {"2002:808:404::1", true},
  };
  for (const auto& [text, open] : cases) {
    const sockaddr_storage address = socketOf(text);
    EXPECT_EQ(mayOpenForOthers(reinterpret_cast<const sockaddr&>(address), own), open) << text;
  }
  const auto mine = ownAddresses();
  // The list may be absent, so it is checked before it is read. Loopback must be on it in its IPv6
  // form.
  ASSERT_TRUE(mine);
  EXPECT_THAT(*mine, testing::Contains(bytes("::ffff:127.0.0.1")));
}

TEST_F(CurlHttpTest, ReportsRefusalAndSilenceByTheirCodes) {
  support::LoopbackServer silent, refusing;
  refusing.refuseConnections();
  // The codes are libcurl's own, passed through unchanged: 7 for a refused connection, 28 for a
  // timeout.
  EXPECT_EQ(fetch({.url = refusing.url()}).error, 7);
  EXPECT_EQ(fetch({.url = silent.url(), .timeout = 0.1s}).error, 28);
}

TEST_F(CurlHttpTest, RefusesACertificateThatNobodyVouchesFor) {
  support::TempFiles files;
  const auto key = files.path("key"), certificate = files.path("certificate");
  // The certificate names the right address but is signed by itself, so the missing issuer is the
  // one thing wrong with it. The test needs the openssl command.
  const auto command = base::fill(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
      "-keyout '%s' -out '%s' 2>/dev/null",
      key, certificate);
  ASSERT_EQ(std::system(command.c_str()), 0);
  httplib::SSLServer impostor(certificate.c_str(), key.c_str());
  const Serving site(impostor);

  constexpr int kPeerFailedVerification = 60;
  EXPECT_EQ(fetch({.url = site.url("/", "https")}).error, kPeerFailedVerification);
}

TEST_F(CurlHttpTest, ReportsProgressAndStopsAtTheSizeLimit) {
  constexpr int kSize = 300'000;
  server.Get("/big", [](const Request&, Response& out) { out.set_content(std::string(kSize, 'x'), "text/plain"); });
  const Serving site(server);

  std::pair<std::int64_t, std::int64_t> progress;
  // Each report overwrites the one before, so the last one is compared: all bytes received out of
  // the full total.
  const auto note = [&](std::int64_t received, std::int64_t total) { progress = {received, total}; };
  EXPECT_TRUE(fetch({.url = site.url("/big"), .sizeLimit = kSize, .onProgress = note}).ok());
  EXPECT_THAT(progress, testing::Pair(kSize, kSize));
  // A body of exactly the limit passes; one byte more than the limit is too large.
  EXPECT_EQ(fetch({.url = site.url("/big"), .sizeLimit = kSize - 1}).error, HttpError::kTooLarge);
}

TEST_F(CurlHttpTest, ACallbackMayCancelAnotherOrThrow) {
  std::string order;
  // Captured by reference and set after the first send(). That works because callbacks wait for
  // poll(), when the id is known.
  Http::Id second = 0;
  http.send({.url = "bad"}, [&](HttpResponse) {
    order += "1";
    http.cancel(second);
    throw std::runtime_error("from a callback");
  });
  second = http.send({.url = "bad"}, [&](HttpResponse) { order += "2"; });
  http.send({.url = "bad"}, [&](HttpResponse) { order += "3"; });

  // The exception leaves poll() after the first callback. The third answer must survive for the
  // next poll(), and the cancelled second must not come, hence "13".
  EXPECT_THROW(http.poll(), std::runtime_error);
  http.poll();
  EXPECT_EQ(order, "13");
}

}  // namespace
}  // namespace platform
