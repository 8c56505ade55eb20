/*
 * Follows requests through HttpService: how they are built, which callback hears the outcome, what
 * the log shows and what a reply may cost. The first tests use the stage's fake transport, where a
 * reply is queued by answer or answerLast and delivered by step. The last two run a real CurlHttp
 * against a server on this machine, so they poll in real time. Callbacks write to the trace, which
 * noted() empties.
 */
#include <fmt/format.h>

#include "CoreStage.h"
#include "base/Gzip.h"
#include "platform/desktop/CurlHttp.h"
#include "support/Cost.h"
#include "support/doubles/CostlyDocuments.h"
#include "support/doubles/LoopbackServer.h"
#include "support/doubles/LoopbackWebHost.h"

namespace poker {
namespace {

using base::Json;
using support::eventually;
using testing::HasSubstr;
using testing::Not;

class HttpServiceTest : public CoreStage {
 protected:
  HttpServiceTest() {
    web.setDefaultURL("https://api.test/");
    web.setDefaultParameter("token", "s3cr+t/=");
  }

  HttpService& web = core.http;
  HttpService::OnResult onResult = [this](const std::string& body) { trace.push_back(body); };
  HttpService::OnError onError = [this](int code, const std::string&) {
    trace.push_back(base::fill("failed:%d", code));
  };
};

TEST_F(HttpServiceTest, BuildsFormsWithEachValueEscapedOnce) {
  web.POST(screen, {{"cmd", "User-info"}, {"param", Json{{"a", "b&c"}}}}, onResult);
  web.POST(screen, {{"token", "own"}, {"param", Json::object()}}, onResult);
  web.POST_URL(screen, "https://login.test/", {{"gid", 1}, {"new", true}}, onResult);
  web.GET_URL(screen, "https://login.test/?v=1", {{"q", "a b"}}, onResult);

  // POST adds the default token unless the caller passes one, and POST_URL and GET_URL add none.
  // An empty object travels as [], escaped to %5B%5D. An address that already has a query is
  // extended with & and not with a second question mark.
  const auto& sent = http.requests();
  EXPECT_EQ(sent[0].url, "https://api.test/");
  EXPECT_EQ(sent[0].body, "token=s3cr%2Bt%2F%3D&cmd=User-info&param=%7B%22a%22%3A%22b%26c%22%7D");
  EXPECT_EQ(sent[1].body, "token=own&param=%5B%5D");
  EXPECT_EQ(sent[2].body, "gid=1&new=true");
  EXPECT_EQ(sent[3].url, "https://login.test/?v=1&q=a+b");
  EXPECT_EQ(sent[3].method, platform::HttpMethod::Get);
}

TEST_F(HttpServiceTest, EveryOutcomeReachesExactlyOneCallback) {
  const auto zipped = base::gzip("inflated");
  const std::pair<platform::HttpResponse, const char*> cases[] = {
      {{.status = 200, .headers = {{"content-encoding", "GZIP"}}, .body = zipped}, "inflated"},
      {{.status = 200, .headers = {{"Accept-Encoding", "gzip"}}, .body = "plain"}, "plain"},
      {{.status = 200, .headers = {{"Content-Encoding", "gzip"}}, .body = zipped.substr(0, 14)}, "failed:61"},
      {{.status = 500, .body = "oops"}, "failed:500"},
      {{.error = 7}, "failed:7"},
      {{}, "failed:0"},
  };
  // noted() joins all entries, so a second callback for the same request would show up beside the
  // first. A transport error gives its own code, a bad status gives the status, and a body that
  // cannot be inflated gives 61, libcurl's code for a bad content encoding.
  for (const auto& [response, outcome] : cases) {
    web.POST(screen, {}, onResult, onError);
    http.answerLast(response);
    step();
    EXPECT_EQ(noted(), outcome);
  }
  web.POST(screen, {}, onResult, onError);
  // Nothing answers this request, so it ends by the service's own time limit in virtual time; 28
  // is libcurl's code for a timeout.
  advance(20s, 1s);
  EXPECT_EQ(noted(), "failed:28");
  EXPECT_EQ(web.pendingCount(), 0u);
}

TEST_F(HttpServiceTest, ACancelledOrOrphanedRequestStillTravelsButCallsNobody) {
  // This owner stays alive, so only CANCEL can silence the request; the next one is silenced by
  // the end of its owner.
  web.CANCEL(web.POST(core.lifetime, {}, onResult, onError));
  web.POST(screen, {}, onResult, onError);
  screen.endLifetime();
  EXPECT_EQ(http.pendingCount(), 2u);
  http.answer(0, {.status = 200, .body = "late"});
  http.answer(1, {.status = 200, .body = "late"});
  step();
  EXPECT_EQ(noted(), "");
}

TEST_F(HttpServiceTest, TheDebugLogShowsNoToken) {
  core.log.debugLevel = 5;
  // Tokens hide in several places: the default parameter, JSON inside a parameter, a nested reply
  // field, a query, and a reply that is not JSON as a whole. Requiring User-info and 77 keeps an
  // empty log from passing.
  web.GET(screen, {{"cmd", "User-info"}, {"param", R"({"access_token": "s3cr"})"}}, onResult);
  http.answerLast({.status = 200, .body = R"({"info": [{"uid": 77, "uploadToken": "s3cr"}]})"});
  web.GET_URL(screen, "https://login.test/?token=s3cr", {}, onResult);
  http.answerLast({.status = 200, .body = R"(Notice: {"token": "s3cr"})"});
  step();
  EXPECT_THAT(wholeLog(), testing::AllOf(HasSubstr("User-info"), HasSubstr("77"), Not(HasSubstr("s3cr"))));
}

TEST_F(HttpServiceTest, AsksARealServerForGzipAndNoticesACutReply) {
  support::LoopbackServer server;
  platform::CurlHttp curl;
  HttpService real(curl);
  const auto zipped = base::gzip("inflated");
  const auto reply =
      base::fill("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: %d\r\n\r\n", zipped.size()) + zipped;

  const std::pair<std::string, const char*> cases[] = {{reply, "inflated"},
                                                       {reply.substr(0, reply.size() - 3), "failed:18"}};
  for (const auto& [bytes, outcome] : cases) {
    real.POST_URL(screen, server.url(), {{"cmd", "last"}}, onResult, onError);
    // The server waits for the whole form before it replies. The lambda polls first and then
    // tests, as nothing moves in curl without polling.
    ASSERT_TRUE(eventually([&] { return curl.poll(), server.received().ends_with("cmd=last"); }));
    EXPECT_THAT(server.received(), HasSubstr("Accept-Encoding: gzip\r\n"));
    // The cut reply ends three bytes short of its Content-Length, which libcurl reports as 18, a
    // partial transfer.
    server.write(bytes);
    server.close();
    ASSERT_TRUE(eventually([&] { return curl.poll(), !trace.empty(); }));
    EXPECT_EQ(noted(), outcome);
  }
}

// A reply as large as the transport takes for other requests, as sent or once inflated, is refused at little cost;
// one of the largest size that the web servers may send is read as the callers read it, within a bound that holds
// on the thread that draws the game.
TEST_F(HttpServiceTest, NoReplyCostsTheReaderMoreThanABoundedShare) {
  constexpr double kMostSeconds = 2;  // in the test tree
  constexpr std::int64_t kMostBytes = 256 << 20;
  const std::size_t transportLimit = platform::HttpRequest{}.sizeLimit;
  support::LoopbackWebHost host;
  platform::CurlHttp curl;
  HttpService real(curl);

  for (const std::string_view shape : support::kCostlyShapes) {
    for (const std::size_t size : {HttpService::kLargestReply, transportLimit}) {
      const std::string document = support::costlyJson(shape, size);
      for (const bool gzip : {false, true}) {
        const std::string body = gzip ? base::gzip(document) : document;
        host.serve("/", body, gzip);
        std::string outcome;
        // The measure includes decoding, which runs inside the result callback on the thread that
        // polls.
        const support::Cost cost = support::costOf([&] {
          real.POST_URL(
              screen, host.url(), {},
              [&](const std::string& reply) { outcome = Json::decode(reply).isNull() ? "unread" : "read"; },
              [&](int code, const std::string&) { outcome = fmt::format("failed:{}", code); });
          // Inside a lambda ASSERT_TRUE leaves only the lambda, so after a timeout the checks
          // below still run, with an empty outcome.
          ASSERT_TRUE(eventually([&] { return curl.poll(), !outcome.empty(); }));
        });
        // For gzip this is the inflated size: a small packed body must still be refused when its
        // content exceeds the limit.
        const bool beyond = size > HttpService::kLargestReply;
        fmt::print("{} of {} bytes, {}: {} in {:.3f} s of this thread{}\n", shape, document.size(),
                   gzip ? fmt::format("gzip of {} bytes", body.size()) : "plain", outcome, cost.seconds,
                   support::countsAllocations()
                       ? fmt::format(", {:+.1f} MiB at most", static_cast<double>(cost.bytes) / (1 << 20))
                       : "");
        // Too large as sent, or once inflated.
        EXPECT_EQ(outcome == "failed:63" || outcome == "failed:61" ? "refused" : outcome, beyond ? "refused" : "read")
            << shape;
        EXPECT_LE(cost.seconds, kMostSeconds) << shape;
        if (support::countsAllocations()) {
          EXPECT_LE(cost.bytes, kMostBytes) << shape;
        }
      }
    }
  }
}

}  // namespace
}  // namespace poker
