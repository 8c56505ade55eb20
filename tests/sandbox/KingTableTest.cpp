/*
 * Plays rounds against bots on a clock the tests advance, and compares the table's state with the
 * messages that reach ann. Many waits use a condition that also plays: it makes her move when the
 * turn is hers, then reports whether the awaited phase has come. Messages pile up until
 * ann.forget(), so tests clear them before a stage they want to read. Chip totals taken before and
 * after a round must agree.
 */
#include "sandbox/game/king/KingTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GameTableTest.h"
#include "rules/KingHand.h"

namespace sandbox {
namespace {

using namespace protocol;
using Phase = KingTable::Phase;
using Result = king::Result;

class KingTableTest : public GameTableTest<KingTable> {
 protected:
  KingTableTest() : GameTableTest(900, KING_SOCKET_PROTOCOL(), 2000s) {}

  const KingRound::Hand& annsHand() { return *table().round()->handOf(ann.uid); }
  // Asks for a PK on a low hand, calls when she can, else draws and sheds the suggested rank.
  void move() {
    const KingRound& round = *table().round();
    // One call sends one message. After a draw the round stands at its discard step, so a later
    // poll comes in here and finishes the turn.
    if (round.step() == KingRound::Step::discard) {
      return ann.send(king::OutCard{ann.uid, *rules::kingSuggestedDiscard(annsHand().cards)});
    }
    // Tried before the call, so a hand of five points or fewer asks for the PK even when it could
    // also call.
    if (round.mayPk() && rules::kingPoints(annsHand().cards) <= 5) return ann.send(king::Pk{ann.uid});
    if (round.mayCall()) {
      // A call sheds the held cards of the rank last discarded. A card is suit * 16 + rank, so
      // after 0x27 a held 0x07 goes (7 % 16 = 7) and a held 0x28 stays.
      std::vector<int> cards;
      for (const int card : annsHand().cards) {
        if (card % 16 == round.lastDiscard().front() % 16) cards.push_back(card);
      }
      return ann.send(king::OutCard{ann.uid, cards});
    }
    ann.send(king::GetCard{ann.uid});
  }
  std::int64_t chipsOf(const std::vector<Account*>& accounts) {
    std::int64_t total = 0;
    for (const Account* account : accounts) total += account->money;
    return total;
  }
};

TEST_F(KingTableTest, RoundsConserveChipsAndReachEveryEnding) {
  std::set<int> endings;
  for (int round = 0; round < 200 && endings.size() < 5; ++round) {
    waitFor(Phase::dealing);
    const auto accounts = seatedAccounts();
    const std::int64_t chips = chipsOf(accounts);
    ann.forget();
    waitUntil([&] {
      if (table().isOnTurn(ann.uid)) move();
      return table().phase() == Phase::result;
    });
    ASSERT_EQ(chipsOf(accounts), chips);
    const auto result = ann.last<Result>();
    endings.insert(result.type);
    std::int64_t change = 0;
    for (const auto& user : result.users) {
      change += user.changemoney;
      EXPECT_EQ(user.gamemoney, std::max<std::int64_t>(user.changemoney, 0));
      EXPECT_LE(user.cards.size(), 6u);
      // A hand of six cards, caught between draw and discard, must have type 0 even when a special
      // hand ended the round.
      EXPECT_EQ(user.cardtype != 0, result.type == Result::kSpecialHand && user.cards.size() == 5 &&
                                        rules::kingSpecial(user.cards) != rules::KingSpecial::plain);
    }
    EXPECT_EQ(change, 0);
    for (const auto& drew : ann.all<king::Drew>()) EXPECT_NE(drew.uid, ann.uid);
    for (const auto& paid : ann.all<king::CallPaid>()) {
      EXPECT_GT(paid.winmoney, 0);
      EXPECT_EQ(paid.losemoney, -paid.winmoney);
    }
  }
  EXPECT_EQ(endings, (std::set{1, 2, 3, 4, 5}));
}

TEST_F(KingTableTest, RefusesWhatTheRulesDoNotAllow) {
  // Ann deals and holds 2, 4, 6, 8 and 10; no hand is special.
  const std::vector<int> annsCards{0x32, 0x34, 0x26, 0x38, 0x3A}, botRanks{3, 7, 9, 11, 13};
  const int players = static_cast<int>(table().seated().size());
  std::vector<int> dealt;
  for (int card = 0; card < KingRound::kHandSize; ++card) {
    // Cards go round one at a time, ann first. Shifting the suit by both bot and card keeps the
    // cards of up to three bots apart: bot 2's second card is (2 - 1 + 1) % 3 * 16 + 7 = 0x27.
    // Their odd ranks cannot clash with ann's even ones.
    dealt.push_back(annsCards[card]);
    for (int bot = 1; bot < players; ++bot) dealt.push_back((bot - 1 + card) % 3 * 16 + botRanks[card]);
  }
  std::vector<int> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      if (std::ranges::count(dealt, suit * 16 + rank) == 0) deck.push_back(suit * 16 + rank);
    }
  }
  // The deal comes off the back of the deck, so it is appended in reverse and ann's 0x32 ends up
  // last. The first card drawn afterwards is 0x3E, the last one added by the loops above.
  deck.insert(deck.end(), dealt.rbegin(), dealt.rend());
  table().stackNextDeal(ann.uid, deck);
  waitFor(Phase::dealing);
  ann.send(king::GetCard{ann.uid});
  EXPECT_EQ(ann.last<king::GetCardReply>().ret, KingTable::kNotOnTurn);
  waitFor(Phase::turn);
  ASSERT_TRUE(table().isOnTurn(ann.uid));
  // Copied before the draw, so hand[0] stays a card she holds wherever the sixth one is put.
  const std::vector<int> hand = annsHand().cards;
  ann.send(king::Pk{ann.uid});  // not before her first discard
  EXPECT_EQ(ann.last<king::PkReply>().ret, KingTable::kNotAllowed);
  ann.send(king::OutCard{ann.uid, {hand[0]}});  // there is nothing to call
  EXPECT_EQ(ann.last<king::OutCardReply>().ret, KingTable::kNotAllowed);
  ann.send(king::GetCard{ann.uid});
  ASSERT_EQ(ann.last<king::GetCardReply>().ret, 0);
  EXPECT_EQ(ann.last<king::GetCardReply>().nexttype, king::kDiscardTurn);
  ann.send(king::GetCard{ann.uid});  // no seventh card
  // The answer is kNotOnTurn, not kNotAllowed, although the turn is still hers to discard in.
  EXPECT_EQ(ann.last<king::GetCardReply>().ret, KingTable::kNotOnTurn);
  EXPECT_EQ(annsHand().cards.size(), 6u);
  // Four discards that must fail and leave her turn open: no card, a card she does not hold, two
  // cards of different ranks, and one card named twice.
  for (const std::vector<int>& cards :
       std::vector<std::vector<int>>{{}, {0x0E}, {hand[0], hand[1]}, {hand[0], hand[0]}}) {
    ann.send(king::OutCard{ann.uid, cards});
    EXPECT_EQ(ann.last<king::OutCardReply>().ret, KingTable::kNotAllowed) << testing::PrintToString(cards);
  }
  ann.send(king::OutCard{ann.uid, {hand[0]}});
  EXPECT_EQ(ann.last<king::OutCardReply>().ret, 0);
  EXPECT_EQ(ann.last<king::Discarded>().cards, std::vector{hand[0]});
}

TEST_F(KingTableTest, AReturningPlayerSeesTheRoundAsItStands) {
  waitUntil([&] {
    if (table().isOnTurn(ann.uid)) move();
    return table().phase() == Phase::turn && table().round()->deckLeft() < 25 && !table().isOnTurn(ann.uid);
  });
  ann.disconnect();
  ann.reconnect();
  ann.forget();
  ASSERT_EQ(ann.join(900), tid);
  const auto reply = ann.last<king::LoginReply>();
  ASSERT_EQ(reply.tstatus, king::kPlaying);
  EXPECT_EQ(reply.cards, annsHand().cards);
  EXPECT_EQ(reply.cardNum, table().round()->deckLeft());
  EXPECT_EQ(reply.time, 15);
  EXPECT_TRUE(std::ranges::any_of(reply.users, [&](const auto& user) { return user.seatId == reply.dealerId; }));
  EXPECT_TRUE(std::ranges::any_of(reply.users, [&](const auto& user) { return user.uid == ann.uid; }));
  for (const auto& player : reply.playerUsers) {
    EXPECT_LE(player.cards.size(), 4u);
    EXPECT_EQ(player.cardsnum, static_cast<int>(table().round()->handOf(player.uid)->cards.size()));
  }
}

// Back during her own turn, a player is told what is left of it, and auto play takes the turn when that has run out.
TEST_F(KingTableTest, APlayerBackOnHerTurnIsToldWhatIsLeftOfIt) {
  constexpr base::Seconds kAway = 5s;
  // Time is told in whole seconds and checked in steps, so 10 seconds told may be 9.4 to 10.6
  // measured.
  constexpr double kStepAndRounding = 0.6;
  waitUntil([&] { return table().isOnTurn(ann.uid); });
  ann.disconnect();
  sandbox.advance(sandbox.timers.now() + kAway);
  ann.reconnect();
  ann.forget();
  ASSERT_EQ(ann.join(900), tid);
  const int left = ann.last<king::LoginReply>().time;
  const base::Seconds back = sandbox.timers.now();
  waitUntil([&] { return table().isOnAutoPlay(ann.uid); });
  EXPECT_NEAR(left, (sandbox.timers.now() - back).count(), kStepAndRounding);
}

TEST_F(KingTableTest, ARoundIsSettledWheneverItsPlayerLeaves) {
  for (const Phase phase : {Phase::dealing, Phase::turn, Phase::betweenTurns}) {
    tid = ann.join(900);
    waitFor(Phase::dealing);
    const auto accounts = seatedAccounts();
    const std::int64_t chips = chipsOf(accounts);
    waitUntil([&] {
      // In the turn case she must not move, or the wait would play past the turn it looks for. In
      // the other two she plays so that the round goes on.
      if (phase != Phase::turn && table().isOnTurn(ann.uid)) move();
      return phase == Phase::turn ? table().isOnTurn(ann.uid) : table().phase() == phase;
    });
    ann.send(ExitRoom{ann.uid});
    // The bots play the round out; the table closes once it is theirs alone.
    waitUntil([&] {
      // Looked up at each poll because the table may be gone by then. A dynamic_cast of a null
      // pointer gives null, which ends the wait.
      const auto* table = dynamic_cast<KingTable*>(sandbox.tables.find(tid));
      return !table || table->phase() == Phase::idle;
    });
    EXPECT_EQ(chipsOf(accounts), chips);
    EXPECT_EQ(ann.last<ExitReply>().money, sandbox.accounts.at(ann.uid).money);
  }
}

TEST_F(KingTableTest, ACallerWhoLeavesBeforeTheirWinIsShownForfeitsIt) {
  // Strict: a tie for the lowest points does not count as the fewest.
  const auto fewestPoints = [&](int uid) {
    const int points = rules::kingPoints(table().round()->handOf(uid)->cards);
    return std::ranges::all_of(table().round()->hands(), [&](const KingRound::Hand& hand) {
      return hand.uid == uid || rules::kingPoints(hand.cards) > points;
    });
  };
  int caller = 0;
  waitUntil([&] {
    if (table().isOnTurn(ann.uid)) move();
    // Calls from earlier rounds are still in the list, so the latest caller must also hold a hand
    // in the present one.
    const auto calls = ann.all<king::CallPaid>();
    if (table().phase() != Phase::betweenTurns || calls.empty()) return false;
    caller = calls.back().uid;
    return caller != ann.uid && table().round()->handOf(caller) && fewestPoints(caller);
  });
  // Read after the call was paid, so an unchanged balance later shows that the win was not
  // credited.
  const std::int64_t paid = sandbox.accounts.at(caller).money;
  ann.forget();
  table().leave(caller);
  waitUntil([&] {
    if (table().isOnTurn(ann.uid)) move();
    return table().phase() == Phase::result;
  });
  EXPECT_EQ(sandbox.accounts.at(caller).money, paid);
  EXPECT_FALSE(std::ranges::any_of(ann.last<Result>().users, [&](const auto& user) { return user.uid == caller; }));
}

TEST_F(KingTableTest, PlaysForSomeoneIdleAndStandsThemUpAfterTheRound) {
  waitFor(Phase::result);
  EXPECT_EQ(ann.last<AutoPlay>().isAuto, 1);
  waitFor(Phase::countdown);
  EXPECT_EQ(ann.last<SelfStood>().reason, stand_reason::kNotice);
  ann.forget();
  waitFor(Phase::dealing);
  EXPECT_TRUE(ann.last<king::Start>().cards.empty());
}

}  // namespace
}  // namespace sandbox
