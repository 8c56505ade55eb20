/*
 * Checks the two rank lists, chips and winnings: when each is fetched, how places and medals are
 * drawn, and how paging ends. Some tests use the sandbox's own ranking, after changing an account
 * or reporting rounds. Others replace the reply with rows built by the helpers, where uids, places
 * and the next page are chosen freely.
 */
#include "app/MoneyUtil.h"
#include "journeys/social/SocialJourney.h"

namespace social_test {
namespace {

class RanksJourney : public SocialJourney {
 protected:
  void open() {
    player.signInAsGuest();
    tapAndSettle("hall.ranks");
  }

  static Json row(int uid, int rank) {
    return {
        {"uid", uid}, {"rank", rank}, {"name", "P" + std::to_string(uid)}, {"icon", "NULL"}, {"money", 1000 - rank}};
  }

  // A full page of ten rows, the places given.
  static Json page(int first, int nextPage, std::vector<int> ranks = {}) {
    // Without ranks, the places equal the uids, so page(10, 2) holds uids and places 10 to 19. A
    // given list needs at least ten entries, as at() throws beyond its end.
    Json rows = Json::array();
    for (int index = 0; index < 10; ++index) {
      rows.push(row(first + index, ranks.empty() ? first + index : ranks.at(static_cast<std::size_t>(index))));
    }
    return {{"rankList", rows}, {"nextpage", nextPage}};
  }
};

TEST_F(RanksJourney, TheChipRankComesFirstWithThePlayersOwnPlaceAndRow) {
  player.signInAsGuest();
  // The fortune is set before the list is opened, so that the server's answer puts the player in
  // place 1.
  account().money = 900'000'000'000;
  tapAndSettle("hall.ranks");
  EXPECT_EQ(server.web.calls("User-moneyRank"), (std::vector<Json>{{{"page", 1}}}));
  EXPECT_THAT(server.web.calls("User-winMoneyRank"), IsEmpty());
  EXPECT_TRUE(player.sees("rank.row." + std::to_string(account().uid)));
  EXPECT_EQ(player.reads("rank.ownPlace"), poker::text("RANK", "RANK_TEXT1") + "1");
  EXPECT_EQ(player.reads("rank.ownName"), account().name);

  tapAndSettle("ranks.winTab");
  tapAndSettle("ranks.coinTab");
  tapAndSettle("ranks.winTab");
  // Each list is asked for once, on its first showing. Going back and forth between the tabs
  // reuses the rows.
  EXPECT_EQ(callsOf("User-moneyRank"), 1u);
  EXPECT_EQ(callsOf("User-winMoneyRank"), 1u);

  tapAndSettle("ranks.coinTab");
  player.tap("rank.avatar." + std::to_string(account().uid));
  player.waitFor("card.enlarge");
}

TEST_F(RanksJourney, TheWinRankCountsOnlyTheChipsThatRoundsWon) {
  player.signInAsGuest();
  // The rounds are reported straight to the listeners, with no hand played. Only the 2,000 may
  // count: the gold game is left out, and the loss is not subtracted, which would give 1,500.
  for (const auto& listener : server.tables.roundListeners) {
    listener(account(), 700, 2'000);
    listener(account(), sandbox::kGoldGames + 700, 900'000'000);
    listener(account(), 800, -500);
  }
  tapAndSettle("hall.ranks");
  tapAndSettle("ranks.winTab");
  const std::string row = player.reads("ranks.win.bar");
  EXPECT_THAT(row, testing::HasSubstr(app::MoneyUtil::splitMoney(2'000)));
  EXPECT_THAT(row, testing::Not(testing::HasSubstr("900")));
}

TEST_F(RanksJourney, MedalsFollowThePlaceSoThatTiesShareThem) {
  server.web.faults["User-moneyRank"].reply = Reply(page(100, 0, {1, 1, 3, 4, 5, 6, 7, 8, 9, 10}));
  open();
  // Places 1, 1, 3 give two first medals, no second and one third. The other seven rows, places 4
  // to 10, show a number instead. The reply has no "myself" entry, so no own place appears.
  EXPECT_EQ(player.all("rank.medal.1").size(), 2u);
  EXPECT_EQ(player.all("rank.medal.2").size(), 0u);
  EXPECT_EQ(player.all("rank.medal.3").size(), 1u);
  EXPECT_EQ(player.all("rank.place").size(), 7u);
  EXPECT_FALSE(player.sees("rank.ownPlace"));
}

TEST_F(RanksJourney, PagingStopsAfterPageFiveAndAFailedPageIsAskedForAgain) {
  int page = 0;
  // Every reply names a further page, so it is the client that must stop. The local counter hides
  // the helper of the same name, which is why the call below is qualified. An own rank of 0 reads
  // as "50+".
  server.web.tamper = [&](const std::string& name, std::string& body) {
    if (name != "User-moneyRank") return;
    ++page;
    const Json reply{{"ret", 0}, {"info", RanksJourney::page(page * 10, page + 1).set("myself", {{"rank", 0}})}};
    body = reply.encode();
  };
  open();
  EXPECT_EQ(player.reads("rank.ownPlace"), poker::text("RANK", "RANK_TEXT1") + "50+");
  server.web.faults["User-moneyRank"] = {.error = 28, .times = 1};
  scrollToEnd("ranks.coin.list");
  expectTip("HTTP", "TIMEOUT");
  // Six scrolls bring only four requests, the retried page 2 and then 3, 4 and 5. The rest come
  // after the last page and must ask nothing.
  for (int scroll = 0; scroll < 6; ++scroll) scrollToEnd("ranks.coin.list");
  std::vector<int> asked;
  for (const Json& call : server.web.calls("User-moneyRank")) asked.push_back(call["page"].asInt());
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace social_test
