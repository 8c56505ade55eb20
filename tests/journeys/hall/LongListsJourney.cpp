/*
 * Feeds list screens web replies filled to the size limit and checks that no frame takes too long
 * and memory does not grow too far. A test puts a body made by filling into the server's faults,
 * opens the screen inside frames, and hands the measured cost to expectBounded. The number of
 * calls is checked too, which shows that the screen asked for the prepared reply and did not ask
 * again. Most screens are rows of a table that one parameterised test runs through; paged lists,
 * lobbies and the gift catalogue have tests of their own.
 */
#include <fmt/format.h>

#include <functional>

#include "core/HttpService.h"
#include "journeys/hall/HallJourneyBase.h"
#include "support/Cost.h"
#include "ui/Panel.h"

namespace {

// A reply whose list fills the most that a web reply may hold shows each list screen within a frame's bound.
class LongListsJourney : public HallJourneyBase {
 protected:
  // Does not sign in, so that a test can prepare replies first or measure the sign-in itself.
  explicit LongListsJourney(const char* market = "en") : HallJourneyBase(market) {}

  // A reply's body that lists `row` as often as fits between `open` and `close`.
  static std::string filling(std::string_view row, std::string_view open = R"({"ret":0,"info":{"nextpage":2,"list":[)",
                             std::string_view close = "]}}") {
    std::string body(open);
    // The closing text is set aside first, and each turn of the loop counts one byte more for the
    // comma. For the row "{}" a turn adds 3 bytes, so the finished body ends 1 to 3 bytes below
    // the limit.
    const std::size_t room = poker::HttpService::kLargestReply - close.size();
    while (body.size() + row.size() + 1 <= room) (body += row) += ',';
    // Drops the comma after the last row, which JSON does not allow. At least one row must have
    // fitted, or this would cut into the opening text.
    body.pop_back();
    return body += close;
  }

  // The longest frame's processor time on the drawing thread and the most bytes held beyond those before.
  support::Cost frames(const std::function<void()>& act) {
    support::Cost cost;
    // The peak is brought down to the present level, so that an earlier and higher peak is not
    // charged to this action.
    support::allocations::most = support::allocations::now.load();
    const std::int64_t before = support::allocations::now;
    double last = support::threadSeconds();
    // Each call measures the time since the call before, and the first one since just before the
    // action. It is the thread's processor time, so idle waiting does not count. Work done after
    // the last frame is not part of any measurement.
    phone.onFrame = [&] {
      const double now = support::threadSeconds();
      cost.seconds = std::max(cost.seconds, now - last);
      last = now;
    };
    act();
    // The hook refers to local variables of this function and must be gone before they are.
    phone.onFrame = {};
    cost.bytes = support::allocations::most - before;
    return cost;
  }

  void expectBounded(std::string_view screen, const support::Cost& cost) {
    // Printed on success as well, so that the real figures can be compared with the bounds.
    fmt::print("{}: longest frame {:.3f} s, peak growth {:.1f} MiB\n", screen, cost.seconds, cost.bytes / 1048576.0);
    EXPECT_LT(cost.seconds, 2) << screen;
    // Without counted allocations the growth would say nothing, so only the time is checked. The
    // bound is 256 shifted by 20 bits, which is 256 MiB.
    if (support::countsAllocations()) {
      EXPECT_LT(cost.bytes, std::int64_t{256} << 20) << screen;
    }
  }
};

// Each paged list, the taps that show its first page, and where its reply lists the rows.
struct PagedScreen {
  std::vector<std::string_view> taps;
  // The opening must end just inside the list, because filling closes it with its default "]}}".
  // The list's key differs: the ranking calls it rankList.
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
    // Set before the taps, since the first tap may already send the request. The body goes out as
    // raw text, so its size is exactly what filling made.
    server.web.faults[std::string(screen.command)] = {.body = filling("{}", screen.open)};
    expectBounded(screen.command, frames([&] {
                    for (const std::string_view tap : screen.taps) {
                      player.tap(tap);
                      player.wait(1s);
                    }
                  }));
    // The reply announces a page 2, yet a screen that nobody scrolls must not fetch it.
    EXPECT_EQ(server.web.calls(screen.command).size(), 1u) << screen.command;
    // The next screen's taps start from the hall, which an open popup would cover.
    player.closePopups();
  }
}

TEST_F(LongListsJourney, TheLobbyShowsARoomListThatFillsAReply) {
  // The map gives the place of each field in a row, counted from 1. In [1,0,[0,-1],1] the level is
  // 1, least_take and base share the 0, the quick range is [0,-1] and open is 1. All rows
  // therefore name the same level.
  server.web.faults["Room-getAllRoomList"] = {
      .body = filling(
          "[1,0,[0,-1],1]",
          R"({"ret":0,"info":{"map":{"level":1,"least_take":2,"base":2,"quick_range":3,"open":4},"list":{"700":[)",
          "]}}}")};
  // The sign-in is measured too, so the cost of reading the list counts whether it is fetched then
  // or on entering the lobby.
  expectBounded("Room-getAllRoomList", frames([&] {
                  player.signInAsGuest();
                  player.tap("rooms.gaple");
                  player.wait(2s);
                }));
}

class ThaiLongListsJourney : public LongListsJourney {
 protected:
  ThaiLongListsJourney() : LongListsJourney("th") {}
};

TEST_F(ThaiLongListsJourney, TheGoldLobbyShowsARankingThatFillsAReply) {
  server.web.faults["User-goldRank"] = {.body = filling("{}", R"({"ret":0,"info":{"rankList":[)", "]}}")};
  player.signInAsGuest();
  qv().consts.noticePoint = 0;
  setBalances(0, 150);
  // The lobby is entered twice because the second visit starts with the ranks remembered from the
  // first and then takes in a full reply again.
  expectBounded("User-goldRank", frames([&] {
                  player.tap("tile.gold");
                  player.wait(1s);
                  player.tap("lobby.back");
                  player.wait(1s);
                  player.tap("tile.gold");
                  player.wait(1s);
                }));
  EXPECT_EQ(server.web.calls("User-goldRank").size(), 2u);
}

TEST_F(LongListsJourney, TheGiftShopShowsACatalogueThatFillsAReply) {
  std::string gifts;
  // The gifts are keys of an object, so each needs its own id; one repeated row, as filling makes,
  // would not give many gifts. With six-digit ids an entry takes 23 bytes. The loop can pass its
  // mark by at most 22, and the 64 bytes kept free hold that and the 19 of the wrapping.
  for (int id = 100000; gifts.size() < poker::HttpService::kLargestReply - 64; ++id) {
    gifts += fmt::format(R"("{}":{{"buyShow":1}},)", id);
  }
  gifts.pop_back();
  server.web.faults["Gift-config"] = {.body = R"({"ret":0,"info":{)" + gifts + "}}"};
  player.signInAsGuest();
  qv().consts.noticePoint = 0;
  expectBounded("Gift-config", frames([&] {
                  qv().routes.openGiftShop({.from = app::GiftShopRequest::From::profile});
                  player.wait(1s);
                }));
}

// The servers send pages of 10 rows, and may send more.
TEST_F(LongListsJourney, APageShowsEveryRowOfAPageThatTheServersMaySend) {
  // Five times the usual page, to show that the screen does not stop at 10 rows.
  constexpr std::size_t rows = 50;
  std::string body = R"({"ret":0,"info":{"nextpage":0,"list":[)";
  for (std::size_t uid = 1; uid <= rows; ++uid) body += fmt::format(R"({{"uid":{},"name":"F{}"}},)", uid, uid);
  // Turns the comma after the last row into the end of the list.
  body.back() = ']';
  server.web.faults["Friend-getAllFriendsByPage"] = {.body = body + "}}"};
  player.signInAsGuest();
  qv().consts.noticePoint = 0;
  player.tap("hall.friends");
  player.wait(1s);
  // Counts the name labels in the whole tree by their exact name, one to a row.
  EXPECT_EQ(player.all([](const engine::Node& node) { return node.name() == "friends.name"; }).size(), rows);
}

// A list screen: how it is opened, and the replies that fill it, each as its command, the reply up to the list, the
// row that the list repeats and what closes the reply; a reply without a row is sent as it is.
struct ListScreen {
  // Becomes part of the test's name, so it must be unique and made of characters that GoogleTest
  // accepts there.
  std::string_view name;
  // Runs inside the measurement, after the sign-in and after the replies are in place.
  std::function<void(support::Player&)> open;
  struct Filled {
    // These are views that own nothing: the text behind them must live until the tests have run,
    // as literals and constants at file level do.
    std::string_view command, open, row, close;
  };
  std::vector<Filled> replies;
};

class LongListJourney : public LongListsJourney, public testing::WithParamInterface<ListScreen> {};

TEST_P(LongListJourney, ShowsAReplyThatListsAsMuchAsItHolds) {
  const ListScreen& screen = GetParam();
  player.signInAsGuest();
  qv().consts.noticePoint = 0;
  for (const ListScreen::Filled& reply : screen.replies) {
    // A reply with an empty row only leads to the list. The centre's ranking, for example, first
    // needs one activity of type 9 as it stands, and then the details that are filled.
    server.web.faults[std::string(reply.command)] = {
        .body = reply.row.empty() ? std::string(reply.open) : filling(reply.row, reply.open, reply.close)};
  }
  expectBounded(screen.name, frames([&] {
                  screen.open(player);
                  player.wait(1s);
                }));
  for (const ListScreen::Filled& reply : screen.replies) {
    // No call would mean that the screen never read the prepared list, and two that it loaded it
    // again.
    EXPECT_EQ(server.web.calls(reply.command).size(), 1u) << reply.command;
  }
}

// For replies whose info is the list itself, with no object around it.
constexpr std::string_view kList = R"({"ret":0,"info":[)", kListEnd = "]}";

// An object nested nearly as deep as a reply may nest one in a pay mode's hidden ids.
const std::string kDeepObject = [] {
  constexpr int kDepth = 58;
  std::string deep;
  for (int level = 0; level < kDepth; ++level) deep += R"({"a":)";
  return (deep += '0').append(kDepth, '}');
}();

void tapping(support::Player& player, std::initializer_list<std::string_view> taps) {
  for (const std::string_view tap : taps) {
    // The second after each tap gives the opened screen time to build the target of the next tap
    // and lets its frames be measured.
    player.tap(tap);
    player.wait(1s);
  }
}

// Several entries open the same screen but fill a different reply. The shop, for example, appears
// with many products, many pay modes, and many or deeply nested hidden ids, since each of these is
// read by itself.
const ListScreen kListScreens[] = {
    {"shop", [](auto& player) { tapping(player, {"hall.shop"}); }, {{"Pay-getAllPayList", kList, "{}", kListEnd}}},
    {"activityNews",
     [](auto& player) { tapping(player, {"hall.activityNews"}); },
     {{"Activity-conf", kList, R"({"id":1})", kListEnd}}},
    {"payModes",
     [](auto& player) { tapping(player, {"hall.shop"}); },
     {{"Pay-getMode", kList, R"({"mode":1})", kListEnd}}},
    {"hiddenProducts",
     [](auto& player) { tapping(player, {"hall.shop"}); },
     {{"Pay-getMode", R"({"ret":0,"info":[{"mode":1,"hidden":[)", "0", "]}]}"},
      {"Pay-getAllPayList", kList, R"({"id":1})", kListEnd}}},
    {"deepHiddenProducts",
     [](auto& player) { tapping(player, {"hall.shop"}); },
     {{"Pay-getMode", R"({"ret":0,"info":[{"mode":1,"hidden":[)", kDeepObject, "]}]}"},
      {"Pay-getAllPayList", kList, R"({"id":1})", kListEnd}}},
    {"payLog",
     [](auto& player) {
       tapping(player, {"hall.shop", "shop.record"});
     },
     {{"User-payLog", kList, "{}", kListEnd}}},
    {"vip",
     [](auto& player) { tapping(player, {"hall.vip"}); },
     {{"Config-vip", R"({"ret":0,"info":{"vip":1,"privilege":[)", "{}", "]}}"}}},
    {"pointsMall",
     [](auto&) { qv().routes.openPointsMall(); },
     {{"Pointshop-getList", R"({"ret":0,"info":{"list":[)", R"({"id":1})", "]}}"}}},
    {"pointsMallHidden",
     [](auto&) { qv().routes.openPointsMall(); },
     {{"Pointshop-getList", R"({"ret":0,"info":{"list":[)", R"({"id":1})", "]}}"},
      {"Pointshop-remainList", R"({"ret":0,"info":{"list":{},"hidden":[)", "0", "]}}"}}},
    {"lotteryBuyLog",
     [](auto& player) {
       // The route opens the lottery, and the tab must then be tapped for its own list to be
       // shown.
       qv().routes.openLottery();
       tapping(player, {"lottery.tab.2"});
     },
     {{"Activity-lotteryBuyLog", R"({"ret":0,"info":{"days":[1],"list":{"1":[)", "{}", "]}}}"}}},
    {"lotteryResults",
     [](auto& player) {
       qv().routes.openLottery();
       tapping(player, {"lottery.tab.3"});
     },
     {{"Activity-lotteryRecord", kList, "{}", kListEnd}}},
    {"treeFriends",
     [](auto&) { qv().routes.openMoneyTree(app::Currency::chips); },
     {{"NewMoneyTree-friendRank", kList, "{}", kListEnd}}},
    {"treeDynamics",
     [](auto&) { qv().routes.openMoneyTree(app::Currency::chips); },
     {{"NewMoneyTree-ownTreeInfo", R"({"ret":0,"info":{"own":{"dyInfo":[)", R"({"time":1})", "]}}}"}}},
    {"notices",
     [](auto& player) {
       tapping(player, {"hall.messages", "messages.noticeTab"});
     },
     {{"Msg-notice", kList, "{}", kListEnd}}},
    {"friendInbox", [](auto&) { qv().routes.openFriends(3); }, {{"Friend-applyList", kList, "{}", kListEnd}}},
    {"friendFinder",
     [](auto&) { qv().routes.openFriends(2); },
     {{"Friend-recommendList", kList, R"({"uid":1})", kListEnd}}},
    {"feedback", [](auto&) { qv().routes.openFeedback(); }, {{"Feedback-feedList", kList, "{}", kListEnd}}},
    {"tasks", [](auto&) { qv().routes.openTasks({}); }, {{"Task-getAllTask", kList, "{}", kListEnd}}},
    {"transferLog",
     [](auto& player) {
       qv().routes.openTransfer(app::Currency::chips);
       tapping(player, {"transfer.records"});
     },
     {{"Agency-getMyTransferLog", kList, "{}", kListEnd}}},
    {"transferRecipients",
     [](auto& player) {
       qv().routes.openTransfer(app::Currency::chips);
       tapping(player, {"transfer.choose"});
     },
     {{"Agency-transferList", R"({"ret":0,"info":{"userList":[)", R"({"uid":1})", "]}}"}}},
    {"ownGifts",
     [](auto& player) {
       qv().routes.openGiftShop({.from = app::GiftShopRequest::From::profile});
       tapping(player, {"gifts.myTab"});
     },
     {{"Gift-getMyGift", kList, R"({"giftid":1})", kListEnd}}},
    {"centreRanking",
     [](auto& player) { tapping(player, {"hall.activityNews"}); },
     {{"Activity-conf", R"({"ret":0,"info":[{"id":1,"type":9,"sort":1000}]})", "", ""},
      {"Activity-details", R"({"ret":0,"info":{"result":[)", "{}", "]}}"}}},
    {"centreWinners",
     [](auto& player) { tapping(player, {"hall.activityNews"}); },
     {{"Activity-conf", R"({"ret":0,"info":[{"id":1,"type":6,"sort":1000}]})", "", ""},
      {"Activity-details", R"({"ret":0,"info":{"details":{"results":[)", "{}", "]}}}"}}},
    {"luckyNumbers",
     [](auto& player) {
       qv().routes.openLuckyNumbers({});
       tapping(player, {"lucky.tab.2"});
     },
     {{"Activity-buyLuckyNumberLog", R"({"ret":0,"info":{"list":[)", "{}", "]}}"}}},
    {"luckyPrizes",
     [](auto& player) {
       qv().routes.openLuckyNumbers({});
       tapping(player, {"lucky.tab.3"});
     },
     {{"Activity-luckyNumberDetails", R"({"ret":0,"info":{"reward":[)", "{}", "]}}"}}},
    {"agents",
     [](auto&) {
       // This list is part of another page and not a screen, so it gets an empty panel to stand
       // in.
       auto& page = ui::show<ui::Panel>(ui::PanelOptions{.size = {1280, 720}});
       qv().routes.addVipTopUp(page.add({}));
     },
     {{"Agency-user", kList, R"({"uid":1})", kListEnd}}},
    {"speakerLog",
     [](auto& player) { tapping(player, {"speaker.bar"}); },
     {{"Broadcast-sendLog", kList, "{}", kListEnd}}},
};

// The entry's name replaces the index in the test's name, so a failure tells which screen it was.
INSTANTIATE_TEST_SUITE_P(Lists, LongListJourney, testing::ValuesIn(kListScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
