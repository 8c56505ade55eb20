/*
 * Finds sets and runs by sorting the cards and cutting the list where neighbours stop belonging
 * together, then answers every question about a move from those groups. Builds join hand and pile,
 * keep the groups that draw on both, and check that a card would be left over. Lay-offs add one
 * card to a table meld and search the result again. The once-knock check uses both searches and
 * calls itself on ever smaller hands. Searches sort their own copies, so a caller's list changes
 * order only through the three sort functions.
 */
#include "rules/DummyMelds.h"

#include <algorithm>
#include <functional>

namespace rules::dummy {
namespace {

constexpr int kMeldSize = 3, kSetOfFour = 4;

bool holds(const Cards& cards, int card) { return std::find(cards.begin(), cards.end(), card) != cards.end(); }

bool holdsAny(const Cards& cards, const Cards& wanted) {
  return std::any_of(wanted.begin(), wanted.end(), [&](int card) { return holds(cards, card); });
}

Cards joined(const Cards& a, const Cards& b) {
  Cards all = a;
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

// Walks cards in order and keeps each stretch of three or more whose neighbours `belong` together.
template <class Belongs>
Groups stretches(const Cards& sorted, Belongs belongs) {
  Groups found;
  Cards group;
  // Runs at each break and once more after the loop; without that last call a group reaching the
  // final card would be lost. Clearing also drops stretches that stayed too short.
  auto close = [&] {
    if (group.size() >= kMeldSize) found.push_back(group);
    group.clear();
  };
  for (const int card : sorted) {
    if (!group.empty() && !belongs(group.back(), card)) close();
    group.push_back(card);
  }
  close();
  return found;
}

bool seated(int ownSeat) { return ownSeat >= 0 && ownSeat < UserNum; }

// The seat test has to come first, since -1 would otherwise be used as an array index.
bool hasOwnMeld(const TableMelds& melds, int ownSeat) {
  return seated(ownSeat) && !melds[static_cast<std::size_t>(ownSeat)].empty();
}

std::size_t leftAfterLayOffs(const TableMelds& melds, const Cards& cards) {
  return canNoSpecialCardsSuit(melds, cards).size();
}

}  // namespace

int handSize(int players) {
  constexpr int kTwo = 11, kThree = 9, kFour = 7;
  return players <= 2 ? kTwo : players == 3 ? kThree : kFour;
}

int getFixSeatId(int seatId, int ownSeat) {
  if (ownSeat < 0) return seatId;
  // A seat that a lying server puts outside the table still lands on one of the views.
  const int view = (MSeatId + (seatId - ownSeat)) % UserNum;
  // The remainder keeps its sign in C++: own seat 3 and seat 0 give 2 - 3 = -1, which becomes view
  // 3.
  return view < 0 ? view + UserNum : view;
}

void sortByValue(Cards& cards) {
  std::sort(cards.begin(), cards.end(),
            [](int a, int b) { return valueOf(a) != valueOf(b) ? valueOf(a) < valueOf(b) : suitOf(a) < suitOf(b); });
}

void sortByType(Cards& cards) {
  std::sort(cards.begin(), cards.end(),
            [](int a, int b) { return suitOf(a) != suitOf(b) ? suitOf(a) < suitOf(b) : valueOf(a) < valueOf(b); });
}

void sortByCardValue(Cards& cards) { sortByValue(cards); }

Groups findSameValueCards(Cards cards) {
  sortByValue(cards);
  return stretches(cards, [](int last, int card) { return valueOf(card) == valueOf(last); });
}

Groups findFlushStraight(Cards cards) {
  // The last card of one suit and the first of the next become neighbours here, so the test below
  // compares suits as well as values.
  sortByType(cards);
  return stretches(
      cards, [](int last, int card) { return suitOf(card) == suitOf(last) && valueOf(card) == valueOf(last) + 1; });
}

Groups findMelds(const Cards& cards) {
  Groups groups = findSameValueCards(cards);
  const Groups runs = findFlushStraight(cards);
  groups.insert(groups.end(), runs.begin(), runs.end());
  return groups;
}

Groups filterCards(const Groups& groups, const Cards& pileSide, const Cards& handSide) {
  Groups mixed;
  for (const Cards& group : groups) {
    bool fromPile = false, fromHand = false;
    for (const int card : group) {
      if (holds(pileSide, card))
        fromPile = true;
      else if (holds(handSide, card))
        fromHand = true;
    }
    if (fromPile && fromHand) mixed.push_back(group);
  }
  return mixed;
}

Cards minusCards(const Cards& from, const Cards& cards) {
  Cards rest;
  for (const int card : from)
    if (!holds(cards, card)) rest.push_back(card);
  return rest;
}

Cards getSelMiddleCards(const Cards& pile, int position) {
  // Positions count from 1 at the oldest card: in a pile of five, position 4 gives the two newest.
  // A position off the pile gives no cards.
  if (position < 1 || position > static_cast<int>(pile.size())) return {};
  return Cards(pile.begin() + (position - 1), pile.end());
}

std::optional<int> findTheSameValue(const Cards& a, const Cards& b) {
  for (const int card : a)
    if (holds(b, card)) return card;
  return std::nullopt;
}

Cards countNoSpecialCards(const Cards& hand, const Groups& groups) {
  Cards loose;
  for (const int card : hand)
    if (std::none_of(groups.begin(), groups.end(), [&](const Cards& group) { return holds(group, card); }))
      loose.push_back(card);
  return loose;
}

Cards getNoSpecialCards(const Groups& sets, const Groups& runs, const Cards& hand) {
  Groups all = sets;
  all.insert(all.end(), runs.begin(), runs.end());
  return countNoSpecialCards(hand, all);
}

Groups combine(const Cards& list, int size) {
  Groups result;
  Cards chosen(static_cast<std::size_t>(std::max(size, 0)));
  // Fills the members before `slot` from the first `upTo` list members.
  std::function<void(int, int)> pick = [&](int upTo, int slot) {
    if (slot == 0) {
      result.push_back(chosen);
      return;
    }
    // Stopping at `slot` leaves enough members in front for the slots still to fill. Choosing
    // three from a b c d gives b c d, a c d, a b d, a b c.
    for (int last = upTo; last >= slot; --last) {
      chosen[static_cast<std::size_t>(slot - 1)] = list[static_cast<std::size_t>(last - 1)];
      pick(last - 1, slot - 1);
    }
  };
  if (size > 0 && size <= static_cast<int>(list.size())) pick(static_cast<int>(list.size()), size);
  return result;
}

// True when the group would use up the taken pile cards and the whole hand, leaving nothing to
// discard. canBuildCard then looks for a smaller meld.
bool isAllSpecialCards(const Cards& taken, const Cards& hand, const Cards& group) {
  auto inGroup = [&](int card) { return holds(group, card); };
  return std::all_of(taken.begin(), taken.end(), inGroup) && std::all_of(hand.begin(), hand.end(), inGroup);
}

Build splitCards(const Cards& group, const Cards& pile, const Cards& hand) {
  Build build;
  for (const int card : group) {
    if (holds(pile, card))
      build.pile.push_back(card);
    else if (holds(hand, card))
      build.hand.push_back(card);
  }
  return build;
}

std::optional<Cards> isDelSomeCardsSpecial(const Cards& taken, const Cards& group, const Cards& hand) {
  const int n = static_cast<int>(group.size());
  if (n <= kMeldSize) return std::nullopt;
  // Drops as few cards as possible first. A group of three never gets here, as it has no card to
  // spare.
  for (int size = n - 1; size >= kMeldSize; --size) {
    const auto dropped = static_cast<std::size_t>(n - size);
    // Grows with the number of cards left out: with one dropped only the deepest taken card
    // counts, with two dropped either of the two deepest will do.
    const Cards deepest(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(std::min(dropped, taken.size())));
    for (const Cards& candidate : combine(group, size)) {
      if (!holdsAny(candidate, deepest)) continue;
      // The meld found may be smaller than the candidate; it is a build only while it still holds a taken card
      // and a hand card.
      for (const Cards& meld : findMelds(candidate))
        if (holdsAny(meld, deepest) && holdsAny(meld, hand)) return meld;
    }
  }
  return std::nullopt;
}

std::optional<Build> canBuildCard(const Cards& pile, const Cards& hand) {
  const Groups mixed = filterCards(findMelds(joined(hand, pile)), pile, hand);
  if (mixed.empty()) return std::nullopt;
  // Starts at the oldest pile card, because the deepest card of a meld decides how many are taken;
  // the first success therefore takes the most.
  for (int k = 1; k <= static_cast<int>(pile.size()); ++k) {
    const int card = pile[static_cast<std::size_t>(k - 1)];
    for (const Cards& group : mixed) {
      if (!holds(group, card)) continue;
      const Cards taken = getSelMiddleCards(pile, k);
      // A taken card outside the group goes to the hand, so it serves as the leftover just as an
      // unused hand card does.
      if (!isAllSpecialCards(taken, hand, group)) return splitCards(group, pile, hand);
      // With 5 6 8 in the hand and 7 as the newest pile card, all of one suit, the run 5 6 7 8
      // would empty the hand. The first reduction tried is 6 7 8, which keeps the 5 to discard.
      if (const auto reduced = isDelSomeCardsSpecial(taken, group, hand)) return splitCards(*reduced, pile, hand);
    }
  }
  return std::nullopt;
}

bool canSelBuidCard(const Cards& selPile, const Cards& selHand, const Cards& hand, const Cards& pile) {
  if (selPile.empty() || selHand.empty()) return false;
  const Groups mixed = filterCards(findMelds(joined(selHand, selPile)), selPile, selHand);
  // One group covering the whole selection is required; a selection with a stray card, or one
  // holding two melds, is refused.
  if (mixed.size() != 1 || mixed.front().size() != selPile.size() + selHand.size()) return false;
  const Cards& meld = mixed.front();
  const auto deepest = std::find_if(pile.begin(), pile.end(), [&](int card) { return holds(meld, card); });
  // Everything from the deepest selected card to the newest is taken, selected or not. Playing the
  // full hand is refused only when no unselected pile card comes along to replace it.
  const auto takenCount = static_cast<std::size_t>(pile.end() - deepest);
  const bool everyHandCard = std::all_of(hand.begin(), hand.end(), [&](int card) { return holds(selHand, card); });
  return !(takenCount == selPile.size() && everyHandCard);
}

bool judgeSelDangerBuild(const Cards& pile, const Cards& selHand) {
  if (selHand.size() != 1) return false;
  const int card = selHand.front();
  // The pile is searched as a whole, so a meld counts however deep its pile cards lie.
  for (const Cards& group : findMelds(joined(selHand, pile)))
    if (holds(group, card) && holdsAny(group, pile)) return true;
  return false;
}

std::optional<Cards> canSuitCards(const TableMelds& melds, const Cards& hand, int ownSeat) {
  if (!hasOwnMeld(melds, ownSeat)) return std::nullopt;
  const Groups groups = findMelds(hand);
  if (groups.empty()) return std::nullopt;
  Cards first = groups.front();
  if (first.size() == hand.size()) {
    // Something must be left to discard.
    if (first.size() == kMeldSize) return std::nullopt;
    // Giving up an end card keeps a run unbroken: 4 5 6 7 becomes 5 6 7. A set of four becomes a
    // set of three.
    first.erase(first.begin());
  }
  return first;
}

std::optional<Cards> canSelSuitCard(const TableMelds& melds, const Cards& selected, int ownSeat) {
  if (!hasOwnMeld(melds, ownSeat)) return std::nullopt;
  const Groups groups = findMelds(selected);
  if (groups.empty() || groups.front().size() != selected.size()) return std::nullopt;
  // Returns the cards in meld order, which may differ from the order they were selected in.
  return groups.front();
}

std::optional<LayOff> baseSaveCard(const TableMelds& melds, const Cards& cards) {
  for (const auto finder : {&findFlushStraight, &findSameValueCards}) {
    for (int seat = 0; seat < UserNum; ++seat) {
      const Groups& seatMelds = melds[static_cast<std::size_t>(seat)];
      for (std::size_t meld = 0; meld < seatMelds.size(); ++meld) {
        for (const int card : cards) {
          Cards extended = seatMelds[meld];
          extended.push_back(card);
          for (const Cards& group : finder(extended)) {
            // Both tests matter: adding 9 to the run 5 6 7 still finds 5 6 7, but that group lacks
            // the 9, so the card does not fit.
            if (holds(group, card) && holdsAny(group, seatMelds[meld]))
              return LayOff{card, seat, static_cast<int>(meld) + 1};
          }
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<LayOff> canSaveCard(const TableMelds& melds, const Cards& hand, int ownSeat) {
  if (!hasOwnMeld(melds, ownSeat)) return std::nullopt;
  return baseSaveCard(melds, hand);
}

std::optional<LayOff> canSelSaveCard(const TableMelds& melds, const Cards& selected, int ownSeat) {
  if (selected.size() != 1 || !hasOwnMeld(melds, ownSeat)) return std::nullopt;
  return baseSaveCard(melds, selected);
}

std::optional<LayOff> judgeSelDangerSave(const TableMelds& melds, const Cards& selected, int ownSeat) {
  // The seat is tested by itself because hasOwnMeld also answers false for a player who is not
  // seated.
  if (!seated(ownSeat) || selected.size() != 1 || hasOwnMeld(melds, ownSeat)) return std::nullopt;
  return baseSaveCard(melds, selected);
}

Cards canNoSpecialCardsSuit(TableMelds melds, Cards cards) {
  // Each lay-off can open a place for a card refused before: on the run 5 6 7, a 9 fails until the
  // 8 is down. Every pass removes one card, so the loop ends.
  while (const auto layOff = baseSaveCard(melds, cards)) {
    melds[static_cast<std::size_t>(layOff->seatId)][static_cast<std::size_t>(layOff->meld - 1)].push_back(layOff->card);
    cards.erase(std::find(cards.begin(), cards.end(), layOff->card));
  }
  return cards;
}

// Tries the table first, then takes melds out of the hand and calls itself on the rest. Each such
// call has at least three cards fewer, so the recursion ends.
bool canOnceKnock(const TableMelds& melds, const Cards& hand, int largest) {
  const Groups sets = findSameValueCards(hand), runs = findFlushStraight(hand);

  const Cards left = canNoSpecialCardsSuit(melds, hand);
  if (left.size() <= 1) return true;
  if (left.size() >= kMeldSize) {
    // A group holds only cards of `left`, so the unsigned subtraction cannot wrap.
    for (const Groups& found : {findSameValueCards(left), findFlushStraight(left)})
      if (!found.empty() && left.size() - found.front().size() <= 1) return true;
  }

  const Cards loose = getNoSpecialCards(sets, runs, hand);
  auto without = [&](const Cards& a, const Cards& b = {}) { return minusCards(minusCards(hand, a), b); };
  auto largestOf = [&](std::size_t a, std::size_t b = 0) {
    return std::max({largest, static_cast<int>(a), static_cast<int>(b)});
  };

  if (!sets.empty() && !runs.empty()) {
    // Loose cards are in no set or run of the hand, so taking melds out cannot use them up. Two or
    // more without a place on the table end the search.
    if (leftAfterLayOffs(melds, loose) > 1) return false;
    for (const Cards& set : sets) {
      for (const Cards& run : runs) {
        const auto shared = findTheSameValue(set, run);
        // The first set and run with a card in common decide this call; further clashes are left
        // to the calls on the reduced hand.
        if (!shared) continue;
        // The shared card can serve only one of the two.
        const Groups setsLeft = findSameValueCards(minusCards(set, {*shared}));
        const Groups runsLeft = findFlushStraight(minusCards(run, {*shared}));
        const Cards* setRest = setsLeft.empty() ? nullptr : &setsLeft.front();
        const Cards* runRest = runsLeft.empty() ? nullptr : &runsLeft.front();
        // Either side can give up the card: four sevens and 7 8 9 10 leave three sevens and 8 9
        // 10. The three attempts give the shared seven to the run, to the set, or to neither.
        if (setRest && runRest)
          return canOnceKnock(melds, without(*setRest, run), largestOf(setRest->size(), run.size())) ||
                 canOnceKnock(melds, without(*runRest, set), largestOf(runRest->size(), set.size())) ||
                 canOnceKnock(melds, without(*setRest, *runRest), largestOf(setRest->size(), runRest->size()));
        // Neither survives the loss, as with three sevens and 6 7 8, so one is taken whole and the
        // other breaks up.
        if (!setRest && !runRest)
          return canOnceKnock(melds, without(set), largestOf(set.size())) ||
                 canOnceKnock(melds, without(run), largestOf(run.size()));
        // Taking only the reduced set leaves the shared card in the hand, where the run is still
        // whole for the next call.
        if (setRest)
          return canOnceKnock(melds, without(*setRest), largestOf(setRest->size())) ||
                 canOnceKnock(melds, without(set), largestOf(set.size()));
        // The mirror case: three sevens and 7 8 9 10 can part with 8 9 10 and keep the set, or
        // part with the full run.
        return canOnceKnock(melds, without(*runRest), largestOf(runRest->size())) ||
               canOnceKnock(melds, without(run), largestOf(run.size()));
      }
    }
    // No set touches any run here, so one of each can go without spoiling the other.
    return canOnceKnock(melds, without(sets.back(), runs.back()), largestOf(sets.back().size(), runs.back().size()));
  }

  if (sets.empty() && runs.empty()) {
    if (hand.size() == 1) return true;
    if (hand.empty()) return largest > kMeldSize;
    return left.size() <= 1;
  }

  // From here on the hand has sets or runs but not both, so no card is claimed by two melds.
  if (loose.size() > 1) {
    if (leftAfterLayOffs(melds, loose) <= 1) return true;
    // A spared card can also open a place for a loose one. With 7 8 9 of clubs on the table and
    // the club five and diamond jack loose, the club six from four sixes goes down, the five
    // follows, and only the jack is left.
    Groups fours;
    for (const Cards& set : sets)
      if (set.size() == kSetOfFour) fours.push_back(set);
    if (fours.empty() || fours.size() > 2) return false;
    // A set of four can spare one card to the loose ones.
    for (const Cards& four : fours)
      for (const int card : four)
        if (leftAfterLayOffs(melds, joined(loose, {card})) <= 1) return true;
    // One card from each set of four is tried only after single cards have failed.
    if (fours.size() == 2)
      for (const int a : fours[0])
        for (const int b : fours[1])
          if (leftAfterLayOffs(melds, joined(loose, {a, b})) <= 1) return true;
    return false;
  }
  if (loose.size() == 1) return true;
  const auto bigGroup = [](const Groups& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const Cards& g) { return g.size() > kMeldSize; });
  };
  // Every card is in a meld here, so the answer depends on one of more than three cards, in this
  // hand or taken out earlier. Two sets of three alone give false.
  return bigGroup(sets) || bigGroup(runs) || largest > kMeldSize;
}

}  // namespace rules::dummy
