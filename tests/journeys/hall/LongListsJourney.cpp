#include <fmt/format.h>

#include <functional>

#include "core/HttpService.h"
#include "journeys/hall/HallJourneyBase.h"
#include "support/Cost.h"

namespace {

// A reply whose list fills the most that a web reply may hold shows each list screen within a frame's bound.
class LongListsJourney : public HallJourneyBase {
 protected:
  LongListsJourney() : HallJourneyBase("en") {}

  // A reply's body that lists `row` as often as fits between `open` and `close`.
  static std::string filling(std::string_view row, std::string_view open = R"({"ret":0,"info":{"nextpage":2,"list":[)",
                             std::string_view close = "]}}") {
    std::string body(open);
    const std::size_t room = poker::HttpService::kLargestReply - close.size();
    while (body.size() + row.size() + 1 <= room) (body += row) += ',';
    body.pop_back();
    return body += close;
  }

  // The longest frame's processor time on the drawing thread and the most bytes held beyond those before.
  support::Cost frames(const std::function<void()>& act) {
    support::Cost cost;
    support::allocations::most = support::allocations::now.load();
    const std::int64_t before = support::allocations::now;
    double last = support::threadSeconds();
    phone.onFrame = [&] {
      const double now = support::threadSeconds();
      cost.seconds = std::max(cost.seconds, now - last);
      last = now;
    };
    act();
    phone.onFrame = {};
    cost.bytes = support::allocations::most - before;
    return cost;
  }

  void expectBounded(std::string_view screen, const support::Cost& cost) {
    fmt::print("{}: longest frame {:.3f} s, peak growth {:.1f} MiB\n", screen, cost.seconds, cost.bytes / 1048576.0);
    EXPECT_LT(cost.seconds, 2) << screen;
    if (support::countsAllocations()) {
      EXPECT_LT(cost.bytes, std::int64_t{256} << 20) << screen;
    }
  }
};

// Each paged list, the taps that show its first page, and where its reply lists the rows.
struct PagedScreen {
  std::vector<std::string_view> taps;
  std::string_view command, open;
};

const PagedScreen kPagedScreens[] = {
    {{"hall.friends"}, "Friend-getAllFriendsByPage", R"({"ret":0,"info":{"nextpage":2,"list":[)"},
    {{"hall.messages", "messages.mailTab"}, "Msg-messageByPage", R"({"ret":0,"info":{"nextpage":2,"list":[)"},
    {{"hall.ranks"}, "User-moneyRank", R"({"ret":0,"info":{"nextpage":2,"rankList":[)"},
};

TEST_F(LongListsJourney, APagedListShowsAPageOfAReplyThatListsAsMuchAsItHolds) {
  player.signInAsGuest();
  qv().consts.noticePoint = 0;
  for (const PagedScreen& screen : kPagedScreens) {
    server.web.faults[std::string(screen.command)] = {.body = filling("{}", screen.open)};
    expectBounded(screen.command, frames([&] {
                    for (const std::string_view tap : screen.taps) {
                      player.tap(tap);
                      player.wait(1s);
                    }
                  }));
    EXPECT_EQ(server.web.calls(screen.command).size(), 1u) << screen.command;
    player.closePopups();
  }
}

TEST_F(LongListsJourney, TheLobbyShowsARoomListThatFillsAReply) {
  server.web.faults["Room-getAllRoomList"] = {
      .body = filling(
          "[1,0,[0,-1],1]",
          R"({"ret":0,"info":{"map":{"level":1,"least_take":2,"base":2,"quick_range":3,"open":4},"list":{"700":[)",
          "]}}}")};
  expectBounded("Room-getAllRoomList", frames([&] {
                  player.signInAsGuest();
                  player.tap("rooms.gaple");
                  player.wait(2s);
                }));
}

// A list of the shop or the activity centre: the taps that show it, and its reply's command and rows.
struct ListScreen {
  std::string_view tap, command, row;
};

class LongListJourney : public LongListsJourney, public testing::WithParamInterface<ListScreen> {};

TEST_P(LongListJourney, ShowsAReplyThatListsAsMuchAsItHolds) {
  const ListScreen& screen = GetParam();
  player.signInAsGuest();
  qv().consts.noticePoint = 0;
  server.web.faults[std::string(screen.command)] = {.body = filling(screen.row, R"({"ret":0,"info":[)", "]}")};
  expectBounded(screen.command, frames([&] {
                  player.tap(screen.tap);
                  player.wait(1s);
                }));
  EXPECT_EQ(server.web.calls(screen.command).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Lists, LongListJourney,
                         testing::Values(ListScreen{"hall.shop", "Pay-getAllPayList", "{}"},
                                         ListScreen{"hall.activityNews", "Activity-conf", R"({"id":1})"}),
                         [](const auto& info) { return std::string(info.param.tap.substr(5)); });

}  // namespace
