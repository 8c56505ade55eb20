/*
 * Plays gaple tables in virtual time to check that chips are neither made nor lost, that illegal
 * moves are refused, and that a game is settled when its player idles or leaves. Ann plays only
 * where a test calls move() inside its wait; elsewhere her turns run out and are played for her.
 * Chips are compared as the seated accounts plus the pot, since stakes lie in the pot during a
 * game.
 */
#include "sandbox/game/gaple/GapleTable.h"

#include <gtest/gtest.h>

#include "GameTableTest.h"

namespace sandbox {
namespace {

using namespace protocol;
using Phase = GapleTable::Phase;

class GapleTableTest : public GameTableTest<GapleTable> {
 protected:
  GapleTableTest() : GameTableTest(700, GAPLE_SOCKET_PROTOCOL(), 500s) {}

  void move() {
    const auto move = table().round()->plainMove();
    // Passing is legal only without a playable tile, so the pass depends on plainMove finding
    // none.
    if (!move) return ann.send(gaple::Pass{ann.uid});
    ann.send(gaple::Play{ann.uid, move->tile.id(), static_cast<int>(move->end)});
  }
  std::int64_t chipsOf(const std::vector<Account*>& accounts) {
    std::int64_t total = table().pot();
    for (const Account* account : accounts) total += account->money;
    return total;
  }
};

TEST_F(GapleTableTest, GamesConserveChipsAndReachEveryEnding) {
  std::set<int> rates, endings;
  for (int game = 0; game < 300; ++game) {
    waitFor(Phase::dealing);
    const auto accounts = seatedAccounts();
    const std::int64_t chips = chipsOf(accounts);
    ann.forget();
    waitUntil([&] {
      if (table().isOnTurn(ann.uid)) move();
      return table().phase() == Phase::result;
    });
    ASSERT_EQ(table().pot(), 0);
    ASSERT_EQ(chipsOf(accounts), chips);
    const auto result = ann.last<gaple::Result>();
    // At rate 2 the last user listed must show 3 * 100 * 2 = 600.
    ASSERT_EQ(result.users.back().gamemoney, 3 * 100 * result.rate);
    rates.insert(result.rate);
    endings.insert(ann.last<gaple::ShowCards>().ret);
  }
  EXPECT_EQ(rates, (std::set{1, 2, 3, 4}));
  EXPECT_EQ(endings.size(), 2u);
}

TEST_F(GapleTableTest, RefusesIllegalMoves) {
  // Has to come before the deal. It fixes ann's hand, which then holds tiles 10 and 0 but not 66.
  table().stackNextDeal(ann.uid, rules::fullDominoSet());
  const auto answerTo = [&](int tile, int direction) {
    ann.send(gaple::Play{ann.uid, tile, direction});
    return ann.last<gaple::PlayReply>().ret;
  };
  waitFor(Phase::dealing);
  EXPECT_EQ(answerTo(10, gaple::kFirstTile), GapleTable::kNotOnTurn);
  waitFor(Phase::turn);
  EXPECT_EQ(answerTo(66, gaple::kFirstTile), GapleTable::kNotHeld);
  EXPECT_EQ(answerTo(99, gaple::kFirstTile), GapleTable::kNotHeld);
  // She holds this tile, but with nothing on the table yet there is no left end to play to.
  EXPECT_EQ(answerTo(10, gaple::kLeftEnd), GapleTable::kIllegal);
  ann.send(gaple::Pass{ann.uid});
  EXPECT_EQ(ann.last<gaple::PassReply>().ret, GapleTable::kIllegal);
  // The refusals before this have not cost her the turn.
  EXPECT_EQ(answerTo(0, gaple::kFirstTile), 0);
}

TEST_F(GapleTableTest, PlaysForSomeoneIdleAndStandsThemUpAfterTheGame) {
  waitFor(Phase::result);
  EXPECT_EQ(ann.last<AutoPlay>().isAuto, 1);
  waitFor(Phase::countdown);
  EXPECT_EQ(ann.last<SelfStood>().reason, stand_reason::kNotice);
  ann.forget();
  waitFor(Phase::dealing);
  EXPECT_TRUE(ann.last<gaple::Start>().cards.empty());
  EXPECT_EQ(ann.last<gaple::Start>().users.size(), 3u);
}

TEST_F(GapleTableTest, AGameIsSettledWheneverItsPlayerLeaves) {
  for (const Phase phase : {Phase::dealing, Phase::turn, Phase::betweenTurns, Phase::showing}) {
    ASSERT_EQ(ann.join(700), tid);
    waitFor(Phase::dealing);
    // Collected before she leaves, so her account still counts once her seat is empty.
    const auto accounts = seatedAccounts();
    const std::int64_t chips = chipsOf(accounts);
    waitUntil([&] { return phase == Phase::turn ? table().isOnTurn(ann.uid) : table().phase() == phase; });
    ann.send(ExitRoom{ann.uid});
    waitFor(Phase::idle);
    EXPECT_EQ(table().pot(), 0);
    EXPECT_EQ(chipsOf(accounts), chips);
  }
}

TEST_F(GapleTableTest, WhoLeavesDuringTheShowIsToldTheirFinalBalance) {
  waitUntil([&] {
    if (table().isOnTurn(ann.uid)) move();
    return table().phase() == Phase::showing && table().round()->rate() > 1;
  });
  ann.send(ExitRoom{ann.uid});
  waitFor(Phase::idle);
  // The account is read when the table is idle again, so the balance told on leaving must already
  // include the settlement.
  EXPECT_EQ(ann.last<ExitReply>().money, sandbox.accounts.at(ann.uid).money);
}

}  // namespace
}  // namespace sandbox
