/*
 * Tests the judging of four tiles or three cards on its own, then plays hands of both games at one
 * table type, for chips and for gold. Tests fix dealer, hands and bot moves through
 * arrangeNextHand before the deal, then step simulated time while ann checks or calls. Tile games
 * add an arranging stage after the betting, in which a player may send one layout. The last test
 * plays at random and checks that chips are conserved.
 */
#include "sandbox/game/qiuqiu/QiuQiuTable.h"

#include <gmock/gmock.h>

#include "Client.h"
#include "support/cards/Cards.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::betting;
using namespace protocol::qiuqiu;
using support::cardBytes;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(HandJudge, RanksTypesAboveValuesAndTheFirstPairAboveTheSecond) {
  // A tile's two digits are its pips, and a pair scores its sum modulo 10. {12, 34, 56, 60} gives
  // 3 + 7 = 10, so 0, and 11 + 6 = 17, so 7. The next hand, 4 and 3, beats it on the first pair,
  // and then loses to 6 and 0 in the same way.
  const std::vector<int> rising[] = {{12, 34, 56, 60}, {63, 50, 54, 40}, {11, 22, 33, 40}, {12, 60, 34, 56},
                                     {62, 10, 54, 0},  {11, 22, 33, 44}, {66, 65, 55, 64}, {10, 20, 30, 21}};
  for (std::size_t index = 1; index < std::size(rising); ++index) {
    EXPECT_LT(judgeTiles(rising[index - 1]), judgeTiles(rising[index])) << index;
  }
  const int types[] = {domino_type::kQiuQiu, domino_type::kFourDoubles, domino_type::kBig, domino_type::kSmall};
  for (std::size_t type = 0; type < std::size(types); ++type) EXPECT_EQ(judgeTiles(rising[4 + type]).type, types[type]);
  // Laid out otherwise the same tiles are no QiuQiu, and the table proposes the layout that is.
  EXPECT_EQ(judgeTiles(std::vector{62, 54, 10, 0}).type, domino_type::kNone);
  // As laid out the pairs score 7 and 1. Swapped, 54 with 0 and 62 with 10 both score 9.
  EXPECT_THAT(bestLayout(std::vector{62, 54, 10, 0}), ElementsAre(54, 0, 62, 10));
}

TEST(HandJudge, NamesTheTypesOfThreeCards) {
  // Points are the sum modulo 10 with pictures worth nothing, so 2, 7 and 9 give 18 and thus 8. An
  // ace may end a straight on either side, as in A 2 3 and Q K A, but K A 2 does not wrap round. J
  // Q K of mixed suits counts as pictures, not as a straight.
  const struct {
    const char* cards;
    int type, points;
  } cases[] = {{"9h 9d 9c", card_type::kTrips, 7},    {"Jh Qh Kh", card_type::kStraightFlush, 0},
               {"Jh Qd Kc", card_type::kPictures, 0}, {"Ah 2d 3c", card_type::kStraight, 6},
               {"Qh Kd Ac", card_type::kStraight, 1}, {"2h 7h 9h", card_type::kFlush, 8},
               {"Kh Ad 2c", card_type::kNone, 3},     {"2c 5d 9s", card_type::kNone, 6}};
  for (const auto& [cards, type, points] : cases) {
    EXPECT_EQ(judgeCards(cardBytes(cards)), (Judgement{type, points})) << cards;
  }
}

class QiuQiuTableTest : public testing::TestWithParam<int> {
 protected:
  // The gold is set before joining, so tid is assigned in the body and not in the initializer
  // list.
  QiuQiuTableTest() : ann(sandbox, "ann", commandsOf(GetParam())) {
    ann.account.gold = 100'000;
    tid = ann.join(GetParam());
  }

  static const CommandTable& commandsOf(int gameId) {
    return gameId % 10'000 == 800 ? QIUQIU_SOCKET_PROTOCOL() : SANGONG_SOCKET_PROTOCOL();
  }

  QiuQiuTable& table() { return dynamic_cast<QiuQiuTable&>(*sandbox.tables.find(tid)); }
  int ownSeat() { return table().player(ann.uid)->seat; }
  // There is no hand between deals, hence the null check. Without the kNoSeat check, a standing
  // ann would seem to be on turn whenever the actor is kNoSeat too.
  bool ownTurn() { return table().hand() && ownSeat() != kNoSeat && table().hand()->actor == ownSeat(); }
  bool arranging() { return table().hand() && table().hand()->round == QiuQiuTable::kArranging; }
  void step() { sandbox.advance(sandbox.timers.now() + 250ms); }
  void waitUntil(const std::function<bool()>& done) {
    // Up to 4,000 steps of 250 ms, or 1,000 simulated seconds.
    for (int steps = 0; !done(); ++steps, step()) ASSERT_LT(steps, 4'000);
  }
  // Checks, or calls when it must.
  void playAlong() {
    if (!ownTurn()) return;
    const Turn turn = ann.last<Turn>();
    ann.send(Action{ann.uid, turn.call > 0 ? kCall : kCheck, turn.call});
  }
  // The bots, clockwise from Ann's left.
  std::vector<Player*> bots() {
    // Ann is rotated to the front and then dropped, so she must be seated: otherwise the first bot
    // would be lost instead.
    auto players = table().seated();
    std::ranges::rotate(players, std::ranges::find(players, ann.uid, &Player::uid));
    return {players.begin() + 1, players.end()};
  }
  std::int64_t stake() { return table().level().stake; }

  Sandbox sandbox{testOptions()};
  Client ann;
  int tid = 0;
};

using QiuQiuTiles = QiuQiuTableTest;
using Sangong = QiuQiuTableTest;
using GoldTable = QiuQiuTableTest;

TEST_P(QiuQiuTiles, ALayoutIsKeptAsSentAndShownSo) {
  table().arrangeNextHand({.hands = {{ownSeat(), {12, 34, 56, 60}}}});
  waitUntil([&] { return !ann.all<DealCard>().empty(); });
  ASSERT_EQ(ann.all<DealCard>().size(), 1u);
  const DealCard deal = ann.last<DealCard>();
  EXPECT_EQ(std::vector({deal.card1, deal.card2, deal.card3}), std::vector({12, 34, 56}));
  EXPECT_EQ(deal.firstPoints, 0);

  waitUntil([&] {
    playAlong();
    return arranging();
  });
  const LastCard last = ann.last<LastCard>();
  // The fourth tile, 60, allows a better layout than the order dealt: 12 with 60 makes 9, and 34
  // with 56 makes 18, so 8.
  EXPECT_THAT(last.cards, ElementsAre(12, 60, 34, 56));
  EXPECT_EQ(std::tuple(last.firstPoints, last.lastPoints, last.card), std::tuple(9, 8, 60));
  EXPECT_EQ(ann.last<SwitchStart>().users.size(), table().hand()->betting.contenders().size());

  // A weaker layout on purpose, worth 4 and 3, to show that the table keeps what was sent and does
  // not improve it.
  ann.send(SwitchCard{ann.uid, {12, 56, 34, 60}});
  EXPECT_EQ(ann.last<SwitchCardReply>().firstPoints, 4);
  ann.send(SwitchCard{ann.uid, {12, 60, 34, 56}});
  EXPECT_EQ(ann.last<SwitchCardReply>().ret, 1);  // once only
  EXPECT_EQ(std::ranges::count(ann.all<Switched>(), ann.uid, &Switched::uid), 0);
  waitUntil([&] { return !ann.all<Showdown>().empty(); });
  const auto shown = ann.last<Showdown>().users;
  const auto own = std::ranges::find(shown, ann.uid, &ShownHand::uid);
  ASSERT_NE(own, shown.end());
  EXPECT_THAT(own->cards, ElementsAre(12, 56, 34, 60));
  EXPECT_EQ(std::tuple(own->firstPoints, own->lastPoints, own->isShow), std::tuple(4, 3, 1));
}

TEST_P(QiuQiuTiles, WithoutALayoutTheProposedOneStandsAndAReturningPlayerMayStillSendOne) {
  table().arrangeNextHand({.hands = {{ownSeat(), {12, 34, 56, 60}}}});
  waitUntil([&] {
    playAlong();
    return arranging();
  });
  ann.disconnect();
  ann.reconnect();
  ann.forget();
  ann.send(LoginRoom{ann.uid, GetParam(), tid, "{}"});
  const LoginReply snapshot = ann.last<LoginReply>();
  EXPECT_THAT(snapshot.mCards, ElementsAre(12, 60, 34, 56));
  EXPECT_EQ(snapshot.state, kPlaying);
  EXPECT_EQ(std::ranges::count(snapshot.users, ann.uid, &protocol::qiuqiu::Player::uid), 0);
  EXPECT_GT(ann.last<SwitchStart>().time, 0);

  // Refused because 61 is not among her tiles, so the proposed layout still stands at the
  // showdown.
  ann.send(SwitchCard{ann.uid, {12, 34, 56, 61}});
  EXPECT_EQ(ann.last<SwitchCardReply>().ret, 1);
  waitUntil([&] { return !ann.all<Showdown>().empty(); });
  const auto shown = ann.last<Showdown>().users;
  EXPECT_THAT(std::ranges::find(shown, ann.uid, &ShownHand::uid)->cards, ElementsAre(12, 60, 34, 56));
}

TEST_P(QiuQiuTiles, ARaiseNamesTheRoundsTotalAndACallWhatItAdds) {
  const auto bot = bots();
  // With the dealer on her right ann acts first, and the bot on her left answers her raise by
  // going to 9 stakes.
  table().arrangeNextHand({.dealer = bot.back()->seat, .moves = {{bot[0]->seat, {{kRaise, 9 * stake()}}}}});
  waitUntil([&] { return ownTurn(); });
  EXPECT_EQ(ann.last<Turn>().raiseMin, stake());
  ann.send(Action{ann.uid, kRaise, 3 * stake()});
  EXPECT_EQ(std::tuple(ann.last<ActionReply>().betMoney, ann.last<ActionReply>().betAll),
            std::tuple(3 * stake(), 3 * stake()));

  waitUntil([&] { return ownTurn(); });
  const Turn turn = ann.last<Turn>();
  // She has 3 stakes in and the bot 9, so a call adds 6. The bot raised by 6, so the next raise
  // must reach at least 9 + 6 = 15. As a raise names the round's total, her limit is her balance
  // plus the 3 already in.
  EXPECT_EQ(turn.call, 6 * stake());
  EXPECT_EQ(turn.raiseMin, 15 * stake());
  EXPECT_EQ(turn.raiseMax, ann.account.balanceFor(GetParam()) + 3 * stake());
  ann.send(Action{ann.uid, kRaise, 15 * stake() - 1});
  EXPECT_EQ(ann.last<ActionReply>().ret, ActionReply::kRefused);
  ann.send(Action{ann.uid, kCall, 6 * stake()});
  EXPECT_EQ(std::tuple(ann.last<ActionReply>().betMoney, ann.last<ActionReply>().betAll),
            std::tuple(6 * stake(), 9 * stake()));
  EXPECT_EQ(std::ranges::count(ann.all<Acted>(), ann.uid, &Acted::uid), 0);
}

// Whoever sits down during a hand is dealt into the next, even in the seat they folded in a moment before.
TEST_P(QiuQiuTableTest, WhoFoldsStandsUpAndSitsDownAgainBeforeThePayoutWaitsForTheNextHand) {
  const auto bot = bots();
  // As dealer ann acts after these bots, so they have folded by the time her turn comes.
  table().arrangeNextHand({.dealer = ownSeat(),
                           .moves = {{bot[0]->seat, {{kFold}}}, {bot[1]->seat, {{kFold}}}, {bot[2]->seat, {{kFold}}}}});
  waitUntil([&] { return ownTurn(); });
  const int seat = ownSeat();
  ann.send(Action{ann.uid, kFold});
  ann.send(StandUp{ann.uid});
  ann.send(SitDown{ann.uid, seat});
  ASSERT_EQ(ownSeat(), seat);
  ASSERT_FALSE(table().hand()->paid);

  ann.disconnect();
  ann.reconnect();
  ann.forget();
  ann.send(LoginRoom{ann.uid, GetParam(), tid, "{}"});
  const LoginReply snapshot = ann.last<LoginReply>();
  // Her seat has a hand in progress, but she sat down after folding it, so she must be told to
  // wait and be shown no cards.
  EXPECT_EQ(snapshot.state, kWaiting);
  EXPECT_THAT(snapshot.mCards, testing::IsEmpty());
}

TEST_P(GoldTable, LeavesTheChipsAloneAndTellsThemAsMoney) {
  const std::int64_t chips = ann.account.money, gold = ann.account.gold;
  table().arrangeNextHand({});
  waitUntil([&] {
    playAlong();
    return table().handsPlayed() == 1;
  });
  EXPECT_EQ(ann.account.money, chips);
  EXPECT_NE(ann.account.gold, gold);
  // This reply dates from joining, so its carry is compared with the gold she had before the hand.
  EXPECT_EQ(ann.last<LoginReply>().money, chips);
  EXPECT_EQ(ann.last<LoginReply>().carry, gold);
  const auto end = ann.last<End>().users;
  const auto own = std::ranges::find(end, ann.uid, &Outcome::uid);
  EXPECT_EQ(std::tuple(own->money, own->carry), std::tuple(chips, ann.account.gold));
}

TEST_P(Sangong, AllInsMakeSidePotsAndATieSplitsOne) {
  const auto bot = bots();
  ann.account.money = 10'000;
  bot[0]->account.money = 1'100;
  bot[1]->account.money = 4'100;
  bot[2]->account.money = 4'100;
  bot[3]->account.money = 5'000;
  table().arrangeNextHand({.dealer = bot.back()->seat,
                           .hands = {{ownSeat(), cardBytes("Kc Qd 2s")},
                                     {bot[0]->seat, cardBytes("9h 9d 9c")},
                                     {bot[1]->seat, cardBytes("2c 5d 9s")},
                                     {bot[2]->seat, cardBytes("3c 4h 9h")}},
                           .moves = {{bot[3]->seat, {{kFold}}}}});
  waitUntil([&] { return ownTurn(); });
  ann.send(Action{ann.uid, kRaise, 9'900});
  waitUntil([&] { return table().handsPlayed() == 1; });

  // Bot 0 is in for 1,100, bots 1 and 2 for 4,100, ann for 10,000, and the folded bot leaves 100.
  // The pots are 4 * 1,100 + 100 = 4,500, then 3 * 3,000 = 9,000, and 5,900 that ann alone covers.
  // Trips take the first, bots 1 and 2 tie on six points and halve the second, and ann gets the
  // third back.
  EXPECT_THAT(ann.last<RoundEnd>().pots, ElementsAre(4'500, 9'000, 5'900));
  EXPECT_EQ(ann.last<PotsPaid>().pots[2].betSelf, 1);
  EXPECT_EQ(bot[0]->account.money, 4'500);
  EXPECT_EQ(bot[1]->account.money, 4'500);
  EXPECT_EQ(bot[2]->account.money, 4'500);
  EXPECT_EQ(ann.account.money, 5'900);
  EXPECT_THAT(ann.last<LastCard>().cards, ElementsAreArray(cardBytes("Kc Qd 2s")));
  EXPECT_EQ(ann.last<Showdown>().users.size(), 4u);
}

TEST_P(QiuQiuTableTest, ChipsAreConservedWhateverThePlayerDoes) {
  base::Random random(5);
  int showdowns = 0;
  for (int hand = 1; hand <= 60; ++hand) {
    waitUntil([&] { return table().hand(); });
    const auto contenders = table().hand()->betting.contenders();
    std::int64_t before = 0, after = 0;
    // Some chips are already in the pot here, so total is added to the stack. The copied
    // contenders keep their stack pointers, which give the final balances after the hand.
    for (const Contender& contender : contenders) before += *contender.stack + contender.total;
    waitUntil([&] {
      if (random.chance(0.003)) ann.send(StandUp{ann.uid});
      if (random.chance(0.05)) ann.send(SitDown{ann.uid});
      if (ownTurn()) ann.send(Action{ann.uid, random.between(kFold, kRaise), random.between64(0, 60 * stake())});
      if (arranging() && random.chance(0.2)) {
        std::vector<int> layout = ann.last<LastCard>().cards;
        random.shuffle(layout);
        // Now and then a tile is dropped to send a malformed layout. Removing from an empty vector
        // is undefined, hence the check.
        if (random.chance(0.2) && !layout.empty()) layout.pop_back();
        ann.send(SwitchCard{ann.uid, layout});
      }
      return table().handsPlayed() == hand;
    });
    for (const Contender& contender : contenders) {
      ASSERT_GE(*contender.stack, 0);
      after += *contender.stack;
    }
    ASSERT_EQ(after, before) << "hand " << hand;
    showdowns += static_cast<int>(ann.all<Showdown>().size());
    ann.forget();
    // Tops ann up to 40 stakes so that losses do not keep her out of later hands.
    ann.account.balanceFor(GetParam()) = std::max<std::int64_t>(ann.account.balanceFor(GetParam()), 40 * stake());
  }
  EXPECT_GT(showdowns, 10);
}

// The suite names are aliases of one fixture, which lets each group of tests run with its own game
// ids.
INSTANTIATE_TEST_SUITE_P(ChipsAndGold, QiuQiuTiles, testing::Values(800, 10800));
INSTANTIATE_TEST_SUITE_P(Chips, Sangong, testing::Values(1000));
INSTANTIATE_TEST_SUITE_P(Gold, GoldTable, testing::Values(10800, 11000));
INSTANTIATE_TEST_SUITE_P(EachGame, QiuQiuTableTest, testing::Values(800, 10800, 1000, 11000));

}  // namespace
}  // namespace sandbox
