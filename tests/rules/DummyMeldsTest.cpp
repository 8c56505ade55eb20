/*
 * Checks the card logic of a dummy game: finding sets and runs, melding from the hand, building
 * with pile cards, laying off on melds of the table and judging risky discards and the final
 * knock. Melds are held per seat, and several moves depend on whether the own seat already has
 * one. Functions that suggest a move search the whole hand, while the canSel ones accept or refuse
 * exactly the cards selected. A recurring rule is that a meld or build may not use up the hand.
 */
#include "rules/DummyMelds.h"

#include <gtest/gtest.h>

namespace rules::dummy {
namespace {

constexpr int kJ = 11, kQ = 12, kK = 13, kA = 14;
// The suit sits in the high four bits and the value in the low ones, so D(2) is 2 and S(2) is 50.
// Sorting by number thus groups suits in the order diamonds, clubs, hearts, spades.
constexpr int D(int value) { return value; }
constexpr int C(int value) { return 16 + value; }
constexpr int H(int value) { return 32 + value; }
constexpr int S(int value) { return 48 + value; }

TableMelds meldsAt(int seat, Groups melds) {
  TableMelds table;
  table[static_cast<std::size_t>(seat)] = std::move(melds);
  return table;
}

TEST(DummyMelds, TheFindersGroupSetsByValueAndRunsBySuit) {
  const struct {
    Cards cards;
    // Sets come by rising value with their suits in card order, runs by suit. A run is reported at
    // full length, not cut into threes.
    Groups sets, runs;
  } cases[] = {
      {{S(6), D(7), H(7), S(4), C(7), S(5)}, {{D(7), C(7), H(7)}}, {{S(4), S(5), S(6)}}},
      {{S(9), H(9), D(9), C(9)}, {{D(9), C(9), H(9), S(9)}}, {}},
      {{H(7), H(3), H(5), H(4), H(6)}, {}, {{H(3), H(4), H(5), H(6), H(7)}}},
      {{H(kQ), H(kA), H(kK)}, {}, {{H(kQ), H(kK), H(kA)}}},
      {{H(kA), H(2), H(3)}, {}, {}},  // the ace is never low
      {{H(kK), H(kA), H(2)}, {}, {}},
      {{H(5), H(6), H(8), H(9)}, {}, {}},
      {{D(2), D(3), D(4), C(5), C(6), C(7), C(8)}, {}, {{D(2), D(3), D(4)}, {C(5), C(6), C(7), C(8)}}},
      {{S(3), D(3), H(5), D(5), C(5), C(3)}, {{D(3), C(3), S(3)}, {D(5), C(5), H(5)}}, {}},
      {{}, {}, {}},
  };
  for (const auto& [cards, sets, runs] : cases) {
    EXPECT_EQ(findSameValueCards(cards), sets) << ::testing::PrintToString(cards);
    EXPECT_EQ(findFlushStraight(cards), runs) << ::testing::PrintToString(cards);
  }
}

TEST(DummyMelds, HandsShrinkWithMorePlayers) {
  EXPECT_EQ((std::array{handSize(2), handSize(3), handSize(4)}), (std::array{11, 9, 7}));
}

TEST(DummyMelds, TheOwnSeatIsDrawnAtViewTwo) {
  // The results fit (seat - own + 2) modulo 4: with own seat 0, seat 3 gives 5 and so view 1.
  EXPECT_EQ((std::array{getFixSeatId(0, 0), getFixSeatId(1, 0), getFixSeatId(2, 0), getFixSeatId(3, 0)}),
            (std::array{2, 3, 0, 1}));
  EXPECT_EQ((std::array{getFixSeatId(0, 3), getFixSeatId(1, 3), getFixSeatId(2, 3), getFixSeatId(3, 3)}),
            (std::array{3, 0, 1, 2}));
  // Without an own seat nothing is turned.
  for (int seat = 0; seat < UserNum; ++seat) EXPECT_EQ(getFixSeatId(seat, kNoSeat), seat);
  // An own seat off the table, as a lying server may send it, still gives a view.
  for (const int ownSeat : {4, 7, 100}) {
    for (int seat = 0; seat < UserNum; ++seat) {
      // With own seat 100 the difference is far below zero, where the C++ remainder is negative
      // too, so a bare % would give a view off the table.
      const int view = getFixSeatId(seat, ownSeat);
      EXPECT_TRUE(view >= 0 && view < UserNum) << seat << " at own seat " << ownSeat << " gave " << view;
    }
  }
}

TEST(DummyMelds, AMeldFromTheHandAlwaysLeavesACardToDiscard) {
  // The own seat needs a meld on the table before this kind of meld is offered.
  const TableMelds own = meldsAt(1, {{D(2), C(2), H(2)}});
  const struct {
    Cards hand;
    std::optional<Cards> meld;
  } cases[] = {
      {{D(7), C(7), H(7)}, std::nullopt},
      {{H(5), H(6), H(7), H(8)}, Cards{H(6), H(7), H(8)}},
      {{S(9), H(9), D(9), C(9)}, Cards{C(9), H(9), S(9)}},
      {{D(9), C(9), H(9), D(4), C(4), H(4), S(kK)}, Cards{D(4), C(4), H(4)}},  // the lower set of two
      {{D(9), C(9), H(9), H(kA)}, Cards{D(9), C(9), H(9)}},
      {{D(9), C(9), S(kA)}, std::nullopt},
  };
  for (const auto& [hand, meld] : cases) {
    // A meld that equals the hand is cut by one card if it has four: 5 to 8 of hearts keeps 6, 7,
    // 8 and leaves the 5. A meld of three can't be cut, so nothing is offered.
    EXPECT_EQ(canSuitCards(own, hand, 1), meld) << ::testing::PrintToString(hand);
    EXPECT_EQ(canSuitCards(meldsAt(0, {{D(2), C(2), H(2)}}), hand, 1), std::nullopt) << "no meld of the own seat";
    EXPECT_EQ(canSuitCards(own, hand, kNoSeat), std::nullopt) << "not seated";
  }
}

TEST(DummyMelds, ASelectedMeldMustBeExactlyOneMeld) {
  const TableMelds own = meldsAt(2, {{D(2), C(2), H(2)}});
  // The selection may come in any order; the meld is returned sorted.
  EXPECT_EQ(canSelSuitCard(own, {H(8), H(6), H(7)}, 2), (Cards{H(6), H(7), H(8)}));
  EXPECT_EQ(canSelSuitCard(own, {H(8), H(6), H(7), S(kA)}, 2), std::nullopt);
  EXPECT_EQ(canSelSuitCard(own, {H(8), H(6)}, 2), std::nullopt);
  EXPECT_EQ(canSelSuitCard(own, {H(8), H(6), H(7)}, 1), std::nullopt);
}

TEST(DummyMelds, ABuildTakesTheMostPileCardsAndKeepsACardInTheHand) {
  const struct {
    const char* what;
    // The pile runs from the oldest card to the newest. Taking a card also takes all that lie
    // after it, and those that the meld doesn't use go into the hand.
    Cards pile, hand;
    // The first group holds the hand cards of the meld, the second its pile cards. With 7 of
    // hearts under 2 of clubs, the 2 becomes the card left to discard; with the 7 on top nothing
    // would remain, so there is no build.
    std::optional<Build> build;
  } cases[] = {
      {"taking 5 also takes 9", {H(5), C(9), H(6)}, {H(4), S(kK)}, Build{{H(4)}, {H(5), H(6)}}},
      {"every hand card in a meld of three", {C(2), H(7)}, {H(5), H(6)}, std::nullopt},
      {"a newer pile card comes into the hand", {H(7), C(2)}, {H(5), H(6)}, Build{{H(5), H(6)}, {H(7)}}},
      {"the oldest pile card first",
       {D(9), C(2), C(kK), H(3)},
       {C(9), H(9), C(3), D(3), S(kQ)},
       Build{{C(9), H(9)}, {D(9)}}},
      {"a set before a run at the same pile card",
       {H(7), C(2)},
       {D(7), C(7), H(8), H(9), S(kA)},
       Build{{D(7), C(7)}, {H(7)}}},
      {"no mixed meld", {C(2), D(5)}, {H(5), H(6), H(7), S(kA)}, std::nullopt},
      // A meld of four that would take the whole hand gives up a card but keeps the deepest taken one.
      {"a reduced meld", {D(8), C(8)}, {H(8), S(8)}, Build{{H(8), S(8)}, {D(8)}}},
      // The reduced meld 8♣ 8♥ 8♠ would hold no hand card.
      {"a reduced meld holds a hand card", {C(8), H(8), S(8)}, {D(8)}, Build{{D(8)}, {C(8), S(8)}}},
      {"empty pile", {}, {H(5), H(6)}, std::nullopt},
  };
  for (const auto& [what, pile, hand, build] : cases) EXPECT_EQ(canBuildCard(pile, hand), build) << what;
}

TEST(DummyMelds, AReductionKeepsTheDeepestTakenCard) {
  // Subsets are tried in the order of combine: 8♣ 8♥ 8♠ lacks the taken 8♦, so the next one, 8♦ 8♥
  // 8♠, is the answer.
  EXPECT_EQ(isDelSomeCardsSpecial({D(8)}, {D(8), C(8), H(8), S(8)}, {C(8), H(8), S(8)}), (Cards{D(8), H(8), S(8)}));
  // Three cards can't be reduced and still be a meld.
  EXPECT_EQ(isDelSomeCardsSpecial({H(7)}, {H(5), H(6), H(7)}, {H(5), H(6)}), std::nullopt);
  // Five in a row with the two deepest taken: 3♥ 5♥ 6♥ 7♥ keeps 3♥, but its run would take no pile card.
  EXPECT_EQ(isDelSomeCardsSpecial({H(3), H(4)}, {H(3), H(4), H(5), H(6), H(7)}, {H(5), H(6), H(7)}),
            (Cards{H(3), H(4), H(5)}));
}

TEST(DummyMelds, CombinationsComeLastMemberFirst) {
  // The order matters to callers that take the first subset that works: the earliest members are
  // given up first, so low cards stay behind in the hand.
  const Groups threeOfFive{{3, 4, 5}, {2, 4, 5}, {1, 4, 5}, {2, 3, 5}, {1, 3, 5},
                           {1, 2, 5}, {2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}};
  EXPECT_EQ(combine({1, 2, 3, 4, 5}, 3), threeOfFive);
  EXPECT_EQ(combine({1, 2, 3}, 2), (Groups{{2, 3}, {1, 3}, {1, 2}}));
  EXPECT_TRUE(combine({1, 2}, 3).empty());
}

TEST(DummyMelds, ASelectedBuildMustLeaveACardInTheHand) {
  const Cards hand{H(5), H(6)};
  // The 7 is the newest pile card, so taking it brings no other card and the selected two would
  // empty the hand.
  EXPECT_FALSE(canSelBuidCard({H(7)}, hand, hand, {C(2), H(7)}));
  EXPECT_TRUE(canSelBuidCard({H(7)}, hand, hand, {H(7), C(2)}));
  EXPECT_TRUE(canSelBuidCard({H(7)}, hand, {H(5), H(6), S(kA)}, {C(2), H(7)}));
  EXPECT_FALSE(canSelBuidCard({H(7), C(2)}, hand, {H(5), H(6), S(kA)}, {C(2), H(7)})) << "no one meld";
  EXPECT_FALSE(canSelBuidCard({}, hand, hand, {H(7)}));
  // A build needs cards from both sides, so an empty selection from the pile or from the hand is
  // refused.
  EXPECT_FALSE(canSelBuidCard({H(7)}, {}, hand, {H(7)}));
}

TEST(DummyMelds, ADiscardThatBuildsWithThePileIsRisky) {
  const Cards pile{C(9), H(5), D(kK), H(6)};
  // The 5 and 6 of hearts needn't lie next to each other in the pile to make the 7 risky.
  EXPECT_TRUE(judgeSelDangerBuild(pile, {H(7)}));
  EXPECT_TRUE(judgeSelDangerBuild({D(4), C(4)}, {S(4)}));
  EXPECT_FALSE(judgeSelDangerBuild(pile, {H(8)}));
  // Only a single selected card is judged, although either of these would build on its own.
  EXPECT_FALSE(judgeSelDangerBuild(pile, {H(7), H(4)}));
}

TEST(DummyMelds, ALayOffTriesEveryRunBeforeAnySet) {
  TableMelds melds;
  melds[0] = {{D(9), C(9), H(9)}};
  melds[2] = {{S(5), S(6), S(7)}};
  // The 9 comes first in the hand and fits the set of nines, yet the 8 wins because it extends a
  // run. The result is the card, the seat and the meld's place at that seat, counted from 1.
  EXPECT_EQ(baseSaveCard(melds, {S(9), S(8)}), (LayOff{S(8), 2, 1}));
  EXPECT_EQ(baseSaveCard(melds, {S(9)}), (LayOff{S(9), 0, 1}));
  EXPECT_EQ(baseSaveCard(melds, {S(4)}), (LayOff{S(4), 2, 1}));
  EXPECT_EQ(baseSaveCard(melds, {S(kJ), H(kA)}), std::nullopt) << "a gap";
  melds[3] = {{H(2), H(3), H(4)}, {C(3), C(4), C(5), C(6), C(7)}};
  // The 8 of clubs goes to the second meld of seat 3, so the place is 2.
  EXPECT_EQ(baseSaveCard(melds, {C(8)}), (LayOff{C(8), 3, 2}));
}

TEST(DummyMelds, LayingOffAndItsRiskDependOnTheOwnMeld) {
  const TableMelds others = meldsAt(0, {{S(5), S(6), S(7)}});
  EXPECT_EQ(canSaveCard(others, {S(8)}, 1), std::nullopt);
  // The risk check works the other way round from canSaveCard: it answers only while the own seat
  // has no meld, and gives the meld that the discard would fit.
  EXPECT_EQ(judgeSelDangerSave(others, {S(8)}, 1), (LayOff{S(8), 0, 1}));
  EXPECT_EQ(judgeSelDangerSave(others, {S(8)}, kNoSeat), std::nullopt);
  EXPECT_EQ(judgeSelDangerSave(others, {S(8), S(4)}, 1), std::nullopt);

  TableMelds both = others;
  both[1] = {{D(2), C(2), H(2)}};
  // The ace fits nowhere and is passed over, whereas a selection that includes it is refused
  // below.
  EXPECT_EQ(canSaveCard(both, {H(kA), S(8)}, 1), (LayOff{S(8), 0, 1}));
  EXPECT_EQ(canSelSaveCard(both, {S(8)}, 1), (LayOff{S(8), 0, 1}));
  EXPECT_EQ(canSelSaveCard(both, {S(8), H(kA)}, 1), std::nullopt);
  EXPECT_EQ(judgeSelDangerSave(both, {S(8)}, 1), std::nullopt);
}

TEST(DummyMelds, GreedyLayOffsChainOntoExtendedMelds) {
  const TableMelds melds = meldsAt(1, {{H(5), H(6), H(7)}});
  // The 9 comes first but fits only after the 8 has extended the run, so one pass over the hand in
  // order would leave it behind.
  EXPECT_EQ(canNoSpecialCardsSuit(melds, {H(9), H(8)}), Cards{});
  // After the 8 the run still lacks 9 and 10, so the jack stays. Cards that are left keep their
  // order.
  EXPECT_EQ(canNoSpecialCardsSuit(melds, {H(kJ), H(8), S(2)}), (Cards{H(kJ), S(2)}));
  EXPECT_TRUE(canOnceKnock(melds, {H(9), H(8)}));
}

TEST(DummyMelds, TheOnceKnockNeedsTheWholeHandToGoOut) {
  const struct {
    const char* what;
    Cards hand;
    bool once;
  } cases[] = {
      {"empty hand", {}, true},
      {"one card", {S(kA)}, true},
      {"one set", {D(7), C(7), H(7)}, true},
      {"two sets", {D(7), C(7), H(7), D(kK), C(kK), H(kK)}, false},
      {"a set of four and a set of three", {D(7), C(7), H(7), S(7), D(kK), C(kK), H(kK)}, true},
      {"a set and a run sharing their card", {D(7), C(7), H(7), H(8), H(9)}, false},
      {"a set of four gives up its card to the run", {D(7), C(7), H(7), S(7), H(8), H(9)}, true},
      {"a run and a card to knock with", {H(3), H(4), H(5), S(kQ)}, true},
      {"two loose cards", {H(3), H(4), H(5), S(kQ), D(2)}, false},
      {"a run of four and nothing else", {H(3), H(4), H(5), H(6)}, true},
  };
  // The table is empty here, so no lay-off can help. In the set and run that share the 7 of
  // hearts, the card can serve only one of them and loose cards remain.
  for (const auto& [what, hand, once] : cases) EXPECT_EQ(canOnceKnock({}, hand), once) << what;
}

TEST(DummyMelds, TheOnceKnockCountsLayOffsAndTheLargestMeld) {
  const TableMelds melds = meldsAt(3, {{S(5), S(6), S(7)}});
  // The two sets alone are refused in the cases above; the 8 of spades, which extends the run of
  // seat 3, makes the difference.
  EXPECT_TRUE(canOnceKnock(melds, {D(7), C(7), H(7), D(kK), C(kK), H(kK), S(8)})) << "a set, a set and a lay-off";
  // The same six cards fail without a third argument, so the 4 alone changes the answer.
  EXPECT_TRUE(canOnceKnock({}, {D(7), C(7), H(7), D(kK), C(kK), H(kK)}, 4));
}

}  // namespace
}  // namespace rules::dummy
