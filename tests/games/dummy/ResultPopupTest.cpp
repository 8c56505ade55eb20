/*
 * Drives the result popup and the score detail behind it as a signed-in player would: shows them
 * with a made-up game end, lets time pass, taps, and reads back texts, pictures and positions by
 * node name. The fixture supplies a two-player GameEnd that tests alter before showing it, and
 * hooks that count how a popup was left. The counters run on through a test, so their expected
 * values depend on the order of the steps before them. Results are closed between cases so that
 * lookups by name meet the new popup.
 */
#include <gmock/gmock.h>

#include "app/MyApp.h"
#include "app/SignedIn.h"
#include "engine/Sprite.h"
#include "games/dummy/popups/Popups.h"
#include "games/dummy/popups/ResultPopup.h"
#include "games/dummy/popups/ScoreDetailPopup.h"

namespace dummy {
namespace {

using protocol::dummy::GameOver;
using protocol::dummy::Outcome;
using testing::ElementsAre;

// Seat 1 makes the view (seat - 1 + 2) mod 4, so seats 0, 1, 2, 3 stand at views 1, 2, 3, 0.
constexpr int kOwnSeat = 1;

class ResultPopupTest : public app::SignedIn {
 protected:
  // The game id decides how money is written: under 500 the amounts read as whole units, under
  // 10'500 as hundredths.
  ResultPopupTest() { qv().app.gameId = 500; }

  // The own player at seat 1 (view 2) and a rival at seat 3 (view 0); seats 0 and 2 are free.
  GameEnd twoPlayers(std::int64_t ownChange = 1500, int ownTotal = 60) {
    const int own = qv().player.getUid();
    // The own outcome stays first in the list, since tests reach it as users[0]. The rival's
    // change mirrors the own one, and his 35 points put the default 60 at rank 1 and a total of 10
    // below him.
    return {.over = {.users = {{.uid = own, .seatId = kOwnSeat, .totalScores = ownTotal, .chgMoney = ownChange},
                               {.uid = 42, .seatId = 3, .totalScores = 35, .chgMoney = -ownChange}},
                     .nextGameTime = 8},
            .ownSeat = kOwnSeat,
            .ownUid = own,
            .firstCard = 0x25,
            .players = {{own, {.nickName = "Ploy", .gender = 2}}, {42, {.nickName = "Somchai", .gender = 1}}}};
  }

  // Both hooks capture the fixture, so popups shown one after another in a test add to the same
  // two counters.
  ResultHooks counting() {
    return {.ready = [this] { ++ready; }, .notReady = [this] { ++notReady; }};
  }

  std::string onTile(int view, std::string_view part) {
    return player.waitFor(base::fill("dummy.result.tile.%s", view)).find(part)->shownText();
  }

  // The cast is to a reference, so a node that is not a Sprite throws std::bad_cast and fails the
  // test instead of giving an empty name.
  std::string pictureOf(engine::Node& node) { return dynamic_cast<engine::Sprite&>(node).picture().name(); }

  int ready = 0, notReady = 0;
};

TEST_F(ResultPopupTest, EverySeatHasATileAtItsViewAndTheFreeOnesSayNoPlayer) {
  showResult(twoPlayers(), counting());
  player.wait(0.5s);
  EXPECT_EQ(onTile(2, "result.name"), "Ploy");
  EXPECT_EQ(onTile(2, "result.score"), "Score: 60");
  EXPECT_EQ(pictureOf(*player.waitFor("dummy.result.tile.2").find("result.rank")), "image/dummyroom/rank_1.png");
  EXPECT_EQ(onTile(0, "result.name"), "Somchai");
  EXPECT_EQ(pictureOf(*player.waitFor("dummy.result.tile.0").find("result.rank")), "image/dummyroom/rank_2.png");
  // Views 1 and 3 belong to the free seats 0 and 2.
  for (const int view : {1, 3}) {
    EXPECT_EQ(player.reads(base::fill("dummy.result.tile.%s", view)), "Empty seat No result") << view;
  }
  EXPECT_EQ(pictureOf(player.waitFor("dummy.result.ownRank")), "image/dummyroom/rank_1.png");
  EXPECT_TRUE(player.sees("dummy.result.sparks"));
}

TEST_F(ResultPopupTest, MoneyShowsWithoutAPlusAndGoldInHundredths) {
  struct Case {
    int gameId;
    std::int64_t change;
    const char* shown;
  };
  // -15'500 is shortened to thousands while -1'500 and 2'000 are written out. As hundredths,
  // 12'345 is 123.45 and -250 is -2.5, without a trailing zero.
  for (const auto& [gameId, change, shown] :
       {Case{500, -15'500, "-15.5k"}, Case{500, -1'500, "-1500"}, Case{500, 2'000, "2000"},
        Case{10'500, 12'345, "123.45"}, Case{10'500, -250, "-2.5"}}) {
    qv().app.gameId = gameId;
    showResult(twoPlayers(change), counting());
    player.wait(0.5s);
    EXPECT_EQ(onTile(2, "result.money"), shown) << change;
    // The old popup has to go before the next case, or onTile could find its tile under the same
    // name.
    hideResults();
    player.wait(0.2s);
  }
}

TEST_F(ResultPopupTest, TheLastRankHasNoSparksAndAWatcherNoRank) {
  GameEnd last = twoPlayers(-100, 10);
  // These two fill the free seats with 20 and 30 points, so the totals run 35, 30, 20, 10 and the
  // own player is fourth. Neither has an entry in players, so the tiles must also cope without a
  // name for them.
  last.over.users.push_back({.uid = 43, .seatId = 0, .totalScores = 20});
  last.over.users.push_back({.uid = 44, .seatId = 2, .totalScores = 30});
  showResult(last, counting());
  player.wait(0.5s);
  EXPECT_EQ(pictureOf(player.waitFor("dummy.result.ownRank")), "image/dummyroom/rank_4.png");
  EXPECT_FALSE(player.sees("dummy.result.sparks"));
  hideResults();

  GameEnd watched = twoPlayers();
  watched.ownSeat = protocol::kNoSeat;
  // Uid 99 is in no outcome, so there is no own rank to show, although Ploy's outcome is still
  // listed.
  watched.ownUid = 99;
  showResult(watched, counting());
  player.wait(0.5s);
  EXPECT_FALSE(player.sees("dummy.result.ownRank"));
  // Unseated, the seats stand at their own numbers.
  EXPECT_EQ(onTile(1, "result.name"), "Ploy");
  EXPECT_EQ(onTile(3, "result.name"), "Somchai");
}

TEST_F(ResultPopupTest, TheDialCountsDownAndGoesWhenItsRingIsFull) {
  showResult(twoPlayers(), counting());
  player.wait(0.2s);
  EXPECT_EQ(player.reads("dummy.result.seconds"), "8");
  // 3.2 of the 8 seconds have now passed; the 4.8 that remain read as 5, not 4.
  player.wait(3s);
  EXPECT_EQ(player.reads("dummy.result.seconds"), "5");
  // This brings the total to 9.2 seconds, past the 8 the dial runs for.
  player.wait(6s);
  EXPECT_FALSE(player.sees("dummy.result.dial"));
  EXPECT_TRUE(player.sees("dummy.result.continue")) << "the result stays until it is closed";

  GameEnd untimed = twoPlayers();
  // Without a waiting time the dial has nothing to count: it reads 0 and must still do so three
  // seconds later, not go below.
  untimed.over.nextGameTime = 0;
  hideResults();
  showResult(untimed, counting());
  player.wait(3s);
  EXPECT_EQ(player.reads("dummy.result.seconds"), "0");
}

TEST_F(ResultPopupTest, ContinueAsksForTheNextGameAndEveryOtherWayGivesTheReadyButtonBack) {
  showResult(twoPlayers(), counting());
  player.tap("dummy.result.continue");
  player.wait(0.5s);
  EXPECT_EQ(std::pair(ready, notReady), std::pair(1, 0));
  EXPECT_FALSE(player.sees(ResultPopup::kName));

  showResult(twoPlayers(), counting());
  player.tap("dummy.result.detail");
  // Opening the detail already counts as leaving the result without continuing, so notReady is
  // checked right after the tap.
  EXPECT_EQ(std::pair(ready, notReady), std::pair(1, 1));
  player.waitFor(ScoreDetailPopup::kName);
  EXPECT_FALSE(player.sees(ResultPopup::kName));
  player.wait(0.5s);
  player.tap("popup.close");
  player.wait(0.5s);
  // The detail popup reports through the same hooks when it closes, so one trip through result and
  // detail adds two to notReady.
  EXPECT_EQ(notReady, 2);
  EXPECT_FALSE(player.sees(ScoreDetailPopup::kName));

  showResult(twoPlayers(), counting());
  player.wait(0.5s);
  player.tap("dummy.result.tile.1");
  player.waitFor(ScoreDetailPopup::kName);
  EXPECT_EQ(notReady, 3) << "an empty tile opens the detail too";
  // hideResults also closes an open detail popup, and that close reports notReady like a tap on
  // the close button.
  hideResults();
  player.wait(0.5s);
  EXPECT_EQ(notReady, 4);
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(player.sees(ScoreDetailPopup::kName));
}

using ScoreDetailTest = ResultPopupTest;

// The alias registers these tests under their own suite name while they run on the same fixture.
TEST_F(ScoreDetailTest, RowsShowMeldsHandAndFlowersWithTheirScores) {
  GameEnd end = twoPlayers();
  Outcome& own = end.over.users[0];
  // A run 5, 6, 7 of one suit followed by three twos. 0x25 is the game's first card, and 0x12,
  // like 0x3C in the hand, is a special card.
  own.suitCards = {0x25, 0x26, 0x27, 0x12, 0x22, 0x32};
  own.suitScores = 95;
  own.handCards = {0x3C};
  own.handScores = -50;
  own.flowerCards = {65, 66, 68};
  own.flowerScores = 100;
  showScoreDetail(end, counting());
  player.wait(0.5s);

  engine::Node& seat = player.waitFor("dummy.detail.seat.2");
  EXPECT_EQ(seat.find("detail.name")->shownText(), "Ploy");
  // The total is totalScores as sent; the three rows below would add up to 145.
  EXPECT_EQ(seat.find("detail.total")->shownText(), "Score: 60");
  std::vector<std::string> scores;
  // The three row scores share one name, so they are gathered from the children in their order,
  // where a find by name gives a single node.
  for (const auto& child : seat.children()) {
    if (child->name() == "detail.rowScore") scores.push_back(child->shownText());
  }
  EXPECT_THAT(scores, ElementsAre("95", "-50", "100"));

  // The first card carries +50, the special cards their flag, and nothing shows whose they were.
  const auto marksOf = [](const engine::Node& card) {
    std::string marks;
    for (const auto& part : card.children()) {
      const auto* picture = dynamic_cast<const engine::Sprite*>(part.get());
      if (!picture) continue;
      // The longer name must come before "flag_", which it contains. A plain "flag_" result
      // therefore means some other flag, such as one for the player who laid the card, and fails
      // the comparison.
      for (const char* mark : {"plus_50", "flag_2_q", "flag_"}) {
        if (picture->picture().name().find(mark) != std::string::npos) {
          marks = mark;
          break;
        }
      }
    }
    return marks;
  };
  std::vector<std::string> marks;
  for (const auto& card : seat.find("detail.melds")->children()) marks.push_back(marksOf(*card));
  EXPECT_THAT(marks, ElementsAre("plus_50", "", "", "flag_2_q", "", ""));
  EXPECT_EQ(marksOf(*seat.find("detail.hand")->children().front()), "flag_2_q");

  // The special card's flower shows nothing and keeps its place.
  const auto& flowers = seat.find("detail.flowers")->children();
  // An assert, because the next lines index both entries.
  ASSERT_EQ(flowers.size(), 2u);
  EXPECT_EQ(flowers[0]->name(), "flower.65");
  // 140 is two steps of 70: 65 and 68 are drawn, with the place of 66 left open between them.
  EXPECT_FLOAT_EQ(flowers[1]->position().x - flowers[0]->position().x, 140);
  EXPECT_EQ(player.reads("dummy.detail.seat.1"), "Empty seat No result");
}

TEST_F(ScoreDetailTest, LongRowsAreSqueezedIntoTheirSpan) {
  GameEnd end = twoPlayers();
  end.over.users[0].suitCards = {0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};
  end.over.users[0].handCards = {0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A};
  // Flower 66 is left out, as its open place would double the step measured between the first two
  // children.
  end.over.users[0].flowerCards = {65, 67, 68, 69, 70, 71, 81};
  end.over.users[1].flowerCards = {65, 81, 82, 83, 84, 85};
  showScoreDetail(end, counting());
  player.wait(0.5s);
  engine::Node& own = player.waitFor("dummy.detail.seat.2");
  const auto stepOf = [](const engine::Node& strip) {
    const auto& children = strip.children();
    return children[1]->position().x - children[0]->position().x;
  };
  // Twelve cards have 11 gaps, which share a span of 393, about 35.7 each.
  EXPECT_FLOAT_EQ(stepOf(*own.find("detail.melds")), 393.0f / 11);
  EXPECT_FLOAT_EQ(stepOf(*own.find("detail.hand")), 49);
  // Seven flowers squeeze 6 gaps into 350, about 58.3 each; the rival's six need 5 gaps of 70,
  // exactly 350, and keep the full step.
  EXPECT_FLOAT_EQ(stepOf(*own.find("detail.flowers")), 350.0f / 6);
  EXPECT_FLOAT_EQ(stepOf(*player.waitFor("dummy.detail.seat.0").find("detail.flowers")), 70);
}

}  // namespace
}  // namespace dummy
