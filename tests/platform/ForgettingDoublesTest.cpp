// The network doubles let go of their records without changing what the client goes on to see.
#include <gtest/gtest.h>

#include <set>

#include "support/doubles/FakeHttp.h"
#include "support/doubles/FakeTcp.h"
#include "support/doubles/ManualClock.h"

namespace {

using namespace std::chrono_literals;
using platform::HttpResponse;
using support::FakeHttp;

// Time in these tests is the manual clock's, which after() moves before it polls. Answers land in
// heard as text in the order they come, so one comparison checks both their outcome and their
// order.
struct ForgettingHttp : testing::Test {
  // The far end answers "slow" after a while, and nothing else.
  ForgettingHttp() {
    http.setFarEnd([](const platform::HttpRequest& request) -> std::optional<FakeHttp::Answer> {
      if (request.body == "slow") return FakeHttp::Answer{{.status = 200, .body = "late"}, 5s};
      return std::nullopt;
    });
  }

  // The body names the request in what is heard.
  FakeHttp::Id send(const std::string& body, std::size_t sizeLimit = 64) {
    return http.send({.url = "https://api.test/", .body = body, .timeout = 10s, .sizeLimit = sizeLimit},
                     [this, body](const HttpResponse& response) {
                       // An error's message takes the place of the body, so a request that fails
                       // is never heard with the text it was answered with.
                       heard.push_back(body + ":" + (response.error ? response.errorMessage : response.body));
                     });
  }

  void after(base::Seconds span) {
    clock.advance(span);
    http.poll();
  }

  // Must stay declared before http, which is built from it.
  support::ManualClock clock;
  FakeHttp http{clock};
  std::vector<std::string> heard;
};

TEST_F(ForgettingHttp, RequestsStillWaitingAreAnsweredAsBeforeAndNewOnesApart) {
  const auto slow = send("slow"), silent = send("silent");
  http.forgetRequests();
  EXPECT_TRUE(http.requests().empty());
  const auto later = send("later", 3);
  ASSERT_EQ(http.requests().size(), 1u);
  EXPECT_EQ(http.requests()[0].body, "later");
  // An id handed out a second time after the forgetting would leave fewer than three in the set.
  EXPECT_EQ(std::set({slow, silent, later}).size(), 3u);

  // The answer's four bytes exceed the limit of 3 that "later" was sent with, so its error is
  // heard.
  http.answerLast({.status = 200, .body = "soon"});
  after(1s);
  EXPECT_EQ(heard, std::vector<std::string>{"later:Maximum file size exceeded"});
  // These steps bring the clock to 6 s and then 11 s: the first passes the 5 s of "slow", the
  // second the 10 s timeout of "silent".
  after(5s);
  after(5s);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"later:Maximum file size exceeded", "slow:late", "silent:Timeout was reached"}));
}

TEST(ForgettingTcp, LetsGoOfDroppedLinksAndKeepsTheLiveOnesWorking) {
  support::ManualClock clock;
  support::FakeTcp tcp{clock};
  tcp.setFarEnd([](support::TcpLink& link) { link.accept(); });
  tcp.connect("old", 1);  // dropped at once
  const auto live = tcp.connect("hall", 2);
  clock.advance(1s);
  ASSERT_EQ(live->poll(), "");
  ASSERT_TRUE(live->send("before"));

  tcp.forgetReceived();
  ASSERT_EQ(tcp.links().size(), 1u);
  support::TcpLink& link = tcp.lastLink();
  EXPECT_EQ(link.host, "hall");
  EXPECT_EQ(link.received(), "");
  std::string heard;
  // Set after the forgetting, so heard can hold nothing of what was sent before it.
  link.onData = [&](std::string_view bytes) { heard += bytes; };
  ASSERT_TRUE(live->send("after"));
  EXPECT_EQ(heard, "after");
  EXPECT_EQ(link.received(), "after");
  link.write("reply");
  clock.advance(1s);
  EXPECT_EQ(live->poll(), "reply");
}

}  // namespace
