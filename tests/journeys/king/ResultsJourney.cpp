#include <array>
#include <limits>
#include <set>

#include "KingJourney.h"
#include "engine/Sprite.h"
#include "room/seats/SeatView.h"
#include "room/views/PokerCard.h"
#include "rules/KingHand.h"

namespace support {
namespace {

using testing::UnorderedElementsAreArray;

class KingResults : public KingJourney {
 protected:
  const Result& lastResult() { return table().lastResult().value(); }

  // The uid of the seat nearest to the node.
  int seatNearest(const engine::Node& node) {
    const engine::Vec2 at = node.worldBox().center();
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (const room::SeatView* seat : player.all<room::SeatView>()) {
      const engine::Vec2 away = seat->pointAt() - at;
      const float distance = away.x * away.x + away.y * away.y;
      if (seat->uid() != 0 && distance < best) std::tie(nearest, best) = std::pair{seat->uid(), distance};
    }
    return nearest;
  }

  struct PkEnd {
    int type = 0;
    std::string_view badge;
    std::array<std::int64_t, 3> changes{};  // of the asker, of another player and of the own player
    std::array<std::string_view, 3> amounts;
  };

  // Another player asks for the PK while the own player waits for the turn to come back.
  void expectPkMarksOnlyAtTheAsker(const PkEnd& end) {
    king.waitForTurn();
    std::vector<int> others;
    for (const sandbox::Player* seated : table().seated()) {
      if (seated->uid() != king.uid()) others.push_back(seated->uid());
    }
    ASSERT_GE(others.size(), 2U);
    const int asker = others[0];
    hear(protocol::king::Turn{asker, 15, protocol::king::kChoiceTurn, 0});
    Result result{.type = end.type};
    for (int index = 0; const int uid : {asker, others[1], king.uid()}) {
      const std::int64_t change = end.changes[index++];
      result.users.push_back({.uid = uid,
                              .money = 20'000,
                              .gamemoney = std::max<std::int64_t>(change, 0),
                              .changemoney = change,
                              .cards = {0x01 + index}});
    }
    hear(result);
    const auto tips = player.all("king.pkTip");
    ASSERT_EQ(tips.size(), 1U);
    EXPECT_EQ(seatNearest(*tips.front()), asker);
    player.waitFor(end.badge, 2s);
    const auto badges = player.all(end.badge);
    ASSERT_EQ(badges.size(), 1U);
    EXPECT_EQ(seatNearest(*badges.front()), asker);
    player.waitUntil([&] { return player.seesText(end.amounts.front()); }, 3s);
    for (const std::string_view amount : end.amounts) EXPECT_TRUE(player.seesText(amount)) << amount;
  }
};

TEST_F(KingResults, ADealtFlushWinsAtOnceWithItsBannerAndTheOwnWin) {
  const std::vector<int> flush{0x23, 0x27, 0x29, 0x2B, 0x2D};
  king.stackDeal(flush);
  king.waitFor(Phase::result);
  EXPECT_EQ(lastResult().type, Result::kSpecialHand);
  player.wait(1.2s);
  EXPECT_TRUE(player.sees("king.special.3"));
  EXPECT_FALSE(player.sees("king.points"));
  std::vector<int> shown;
  for (auto* card : player.all<room::PokerCard>()) {
    if (card->name() == "poker" && card->y() < 120) shown.push_back(card->getCard());
  }
  EXPECT_THAT(shown, UnorderedElementsAreArray(flush));
  EXPECT_FALSE(player.sees("room.result"));
  player.wait(4s);
  EXPECT_TRUE(player.sees("room.result"));
  king.expectBalancesAsOnServer();
}

// Rounds are played, calling and asking for a PK whenever the server allows it now and then, until every kind of end
// has come; each shows its own marks.
TEST_F(KingResults, EveryEndShowsItsMarks) {
  std::set<int> seen;
  base::Random random(11);
  const std::set<int> wanted{Result::kPkWon, Result::kPkLost, Result::kCallWin};
  for (int rounds = 0; !std::ranges::includes(seen, wanted) && rounds < 40 && !HasFailure(); ++rounds) {
    king.waitFor(Phase::turn);
    for (;;) {
      player.waitUntil([&] { return king.isOnTurn() || table().phase() == Phase::result; }, 300s);
      if (table().phase() == Phase::result) break;
      player.wait(0.2s);
      if (table().phase() == Phase::result) break;
      if (round().mayCall() && random.chance(0.7)) {
        EXPECT_TRUE(player.sees("king.call"));
        king.call();
      } else if (round().mayPk() && random.chance(0.3)) {
        king.pk();
      } else {
        king.drawAndDiscard();
      }
    }
    const auto resultAt = server.timers.now();
    const Result result = lastResult();
    seen.insert(result.type);
    const auto winner = std::ranges::find_if(result.users, [](const auto& user) { return user.changemoney > 0; });
    if (winner == result.users.end()) continue;
    const std::string_view badge = result.type == Result::kPkWon     ? "king.pkTip"
                                   : result.type == Result::kPkLost  ? "king.pkTip"
                                   : result.type == Result::kKnock   ? "king.knock"
                                   : result.type == Result::kCallWin ? "king.callWin"
                                                                     : "king.special";
    player.waitFor(badge, 1.3s);
    if (result.type == Result::kCallWin) {
      EXPECT_TRUE(player.sees("king.callLose"));
    }
    if (result.type == Result::kPkLost) player.waitFor("king.pkLose", 2s);
    player.waitUntil([&] { return table().phase() != Phase::result || server.timers.now() > resultAt + 3.3s; });
    king.expectBalancesAsOnServer();
  }
  EXPECT_THAT(seen, testing::IsSupersetOf(wanted));
}

// The sandbox's bots ask for a PK long before the deck runs out, so the knock is told to the table here.
TEST_F(KingResults, AKnockShowsTheWinnersBadgeAndEveryHandWithItsPoints) {
  king.waitForTurn();
  int other = 0;
  for (const sandbox::Player* seated : table().seated()) other = seated->uid() != king.uid() ? seated->uid() : other;
  const std::vector<int> othersHand{0x0A, 0x1B, 0x2C};
  hear(Result{.type = Result::kKnock,
              .users = {{.uid = king.uid(),
                         .money = 2'000'050'000,
                         .gamemoney = 2'000'000'000,
                         .changemoney = 2'000'000'000,
                         .cards = {0x01}},
                        {.uid = other, .money = 900, .changemoney = -100, .cards = othersHand}}});
  player.wait(1.1s);
  EXPECT_TRUE(player.sees("king.knock"));
  std::vector<int> shown;
  for (auto* card : player.all<room::PokerCard>()) {
    if (card->name() == "poker") shown.push_back(card->getCard());
  }
  EXPECT_THAT(shown, UnorderedElementsAreArray(othersHand));
  EXPECT_EQ(player.reads(king.seatPart(other, "points")), "30");
  // The word plays its frames once it has settled, and keeps the last.
  const auto wordShows = [&](std::string_view frame) {
    return dynamic_cast<engine::Sprite&>(player.waitFor("king.knock.word")).picture().name() == frame;
  };
  player.waitUntil([&] { return wordShows("#king_knock_3.png"); }, 0.6s);
  player.waitUntil([&] { return wordShows("#king_knock_5.png"); }, 0.2s);
  player.wait(0.55s);
  EXPECT_EQ(player.reads(king.seatPart(other, "amount")), "900");
  player.waitUntil([&] { return player.seesText("+2b"); }, 1.5s);
  player.wait(3s);
  EXPECT_TRUE(player.sees("room.result"));
  // The seat rises by the short amount; the own overlay reads the win in full.
  EXPECT_EQ(player.reads("room.result.amount"), "+2000000000");
}

// A PK is asked for by the player on turn. Another seat may still end the round ahead, or behind, by its calls: its
// amount rises as it is, while the PK's tip and badge come only at the seat of the one who asked.
TEST_F(KingResults, AWonPkShowsItsTipAndBadgeOnlyAtTheAsker) {
  expectPkMarksOnlyAtTheAsker({Result::kPkWon, "king.pkWin", {1000, 500, -1500}, {"+1000", "+500", "-1500"}});
}

TEST_F(KingResults, ALostPkShowsItsTipAndBadgeOnlyAtTheAsker) {
  expectPkMarksOnlyAtTheAsker({Result::kPkLost, "king.pkLose", {-1000, -200, 1200}, {"-1000", "-200", "+1200"}});
}

}  // namespace
}  // namespace support
