/*
 * Plays rounds at a hundred table, where players stake on four regions against a banker, and
 * checks the payouts, the limits, who hears which bets, the bank's queue and the pot. Tests move
 * between rounds with waitForBetting and waitForGameOver, which step the virtual clock until the
 * table's state changes. A stake leaves the balance when the bet is accepted; the result is
 * booked, and the stake given back, by the time the game is over. The house banks until a player
 * from the queue takes over.
 */
#include "sandbox/game/hundred/HundredTable.h"

#include <gmock/gmock.h>

#include "Client.h"
#include "protocol/messages/Banker.h"
#include "support/cards/Cards.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::hundred;
using State = HundredTable::State;
using support::cardBytes;

class HundredTableTest : public testing::Test {
 protected:
  explicit HundredTableTest(int gameId = 1300) : gameId(gameId), tid(enterRich(ann, gameId)) {}

  // Fills both currencies before joining, so it serves chip and gold tables alike. It is static
  // because it runs while the fixture is still being built.
  static int enterRich(Client& client, int gameId) {
    client.account.gold = client.account.money = 1'000'000;
    return client.join(gameId);
  }

  HundredTable& table() { return dynamic_cast<HundredTable&>(*sandbox.tables.find(tid)); }
  void waitUntil(const std::function<bool()>& condition) {
    for (int step = 0; step < 5000 && !condition(); ++step) sandbox.advance(sandbox.timers.now() + 0.1s);
    ASSERT_TRUE(condition());
  }
  // The next round's betting, from its first moment.
  void waitForBetting() {
    // If betting is already on, this lets that round end first, so the caller gets a betting time
    // from its start.
    waitUntil([&] { return table().state() == State::waiting; });
    waitUntil([&] { return table().state() == State::betting; });
  }
  void waitForGameOver() {
    // Returns at once if the table is already waiting, so it belongs after a wait for betting.
    waitUntil([&] { return table().state() == State::waiting; });
  }
  // Logs in to ann's table by its tid, whereas Client::join is given only a game id.
  Client& join(Client& other) {
    other.send(LoginRoom{other.uid, gameId, tid, "{}"});
    return other;
  }
  int freeSeat() {
    for (int seat = 1; seat <= 7; ++seat) {
      if (!table().playerAt(seat)) return seat;
    }
    return kNoSeat;
  }
  // Returns a reference, so tests can set the balance through it; the game id decides between
  // chips and gold.
  std::int64_t& balanceOf(Client& client) { return client.account.balanceFor(gameId); }

  // Declared in the order they are needed: ann is built on the sandbox, and tid comes from her
  // joining gameId.
  Sandbox sandbox{testOptions()};
  const int gameId;
  Client ann{sandbox, "ann", HUNDRED_SOCKET_PROTOCOL()};
  const int tid;
};

TEST_F(HundredTableTest, EveryStakeWinsItsRegionsOddsOrLosesTheBankersAndTheHeapsAreJudgedHonestly) {
  const LoginReply login = ann.last<LoginReply>();
  ASSERT_EQ(login.ret, 0);
  EXPECT_EQ(login.seatId, kNoSeat);  // a player enters standing
  EXPECT_EQ(login.dealerUid, HundredTable::kHouse);
  EXPECT_EQ(std::ranges::count(login.sitPlayers, 0, &hundred::Player::uid), 1);
  balanceOf(ann) = 1'000'000;

  std::set<int> types;
  for (int round = 0; round < 40; ++round) {
    waitForBetting();
    ann.forget();
    const std::int64_t before = balanceOf(ann);
    // The pair of regions moves on with each round: round 2 stakes on 3 and 4, round 3 on 4 and 1.
    ann.send(Bet{ann.uid, round % 4 + 1, 100});
    ann.send(Bet{ann.uid, (round + 1) % 4 + 1, 1'000});
    ASSERT_EQ(ann.last<BetReply>().ret, 0);
    EXPECT_EQ(ann.last<BetReply>().money, before - 1'100);
    waitForGameOver();
    const GameOver over = ann.last<GameOver>();
    ASSERT_EQ(over.dealCardInfo.size(), 5u);
    ASSERT_EQ(over.isNoSeatPlayer, 1);
    const Outcome& own = over.own.value();
    const rules::HundredHand banker = rules::judgeHundred(over.dealCardInfo[0].cards);
    std::int64_t net = 0;
    for (int heap = 0; heap < 5; ++heap) {
      const Heap& shown = over.dealCardInfo[heap];
      const rules::HundredHand hand = rules::judgeHundred(shown.cards);
      ASSERT_EQ(shown.regionId, heap);
      ASSERT_EQ(shown.cardType, static_cast<int>(hand.type));
      ASSERT_EQ(shown.point, hand.points);
      ASSERT_EQ(shown.odds, hand.odds);
      types.insert(shown.cardType);
      // Heap 0 is the banker's and takes no stake, so the result of region n is found at
      // deltaRegion[n - 1].
      if (heap == 0) continue;
      ASSERT_EQ(shown.isWin == 1, rules::beatsBanker(hand, banker));
      const std::int64_t stake = heap == round % 4 + 1 ? 100 : heap == (round + 1) % 4 + 1 ? 1'000 : 0;
      // A win pays by the odds of the region's own hand, a loss costs by those of the banker's.
      // With 1'000 staked, a winning hand at odds 3 brings 3'000, while losing to a banker's hand
      // at odds 5 costs 5'000.
      const std::int64_t expected = stake == 0 ? 0 : shown.isWin ? stake * hand.odds : -stake * banker.odds;
      ASSERT_EQ(own.deltaRegion[heap - 1], expected) << "heap " << heap;
      net += expected;
    }
    ASSERT_EQ(own.deltaMoney, net);
    // Counted from the balance before the bets, because the 1'100 taken for them comes back with
    // the result; a share of the pot is added on top.
    ASSERT_EQ(own.money, before + net + (over.isPotPrize ? over.myPotPrize : 0));
    ASSERT_EQ(balanceOf(ann), own.money);
  }
  EXPECT_GE(types.size(), 3u);
  EXPECT_EQ(table().pot() > 0, true);
}

TEST_F(HundredTableTest, BetsStayWithinTheChipsTheOwnLimitAndTheBalance) {
  // Set before the round starts, as Start announces the limit derived from it.
  balanceOf(ann) = 5'000;
  waitForBetting();
  EXPECT_EQ(ann.last<Start>().selfLimit, 1'000);  // a fifth: a loss may cost five times the stake
  EXPECT_EQ(ann.last<Start>().totalLimit, -1);    // the house covers any table
  const auto answerTo = [&](int region, std::int64_t amount) {
    ann.send(Bet{ann.uid, region, amount});
    return ann.last<BetReply>().ret;
  };
  EXPECT_EQ(answerTo(1, 50), HundredTable::kNoSuchBet);  // not one of the room's chips
  EXPECT_EQ(answerTo(5, 100), HundredTable::kNoSuchBet);
  EXPECT_EQ(answerTo(0, 100), HundredTable::kNoSuchBet);
  EXPECT_EQ(answerTo(2, 10'000), HundredTable::kOverLimit);
  EXPECT_EQ(answerTo(2, 1'000), 0);
  // The full limit is already staked: 1'010 could cost 5'050, more than the 5'000 she began with.
  EXPECT_EQ(answerTo(3, 10), HundredTable::kOverLimit);
  EXPECT_EQ(balanceOf(ann), 4'000);
  waitForGameOver();
  EXPECT_EQ(answerTo(2, 10), HundredTable::kNotNow);
}

TEST_F(HundredTableTest, ABetGoesBackToItsBettorAloneAndTheOthersHearItSeatedOrAsTheCrowdsSum) {
  Client& bob = join(*new Client{sandbox, "bob", HUNDRED_SOCKET_PROTOCOL()});
  std::unique_ptr<Client> owner(&bob);
  balanceOf(ann) = balanceOf(bob) = 1'000'000;
  const int seat = freeSeat();
  ann.send(SitDown{ann.uid, seat});
  ASSERT_EQ(ann.last<SitReply>().ret, 0);
  waitForBetting();
  ann.forget();
  bob.forget();
  ann.send(Bet{ann.uid, 1, 100});
  bob.send(Bet{bob.uid, 2, 1'000});
  bob.send(Bet{bob.uid, 2, 1'000});
  sandbox.advance(sandbox.timers.now() + 0.6s);

  EXPECT_EQ(ann.all<BetReply>().size(), 1u);
  // Bets of other seated players may arrive here, but not ann's own.
  EXPECT_TRUE(std::ranges::none_of(ann.all<SeatedBet>(), [&](const SeatedBet& bet) { return bet.uid == ann.uid; }));
  const auto seatedBets = bob.all<SeatedBet>();
  EXPECT_EQ(std::ranges::count(seatedBets, ann.uid, &SeatedBet::uid), 1);
  EXPECT_EQ(bob.all<BetReply>().size(), 2u);
  // The crowd's sums: ann hears bob's two bets at once; bob never hears his own.
  std::int64_t heardByAnn = 0, heardByBob = 0;
  for (const auto& bet : ann.all<hundred::CrowdBet>()) heardByAnn += bet.regionId == 2 ? bet.betAmount : 0;
  for (const auto& bet : bob.all<hundred::CrowdBet>()) heardByBob += bet.regionId == 2 ? bet.betAmount : 0;
  // Bots may add to the crowd on region 2 as well. Both clients hear those sums, so the difference
  // leaves bob's two bets of 1'000.
  EXPECT_EQ(heardByAnn - heardByBob, 2'000);
  EXPECT_EQ(table().stakesOf(bob.uid)[1], 2'000);

  // The game over tells the seated ann her result among the seated, and bob his own apart.
  waitForGameOver();
  const GameOver toAnn = ann.last<GameOver>(), toBob = bob.last<GameOver>();
  EXPECT_EQ(toAnn.isNoSeatPlayer, 0);
  EXPECT_EQ(std::ranges::count(toAnn.users, ann.uid, &Outcome::uid), 1);
  EXPECT_EQ(toBob.isNoSeatPlayer, 1);
  EXPECT_EQ(toBob.own->uid, bob.uid);
  EXPECT_EQ(std::ranges::count(toBob.users, bob.uid, &Outcome::uid), 0);
  bob.send(GetPlayerList{bob.uid});
  const auto standing = bob.last<PlayerList>().playerList;
  EXPECT_THAT(standing, testing::Contains(bob.uid));
  EXPECT_THAT(standing, testing::Not(testing::Contains(ann.uid)));
}

TEST_F(HundredTableTest, TheBankPassesThroughItsQueueAndBackToTheHouse) {
  const std::int64_t deallimit = table().level().deallimit;
  balanceOf(ann) = deallimit - 1;
  ann.send(banker::Grab{ann.uid, banker::Grab::kJoin});
  EXPECT_EQ(ann.last<banker::GrabReply>().ret, HundredTable::kTooPoor);
  balanceOf(ann) = deallimit * 10;
  ann.send(banker::Grab{ann.uid, banker::Grab::kJoin});
  EXPECT_EQ(ann.last<banker::GrabReply>().ret, 0);
  ann.send(banker::GetQueue{ann.uid});
  // The present banker leads the list, here the house with uid 0, and those waiting follow.
  EXPECT_THAT(ann.last<banker::Queue>().users, testing::ElementsAre(testing::Field(&banker::Candidate::uid, 0),
                                                                    testing::Field(&banker::Candidate::uid, ann.uid)));
  // Five wait at most.
  std::vector<std::unique_ptr<Client>> others;
  // Ann is waiting already, so the last of these clients finds the queue full.
  for (int other = 0; other < HundredTable::kQueueSize; ++other) {
    auto& client = *others.emplace_back(
        std::make_unique<Client>(sandbox, base::fill("guest%d", other), HUNDRED_SOCKET_PROTOCOL()));
    join(client);
    balanceOf(client) = deallimit * 2;
    client.send(banker::Grab{client.uid, banker::Grab::kJoin});
  }
  EXPECT_EQ(others.back()->last<banker::GrabReply>().ret, banker::GrabReply::kQueueFull);
  // With the first one gone, others[1] comes next after ann, and then others[2].
  others.front()->send(banker::Grab{others.front()->uid, banker::Grab::kLeave});
  EXPECT_EQ(others.front()->last<banker::GrabReply>().ret, banker::GrabReply::kLeft);

  // At the next start ann banks: everyone hears the change and her in the banker's seat, and she may not bet.
  ann.forget();
  others[1]->forget();
  waitForBetting();
  EXPECT_EQ(table().bankerUid(), ann.uid);
  for (Client* hearer : {&ann, others[1].get()}) {
    EXPECT_EQ(hearer->last<banker::Changed>().uid, ann.uid);
    EXPECT_EQ(hearer->last<SatDown>().uid, ann.uid);
    EXPECT_EQ(hearer->last<SatDown>().seatId, HundredTable::kBankerSeat);
  }
  // The banker gets -1 in place of a bettor's limit. The table's total is held to a fifth of her
  // balance, as she may have to pay five times the stakes.
  EXPECT_EQ(ann.last<Start>().selfLimit, -1);
  EXPECT_EQ(ann.last<Start>().totalLimit, balanceOf(ann) / 5);
  EXPECT_EQ(others[1]->last<Start>().totalLimit, balanceOf(ann) / 5);
  ann.send(Bet{ann.uid, 1, 100});
  EXPECT_EQ(ann.last<BetReply>().ret, HundredTable::kNotNow);
  ann.send(banker::GetQueue{ann.uid});
  EXPECT_EQ(ann.last<banker::Queue>().users.front().uid, ann.uid);

  // A bettor's win is the banker's loss.
  others[1]->send(Bet{others[1]->uid, 3, 100});
  const std::int64_t bankerBefore = balanceOf(ann);
  waitForGameOver();
  const GameOver over = ann.last<GameOver>();
  std::int64_t playersWon = 0;
  for (const Heap& heap : over.dealCardInfo) playersWon += heap.regionDeltaMoney;
  // regionDeltaMoney is counted from the players' side: if they win 300 in all, ann's balance must
  // fall by 300.
  EXPECT_EQ(balanceOf(ann) - bankerBefore, -playersWon);
  EXPECT_EQ(std::ranges::find(over.users, ann.uid, &Outcome::uid)->deltaMoney, balanceOf(ann) - bankerBefore);

  // Quitting in a round counts at its end; the next in the queue takes the bank and ann stands up.
  waitForBetting();
  ann.send(banker::Quit{ann.uid});
  EXPECT_EQ(ann.last<banker::QuitReply>().ret, HundredTable::kQuitAfterTheRound);
  // others[2] is still in the queue, and quitting is for the banker; a waiting player leaves with
  // Grab::kLeave.
  others[2]->send(banker::Quit{others[2]->uid});
  EXPECT_EQ(others[2]->last<banker::QuitReply>().ret, HundredTable::kQuitRefused);
  ann.forget();
  // This sees the present round out first, so the checks below look at the round after ann's last.
  waitForBetting();
  EXPECT_EQ(ann.last<SelfStood>().ret, 0);
  EXPECT_EQ(others[2]->last<StoodUp>().uid, ann.uid);
  EXPECT_EQ(others[2]->last<StoodUp>().seatId, HundredTable::kBankerSeat);
  EXPECT_EQ(table().bankerUid(), others[1]->uid);
  EXPECT_FALSE(table().player(ann.uid)->isSeated());

  // A banker who leaves hands the bank back to the house.
  others[1]->send(ExitRoom{others[1]->uid});
  // others[2] is still waiting, so the bank goes there; it falls to the house further down, when
  // the queue has emptied too.
  waitForBetting();
  EXPECT_EQ(table().bankerUid(), others[2]->uid);
  for (auto& client : others) client->send(ExitRoom{client->uid});
  ann.forget();
  waitForBetting();
  EXPECT_EQ(table().bankerUid(), HundredTable::kHouse);
  EXPECT_EQ(ann.last<banker::Changed>().uid, HundredTable::kHouse);
  EXPECT_EQ(ann.last<SatDown>().uid, HundredTable::kHouse);
}

TEST_F(HundredTableTest, AWinningRegionOfThreeThreesSharesThePotAmongItsBettors) {
  balanceOf(ann) = 1'000'000;
  waitForBetting();
  table().setPot(100'000);
  // Three cards for each heap in turn, the banker's first, so region 1 gets the three threes.
  table().stackNextDeal(cardBytes("2d 4c 9h 3d 3c 3h 5d 6c 8h 7s 9c Jd Ks 2h 4s"));
  ann.send(Bet{ann.uid, 1, 1'000});
  const std::int64_t afterStake = balanceOf(ann);
  waitForGameOver();
  const GameOver over = ann.last<GameOver>();
  ASSERT_EQ(over.isPotPrize, 1);
  EXPECT_EQ(over.dealCardInfo[1].cardType, static_cast<int>(rules::HundredType::sanGong3));
  // The bots may have staked on the region too: ann's share of the 30% goes by her stake.
  const std::int64_t prize = 30'000 * 1'000 / over.dealCardInfo[1].betAmount;
  // If 1'500 lay on the region, ann's 1'000 would earn 30'000 * 1'000 / 1'500 = 20'000. The
  // tolerance of 1 allows for rounding.
  EXPECT_NEAR(over.myPotPrize, prize, 1);
  EXPECT_EQ(over.own->deltaMoney, 5'000);
  // The balance after the bet regains the stake itself and adds five times the stake for the hand,
  // then the prize.
  EXPECT_EQ(balanceOf(ann), afterStake + 1'000 + 5'000 + over.myPotPrize);
  ann.send(GetPotInfo{ann.uid});
  EXPECT_EQ(ann.last<PotInfo>().lastBestWinUid, over.maxWinner);
  EXPECT_EQ(ann.last<PotInfo>().lastBestWinPrize, over.maxWinnerPrize);
  EXPECT_EQ(ann.last<PotInfo>().potPrize, table().pot());
  EXPECT_EQ(over.totalPot, table().pot());
}

// Runs the same fixture at a gold table, where balanceOf reads and sets the gold.
class GoldHundredTableTest : public HundredTableTest {
 protected:
  GoldHundredTableTest() : HundredTableTest(11300) {}
};

TEST_F(GoldHundredTableTest, AGoldTableMovesGoldInHundredthsAndLeavesChipsAlone) {
  const std::int64_t chips = ann.account.money;
  waitForBetting();
  ann.send(Bet{ann.uid, 2, 100});  // one gold
  EXPECT_EQ(ann.last<BetReply>().ret, 0);
  ann.send(Bet{ann.uid, 2, 10});
  // The chip table refused 10 only for the limit; here it is not among the room's chips at all.
  EXPECT_EQ(ann.last<BetReply>().ret, HundredTable::kNoSuchBet);
  waitForGameOver();
  EXPECT_EQ(ann.account.gold, ann.last<GameOver>().own->money);
  EXPECT_EQ(ann.account.money, chips);
}

}  // namespace
}  // namespace sandbox
