#pragma once

#include <array>
#include <optional>
#include <vector>

// The meld rules of Dummy, on the card bytes of the wire: suit 0 to 3 (diamond, club, heart, spade) in the high four
// bits, value 2 to 14 in the low four, the ace always high. A set is three or more cards of one value, a run three or
// more of one suit in a row (no wrap past the ace). Building takes discard-pile cards into a new meld; laying off adds
// one hand card to a meld on the table. The discard pile is oldest first, and taking its card at one position takes
// every newer card too. The functions keep no state; those that depend on the player's seat take it as an argument
// (the server's seat number, -1 while not seated). The server rules every move: these offer and check them.
namespace rules::dummy {

using Cards = std::vector<int>;
using Groups = std::vector<Cards>;
// The melds on the table by server seat 0 to 3, each seat's in the order they were laid.
using TableMelds = std::array<Groups, 4>;

inline constexpr int UserNum = 4, MSeatId = 2, kNoSeat = -1;

// The cards dealt to each player: 11 for two players, 9 for three, 7 for four.
int handSize(int players);

constexpr int valueOf(int card) { return card % 16; }
constexpr int suitOf(int card) { return card / 16; }

// The view seat of a server seat: the own seat is drawn at MSeatId. Not seated, each seat is its own view.
int getFixSeatId(int seatId, int ownSeat);

void sortByValue(Cards& cards);  // by value, then suit
void sortByType(Cards& cards);   // by suit, then value
void sortByCardValue(Cards& cards);

// The sets in ascending value, each in suit order; four of a value are one set.
Groups findSameValueCards(Cards cards);
// The runs in suit order, each ascending; a stretch of five or more is one run.
Groups findFlushStraight(Cards cards);
// The sets, then the runs.
Groups findMelds(const Cards& cards);

// A move split into what comes from the hand and what from the discard pile, each in the meld's order.
struct Build {
  Cards hand, pile;
  bool operator==(const Build&) const = default;
};

// The build that takes the most pile cards; among those, sets before runs. A build never leaves the hand empty and
// always holds a hand card.
std::optional<Build> canBuildCard(const Cards& pile, const Cards& hand);
// Whether the selected pile and hand cards are exactly one meld that leaves a card in the hand.
bool canSelBuidCard(const Cards& selPile, const Cards& selHand, const Cards& hand, const Cards& pile);
// Whether the one selected card would make a meld with the pile, and so hand the next player a build.
bool judgeSelDangerBuild(const Cards& pile, const Cards& selHand);
// For a build of `group` that would take every hand card: a smaller meld that keeps the deepest taken pile cards and
// at least one card of `hand`.
std::optional<Cards> isDelSomeCardsSpecial(const Cards& taken, const Cards& group, const Cards& hand);

// A meld of hand cards that leaves a card to discard; only once the own seat has a meld of its own.
std::optional<Cards> canSuitCards(const TableMelds& melds, const Cards& hand, int ownSeat);
// The selection when it is exactly one meld; only once the own seat has a meld.
std::optional<Cards> canSelSuitCard(const TableMelds& melds, const Cards& selected, int ownSeat);

struct LayOff {
  int card = 0;
  int seatId = 0;  // whose meld takes it
  int meld = 0;    // that seat's meld, from 1
  bool operator==(const LayOff&) const = default;
};

// The first card that extends a meld: every run of every seat is tried before any set.
std::optional<LayOff> baseSaveCard(const TableMelds& melds, const Cards& cards);
std::optional<LayOff> canSaveCard(const TableMelds& melds, const Cards& hand, int ownSeat);
std::optional<LayOff> canSelSaveCard(const TableMelds& melds, const Cards& selected, int ownSeat);
// A lay-off of the one selected card while the own seat has no meld to lay it off from: discarding it is risky.
std::optional<LayOff> judgeSelDangerSave(const TableMelds& melds, const Cards& selected, int ownSeat);

// The cards left after laying off whatever fits, one card at a time, each onto the melds as extended so far.
Cards canNoSpecialCardsSuit(TableMelds melds, Cards cards);
// Whether the whole hand can go out in one turn. `largest` is the largest meld taken out so far.
bool canOnceKnock(const TableMelds& melds, const Cards& hand, int largest = 0);

// Every choice of `size` members of `list` in the order the once-knock and the build reduction try them: the last
// member's position from the end downwards, and the earlier members the same way.
Groups combine(const Cards& list, int size);
bool isAllSpecialCards(const Cards& taken, const Cards& hand, const Cards& group);
Build splitCards(const Cards& group, const Cards& pile, const Cards& hand);
// The groups that hold a card of the pile side and another of the hand side.
Groups filterCards(const Groups& groups, const Cards& pileSide, const Cards& handSide);
Cards minusCards(const Cards& from, const Cards& cards);
Cards getSelMiddleCards(const Cards& pile, int position);  // from the 1-based position to the newest
std::optional<int> findTheSameValue(const Cards& a, const Cards& b);
Cards countNoSpecialCards(const Cards& hand, const Groups& groups);
Cards getNoSpecialCards(const Groups& sets, const Groups& runs, const Cards& hand);

}  // namespace rules::dummy
