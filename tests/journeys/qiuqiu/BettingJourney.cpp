#include "QiuQiuJourney.h"
#include "protocol/messages/QiuQiu.h"

namespace qiuqiu {
namespace {

namespace messages = protocol::qiuqiu;
using engine::Vec2;

// The player alone at a table, where nothing happens but what the server is made to say.
class QiuQiuBetting : public QiuQiuJourney {
 protected:
  static constexpr std::int64_t kStack = 100'000;

  void joinAlone(int gameId) {
    me.join(gameId);
    for (sandbox::Player* bot : table().seated()) {
      if (bot->uid() != own()) table().leave(bot->uid());
    }
    // The hand that may have begun ends, and the table clears a while after it.
    player.waitUntil([&] { return table().hand() == nullptr; }, 30s);
    player.wait(4.5s);
    // A hand of the player alone clears what is left on the felt.
    says(messages::GameStart{.dealer = me.seat(), .users = {{.uid = own(), .seatId = me.seat(), .curry = kStack}}});
    player.wait(1s);
  }

  int own() { return account().uid; }
  std::int64_t stake() { return table().level().stake; }
  void says(protocol::MessageRef message) { server.game.send(own(), message); }

  // The own call of the round, as the server's reply tells it.
  void bet(std::int64_t amount) {
    says(ActionReply{
        .ptype = kCall, .betMoney = amount, .money = qv().player.getMoney(), .curry = kStack, .betAll = amount});
    player.wait(1s);
  }

  // The chips of each pile on the felt.
  std::vector<std::size_t> piles() {
    std::vector<std::size_t> chips;
    for (const auto& pile : player.waitFor(me.part(".chips")).children()) chips.push_back(pile->children().size());
    return chips;
  }

  // Where the chips of a sweep have landed, each hidden where it arrived.
  std::vector<Vec2> landings() {
    std::vector<Vec2> points;
    for (const auto& pile : player.waitFor(me.part(".chips")).children()) {
      for (const auto& chip : pile->children()) {
        if (!chip->isVisible()) points.push_back(chip->worldBox().center());
      }
    }
    return points;
  }

  void expectLandingsAt(Vec2 point) {
    const auto points = landings();
    ASSERT_FALSE(points.empty());
    for (const Vec2 landed : points) {
      EXPECT_NEAR(landed.x, point.x, 0.5);
      EXPECT_NEAR(landed.y, point.y, 0.5);
    }
  }
};

struct Sweeps {
  int gameId;
  Vec2 besideFirstPot, besideSecondPot;  // on a 1280 × 720 screen
};

class BetsSwept : public QiuQiuBetting, public testing::WithParamInterface<Sweeps> {};

// The antes and each round's bets land 44 px left of the pot filled last and 9 px above it.
TEST_P(BetsSwept, BesideThePotFilledLast) {
  joinAlone(GetParam().gameId);
  says(
      messages::GameStart{.dealer = me.seat(), .users = {{.uid = own(), .seatId = me.seat(), .betNum = 24 * stake()}}});
  player.wait(1.5s);
  expectLandingsAt(GetParam().besideFirstPot);
  player.wait(1s);

  bet(24 * stake());
  says(RoundEnd{.pots = {48 * stake(), 10 * stake()}});
  player.wait(1s);
  expectLandingsAt(GetParam().besideFirstPot);
  player.wait(1s);

  bet(24 * stake());
  says(RoundEnd{.pots = {48 * stake(), 10 * stake(), 24 * stake()}});
  player.wait(1s);
  expectLandingsAt(GetParam().besideSecondPot);
}

INSTANTIATE_TEST_SUITE_P(QiuQiuAndSangong, BetsSwept,
                         testing::Values(Sweeps{QiuQiuSeat::kQiuQiu, {596, 457}, {726, 457}},
                                         Sweeps{QiuQiuSeat::kSangong, {596, 461}, {466, 461}}));

class EitherTable : public QiuQiuBetting, public testing::WithParamInterface<Sweeps> {
 protected:
  // The one pile on the felt: its chips, and where it stands.
  std::pair<std::size_t, Vec2> pile() {
    const auto& piles = player.waitFor(me.part(".chips")).children();
    if (piles.size() != 1) {
      ADD_FAILURE() << piles.size() << " piles";
      return {};
    }
    return {piles.front()->children().size(), piles.front()->toWorld({})};
  }
};

// A bet shows the round's whole bet in powers of ten, at most four of a value and six in all, and so does a pot,
// restored or paid out, 44 px left of it (the sweep's landing, 9 px lower).
TEST_P(EitherTable, ABetShowsTheWholeRoundAndAPotLiesAndLeavesAsABetDoes) {
  joinAlone(GetParam().gameId);
  const Vec2 besidePot = GetParam().besideFirstPot - Vec2{0, 9};
  bet(20 * stake());
  says(ActionReply{.ptype = kRaise, .betMoney = 2 * stake(), .curry = kStack, .betAll = 22 * stake()});
  player.wait(1s);
  EXPECT_EQ(pile().first, 4u) << "22 small bets: two tens and two ones";
  says(RoundEnd{.pots = {22 * stake()}});
  player.wait(2s);

  says(PotsPaid{{{.money = 1'000 * stake(), .users = {{.uid = own(), .money = kStack}}}}});
  player.wait(1.55s);
  const auto [paid, paidFrom] = pile();
  EXPECT_EQ(paid, 1u) << "a thousand small bets are one chip";
  EXPECT_NEAR(paidFrom.x, besidePot.x, 0.5);
  EXPECT_NEAR(paidFrom.y, besidePot.y, 0.5);
  player.wait(1s);

  says(messages::LoginReply{.seatId = me.seat(), .smallbet = stake(), .pots = {{.id = 0, .money = 1'234 * stake()}}});
  player.wait(0.5s);
  const auto [restored, restoredAt] = pile();
  EXPECT_EQ(restored, 6u) << "1,234 small bets: one thousand, two hundreds, three tens, and no more";
  EXPECT_NEAR(restoredAt.x, besidePot.x, 0.5);
  EXPECT_NEAR(restoredAt.y, besidePot.y, 0.5);
}

// The table stands the player up whatever the reply's code; a refusal tells no balance.
TEST_P(EitherTable, ARefusedStandUpStandsThePlayerUpAllTheSame) {
  joinAlone(GetParam().gameId);
  const std::int64_t chips = qv().player.getMoney();
  says(protocol::SelfStood{.ret = 1});
  player.waitFor("room.changeTable");
  EXPECT_FALSE(player.sees("room.standUp"));
  EXPECT_THROW(me.viewOf(own()), std::runtime_error) << "no seat shows the player";
  EXPECT_EQ(qv().player.getMoney(), chips);
}

INSTANTIATE_TEST_SUITE_P(QiuQiuAndSangong, EitherTable,
                         testing::Values(Sweeps{QiuQiuSeat::kQiuQiu, {596, 457}, {726, 457}},
                                         Sweeps{QiuQiuSeat::kSangong, {596, 461}, {466, 461}}));

TEST_F(QiuQiuBetting, AtAGoldTableABetOrAPotShowsOneToFiveCoinsByItsSize) {
  joinAlone(QiuQiuSeat::kGoldQiuQiu);
  bet(24 * stake());
  EXPECT_THAT(piles(), ElementsAre(5u));
  says(RoundEnd{.pots = {3 * stake()}});
  player.wait(2s);
  EXPECT_THAT(piles(), ElementsAre(2u));
}

// The stack is gold there, but both replies tell the account's chips.
TEST_F(QiuQiuBetting, AtAGoldTableTheRepliesToTheOwnMoveAndStandUpSetTheChips) {
  joinAlone(QiuQiuSeat::kGoldQiuQiu);
  says(ActionReply{.ptype = kCall, .betMoney = stake(), .money = 55'555, .curry = 9'000, .betAll = stake()});
  player.wait(0.2s);
  EXPECT_EQ(qv().player.getMoney(), 55'555);
  const std::int64_t gold = qv().player.getGold();
  EXPECT_EQ(gold, 9'000);

  account().money = 66'666;
  player.tap("room.standUp");
  if (player.sees("popup.ok")) player.tap("popup.ok");
  player.waitFor("room.changeTable");
  EXPECT_EQ(qv().player.getMoney(), 66'666);
  EXPECT_EQ(qv().player.getGold(), gold);
}

// A call of the whole stack is a call, after which the player may still raise; only a greater one is all in. The call
// reads in full below 10000.
TEST_F(QiuQiuBetting, OnlyACallBeyondTheStackIsAllIn) {
  joinAlone(QiuQiuSeat::kQiuQiu);
  says(ActionReply{.ptype = kCheck, .money = qv().player.getMoney(), .curry = 5'000});
  struct Case {
    std::int64_t call;
    std::string caption;
    bool raises;
  };
  for (const auto& [call, caption, raises] :
       {Case{5'000, "c5000", true}, Case{5'001, "a", false}, Case{4'999, "c4999", true}}) {
    says(Turn{.uid = own(), .seatId = me.seat(), .time = 15, .call = call, .raiseMin = 200, .raiseMax = 20'000});
    player.wait(0.5s);
    EXPECT_EQ(player.reads("qiuqiu.call"), caption) << call;
    EXPECT_EQ(player.canTap("qiuqiu.raise"), raises) << call;
  }
}

// A longer step shows its frame without a count, until the showdown takes it away.
TEST_F(QiuQiuBetting, TheLayoutStepCountsDownFromSevenAtMost) {
  joinAlone(QiuQiuSeat::kQiuQiu);
  says(messages::SwitchStart{.time = 8, .users = {{own(), messages::Arranger::kArranging}}});
  player.wait(0.5s);
  EXPECT_TRUE(player.sees("qiuqiu.count"));
  EXPECT_FALSE(player.sees("qiuqiu.seconds"));
  player.wait(9s);
  EXPECT_TRUE(player.sees("qiuqiu.count"));

  says(messages::SwitchStart{.time = 7, .users = {{own(), messages::Arranger::kArranging}}});
  player.wait(0.5s);
  EXPECT_EQ(player.reads("qiuqiu.seconds"), "7");
  player.wait(7s);
  EXPECT_FALSE(player.sees("qiuqiu.count"));
}

}  // namespace
}  // namespace qiuqiu
