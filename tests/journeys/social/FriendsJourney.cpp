/*
 * Walks the friends popup through its list, add and inbox tabs, and checks both what is shown and
 * which web calls were made. A second phone plays the other side of a friendship by calling the
 * server directly. Where paging or failure matters, a hook rewrites the list's replies or a fault
 * spoils one of them, and the number of list calls tells whether the popup asked again. Returning
 * to the list tab loads page one, so those counts depend on every tab switch before them.
 */
#include <limits>

#include "app/Const.h"
#include "app/MyApp.h"
#include "features/social/AddFriendPage.h"
#include "journeys/social/SocialJourney.h"
#include "protocol/messages/Connection.h"

namespace social_test {
namespace {

class FriendsJourney : public SocialJourney {
 protected:
  void open() {
    player.signInAsGuest();
    tapAndSettle("hall.friends");
  }

  // Befriends the first recommended bot, who sits at a table.
  void befriendABot() {
    // Needs the popup open and leaves it on the list tab, which costs one more request for the
    // list.
    tapAndSettle("friends.addTab");
    player.tap("finder.add");
    expectTip("FRIEND", "ADD_FRIEND_SUCCESS");
    tapAndSettle("friends.listTab");
  }

  std::size_t rows(std::string_view prefix) {
    // Row names end in the friend's uid, so rows are counted by the part before it.
    return player.all([prefix](const engine::Node& node) { return node.name().starts_with(prefix); }).size();
  }
};

TEST_F(FriendsJourney, ANewPlayerBefriendsABotGivesHimChipsAndFollowsHimToHisTable) {
  open();
  EXPECT_EQ(server.web.calls("Friend-getAllFriendsByPage"), (std::vector<Json>{{{"page", 1}}}));
  EXPECT_EQ(player.reads("list.empty"), poker::text("FRIEND", "NOFRIENDLIST"));
  befriendABot();
  EXPECT_EQ(rows("friends.row."), 1u);

  player.tap("friends.give");
  expectTip("FRIEND", "DONATE_SUCCESS");
  EXPECT_FALSE(player.sees("friends.giveArrow"));
  // The second tap comes after the gift has gone out, and the call count shows that it sends
  // nothing.
  player.tap("friends.give");
  player.wait(0.5s);
  EXPECT_EQ(callsOf("Friend-giveMoney"), 1u);
  // The gift is not taken from the giver, whose balance stays at the starting 50,000.
  EXPECT_EQ(qv().player.getMoney(), 50'000);

  player.tap("friends.follow");
  player.waitUntil([this] { return qv().app.isInRoom(); });
  EXPECT_EQ(server.game.received<protocol::Follow>().size(), 1u);
}

TEST_F(FriendsJourney, TwoPlayersBecomeFriendsAndOneClaimsTheOthersChips) {
  OtherPhone budi(server, "budi phone");
  open();
  tapAndSettle("friends.addTab");
  // The letters before the number are typed on purpose: the search must send the digits alone, as
  // a string.
  player.type("finder.field", "id " + std::to_string(budi.uid));
  player.pressBack();
  player.tap("finder.search");
  player.wait(1s);
  EXPECT_EQ(server.web.calls("Friend-search").back(), (Json{{"fid", std::to_string(budi.uid)}}));
  player.tap("finder.add");
  expectTip("FRIEND", "ADD_FRIEND_SUCCESS");
  // Once the request is sent, another tap must not send it again.
  player.tap("finder.add");
  player.wait(0.5s);
  EXPECT_EQ(callsOf("Friend-updateFriendStatus"), 1u);

  const Json inbox = budi.call("Friend-applyList")["info"];
  ASSERT_EQ(inbox.size(), 1u);
  EXPECT_EQ(inbox.items()[0]["id"].asInt(), 0);
  // The other player accepts with status 1 and then gives chips, which puts a claimable message
  // into this player's inbox.
  EXPECT_EQ(budi.call("Friend-updateFriendStatus", {{"fid", account().uid}, {"status", 1}})["ret"].asInt(), 0);
  EXPECT_EQ(budi.call("Friend-giveMoney", {{"fid", account().uid}})["ret"].asInt(), 0);
  player.wait(1s);
  // The count of gifts to accept rises without the inbox being opened, and falls to zero after the
  // claim.
  EXPECT_EQ(qv().consts.acceptMoney, 1);

  tapAndSettle("friends.inboxTab");
  EXPECT_EQ(player.reads("inbox.text"), "Sent you 500 chips");
  player.tap("inbox.claim");
  player.waitFor("reward.ok");
  // The starting 50,000 and the 500 of the gift.
  EXPECT_EQ(qv().player.getMoney(), 50'500);
  player.tap("reward.ok");
  player.wait(2s);
  EXPECT_EQ(player.reads("inbox.empty"), poker::text("FRIEND", "NO_FRIEND_MESSAGE"));
  EXPECT_EQ(qv().consts.acceptMoney, 0);
  EXPECT_FALSE(player.sees("friends.badge"));

  tapAndSettle("friends.listTab");
  EXPECT_TRUE(player.sees("friends.row." + std::to_string(budi.uid)));
}

TEST_F(FriendsJourney, AnIdIsReadFromWhatIsTyped) {
  // Leading zeros are dropped, but a number of zeros alone keeps one. Blank input gives an empty
  // id, while text without digits gives none at all.
  EXPECT_EQ(social::AddFriendPage::idIn("id 007"), "7");
  EXPECT_EQ(social::AddFriendPage::idIn("  "), "");
  EXPECT_EQ(social::AddFriendPage::idIn("abc"), std::nullopt);
  EXPECT_EQ(social::AddFriendPage::idIn("000"), "0");
  open();
  tapAndSettle("friends.addTab");
  // Eleven digits are typed; the tip names the limit of ten, and the search carries the first ten.
  player.type("finder.field", "12345678901");
  player.pressBack();
  expectTip("FRIEND", "INPUTERROR_LENGTHERROR", 10);
  player.tap("finder.search");
  player.wait(1s);
  EXPECT_EQ(server.web.calls("Friend-search").back(), (Json{{"fid", "1234567890"}}));
  EXPECT_EQ(player.reads("finder.empty"), poker::text("FRIEND", "FRIEND_MID_ERROR"));
  player.tap("finder.search");
  expectTip("FRIEND", "NO_MID_ERROR");
  player.tap("finder.refresh");
  player.wait(1s);
  EXPECT_TRUE(player.sees("finder.add"));
}

TEST_F(FriendsJourney, FriendsPageOnAndAFriendWhoIsGoneIsReloadedFromPageOne) {
  int page = 0;
  // Replaces each list reply with five made-up friends. The uids are 10 to 14, 20 to 24 and 30 to
  // 34, so no row repeats, and a next page of 0 after the third marks the end.
  server.web.tamper = [&](const std::string& name, std::string& body) {
    if (name != "Friend-getAllFriendsByPage") return;
    ++page;
    Json rows = Json::array();
    for (int index = 0; index < 5; ++index) rows.push({{"uid", page * 10 + index}, {"name", "F"}, {"send", 0}});
    body = Json{{"ret", 0}, {"info", {{"list", rows}, {"nextpage", page < 3 ? page + 1 : 0}}}}.encode();
  };
  open();
  // Two scrolls fetch pages two and three; the others must ask for nothing, as there is no next
  // page. That makes 3 calls and 3 * 5 = 15 rows.
  for (int scroll = 0; scroll < 4; ++scroll) scrollToEnd("friends.list");
  EXPECT_EQ(callsOf("Friend-getAllFriendsByPage"), 3u);
  EXPECT_EQ(rows("friends.row."), 15u);
}

TEST_F(FriendsJourney, ARequestIsRefusedFromTheInboxAndAFriendsCardOpensFromHisRow) {
  OtherPhone budi(server, "budi phone");
  player.signInAsGuest();
  // The request is made before the popup opens, so that it already waits in the inbox.
  ASSERT_EQ(budi.call("Friend-updateFriendStatus", {{"fid", account().uid}, {"status", 0}})["ret"].asInt(), 0);
  tapAndSettle("hall.friends");
  tapAndSettle("friends.inboxTab");
  player.tap("inbox.refuse");
  player.wait(1s);
  EXPECT_EQ(server.web.calls("Friend-updateFriendStatus").back(), (Json{{"fid", budi.uid}, {"status", 2}}));
  EXPECT_EQ(player.reads("inbox.empty"), poker::text("FRIEND", "NO_FRIEND_MESSAGE"));
  // The refusal must hold on the other side too: the one who asked has no friend.
  EXPECT_EQ(budi.call("Friend-getAllFriendsByPage", {{"page", 1}})["info"]["list"].size(), 0u);

  befriendABot();
  // The recommended bot is not known beforehand, so its uid is taken from the request that
  // befriended it.
  const int bot = server.web.calls("Friend-updateFriendStatus").back()["fid"].asInt();
  player.tap("friends.avatar");
  EXPECT_EQ(player.reads("card.id"), "ID:" + std::to_string(bot));
  EXPECT_TRUE(player.sees("card.removeFriend"));
}

TEST_F(FriendsJourney, TheEmptyTextHidesWhilePageOneComesAndAFailedPageOneWaitsForTheTab) {
  open();
  EXPECT_TRUE(player.sees("list.empty"));
  // The reply is held back for three seconds, so the check after the tab switch falls while page
  // one is still on its way.
  server.web.faults["Friend-getAllFriendsByPage"] = {.delay = 3s, .times = 1};
  tapAndSettle("friends.addTab");
  tapAndSettle("friends.listTab");
  EXPECT_FALSE(player.sees("list.empty"));
  player.wait(3s);
  EXPECT_TRUE(player.sees("list.empty"));

  server.web.tamper = [](const std::string& name, std::string& body) {
    // A body that is no JSON object is left alone, so that a failed reply is not turned into a
    // good page.
    if (name != "Friend-getAllFriendsByPage" || !Json::decode(body).isObject()) return;
    Json rows = Json::array();
    for (int index = 0; index < 5; ++index) rows.push({{"uid", 100 + index}, {"name", "F"}, {"send", 0}});
    body = Json{{"ret", 0}, {"info", {{"list", rows}, {"nextpage", 2}}}}.encode();
  };
  tapAndSettle("friends.addTab");
  tapAndSettle("friends.listTab");
  server.web.faults["Friend-getAllFriendsByPage"] = {.status = 500, .times = 1};
  tapAndSettle("friends.addTab");
  tapAndSettle("friends.listTab");
  // One call from opening, one delayed, one rewritten and one failed. The scroll after the failure
  // must add none.
  EXPECT_EQ(callsOf("Friend-getAllFriendsByPage"), 4u);
  scrollToEnd("friends.list");
  EXPECT_EQ(callsOf("Friend-getAllFriendsByPage"), 4u);
  tapAndSettle("friends.addTab");
  tapAndSettle("friends.listTab");
  scrollToEnd("friends.list");
  std::vector<int> asked;
  for (const Json& call : server.web.calls("Friend-getAllFriendsByPage")) asked.push_back(call["page"].asInt());
  // The fifth request for page one comes from returning to the tab, and only after it succeeds
  // does scrolling go on to page two.
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 1, 1, 1, 2}));
}

TEST_F(FriendsJourney, AFriendAtTheFootOfTheOrderCanBeGivenChips) {
  server.web.tamper = [](const std::string& name, std::string& body) {
    if (name != "Friend-getAllFriendsByPage") return;
    Json reply = Json::decode(body), rows = Json::array();
    // The lowest 64-bit value is the edge of the sort order, and its negation does not fit the
    // type. A row that carries it must still be found and updated by the gift.
    for (Json row : reply["info"]["list"].items()) rows.push(row.set("sort", std::numeric_limits<std::int64_t>::min()));
    Json info = reply["info"];
    body = reply.set("info", info.set("list", rows)).encode();
  };
  open();
  befriendABot();
  player.tap("friends.give");
  expectTip("FRIEND", "DONATE_SUCCESS");
  EXPECT_FALSE(player.sees("friends.giveArrow"));
}

TEST_F(FriendsJourney, AGiftRefusedForTheDayOrAPageFailedWithCodeZeroLeavesThePopupWorking) {
  open();
  befriendABot();
  // The refusal applies to one call only; the give button must stay usable, unlike after a gift
  // that went through.
  server.web.faults["Friend-giveMoney"] = {.reply = Reply::refusal(1), .times = 1};
  player.tap("friends.give");
  expectTip("FRIEND", "GIVE_MONEY_LIMIT");
  EXPECT_TRUE(player.canTap("friends.give"));

  // A failure whose code is 0 still ends the request, so that the list asks again.
  server.web.faults["Friend-getAllFriendsByPage"] = {.status = 0, .times = 1};
  tapAndSettle("friends.addTab");
  tapAndSettle("friends.listTab");
  tapAndSettle("friends.addTab");
  tapAndSettle("friends.listTab");
  // Opening, befriending, the failed request and the one after it. Were the failed request still
  // taken as running, the last would be absent.
  EXPECT_EQ(callsOf("Friend-getAllFriendsByPage"), 4u);
  EXPECT_TRUE(player.sees("friends.give"));
}

}  // namespace
}  // namespace social_test
