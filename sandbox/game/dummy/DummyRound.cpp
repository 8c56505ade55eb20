/*
 * Keeps the state of one game of Dummy and checks every move against it. A turn starts in the draw
 * step, which a draw from the stock or a build from the pile turns into the discard step; melding
 * and laying off are then open until a discard passes the turn or a knock ends the game. A
 * once-knock lifts the step and first-meld conditions until goOut closes the game. Points and
 * flowers are added to the hands as they occur, and finish adds the closing penalties and splits
 * each total into its parts.
 */
#include "sandbox/game/dummy/DummyRound.h"

#include <algorithm>

namespace sandbox {
namespace {

using namespace rules::dummy;

constexpr int kFlowerBonus = 50;
constexpr int kLowPoints = 5, kFacePoints = 10, kAcePoints = 15, kSpecialPoints = 50;
constexpr int kTen = 10;

bool holds(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

// Every card is in `from`, and none is named twice.
bool allHeldOnce(const Cards& cards, const Cards& from) {
  Cards sorted = cards;
  std::ranges::sort(sorted);
  return std::ranges::adjacent_find(sorted) == sorted.end() &&
         std::ranges::all_of(cards, [&](int card) { return holds(from, card); });
}

bool isSpecial(int card) { return card == DummyRound::kTwoOfClubs || card == DummyRound::kQueenOfSpades; }

// A set in suit order, a run ascending.
Cards arranged(Cards cards) {
  // Equal values mark a set; anything else is treated as a run, so callers pass only cards already
  // known to form a meld.
  const bool set = std::ranges::all_of(cards, [&](int card) { return valueOf(card) == valueOf(cards.front()); });
  set ? sortByValue(cards) : sortByType(cards);
  return cards;
}

// The one meld that the cards are, else nothing.
std::optional<Cards> asOneMeld(const Cards& cards) {
  const Groups groups = findMelds(cards);
  // The first group must use all the cards: four cards of which only three form a meld are
  // refused.
  if (groups.empty() || groups.front().size() != cards.size()) return std::nullopt;
  return groups.front();
}

bool remove(Cards& from, int card) {
  const auto found = std::ranges::find(from, card);
  if (found == from.end()) return false;
  from.erase(found);
  return true;
}

// Every meld of three or more that the cards hold: each group and each smaller meld inside it.
Groups subMelds(const Cards& cards) {
  Groups found;
  for (const Cards& group : findMelds(cards)) {
    // A run of five yields one meld of five, two of four and three of three; a set of four yields
    // itself and its four subsets of three. Groups below three cards add nothing.
    for (std::size_t size = group.size(); size >= 3; --size) {
      const bool set = valueOf(group.front()) == valueOf(group.back());
      if (set) {
        for (const Cards& subset : combine(group, static_cast<int>(size))) found.push_back(subset);
      } else {
        for (std::size_t from = 0; from + size <= group.size(); ++from)
          found.emplace_back(group.begin() + static_cast<std::ptrdiff_t>(from),
                             group.begin() + static_cast<std::ptrdiff_t>(from + size));
      }
    }
  }
  return found;
}

// Lays off whatever fits, one card at a time, and says which cards went, in order.
Cards layOffGreedily(TableMelds& table, Cards& cards) {
  Cards laid;
  // The table is asked again after each card, because one card can make room for another: an 8
  // laid on 5-6-7 lets a 9 follow. Both arguments are changed, and meld numbers from baseSaveCard
  // count from 1.
  while (const auto layOff = baseSaveCard(table, cards)) {
    table[static_cast<std::size_t>(layOff->seatId)][static_cast<std::size_t>(layOff->meld - 1)].push_back(layOff->card);
    remove(cards, layOff->card);
    laid.push_back(layOff->card);
  }
  return laid;
}

// Depth-first search for the fewest cards left. Each call first tries laying off everything that
// fits, then branches on every meld the hand could put down. The shared melds list is the current
// path, pushed before a branch and popped after it, while best holds copies.
void searchWayOut(const TableMelds& table, const Cards& hand, std::vector<Cards>& melds, int ownSeat,
                  std::optional<DummyRound::Plan>& best, int depth) {
  // Laying off works on copies, since the branches below must start from the untouched hand: a
  // card that fits on the table may serve better in a meld.
  TableMelds extended = table;
  Cards left = hand;
  const Cards laid = layOffGreedily(extended, left);
  if (!best || left.size() < best->left.size()) best = DummyRound::Plan{melds, laid, left};
  // One card left is good enough, as it can be the knock. The depth bounds the search to four new
  // melds.
  if (best->left.size() <= 1 || depth == 0) return;
  for (const Cards& meld : subMelds(hand)) {
    TableMelds withMeld = table;
    withMeld[static_cast<std::size_t>(ownSeat)].push_back(meld);
    melds.push_back(meld);
    searchWayOut(withMeld, minusCards(hand, meld), melds, ownSeat, best, depth - 1);
    melds.pop_back();
    if (best->left.size() <= 1) return;
  }
}

constexpr int kDeepestSearch = 4;

}  // namespace

int DummyRound::pointsOf(int card) {
  // Must come before the value test, which would give the two of clubs 5 points and the queen of
  // spades 10.
  if (isSpecial(card)) return kSpecialPoints;
  const int value = valueOf(card);
  if (value == 14) return kAcePoints;
  return value >= kTen ? kFacePoints : kLowPoints;
}

// Deals one card to each player per round. The deck must hold the full hands and one card more,
// because back and pop_back need a non-empty vector.
DummyRound::DummyRound(const std::vector<std::pair<int, int>>& uidsAndSeats, std::vector<int> deck)
    : stock_(std::move(deck)) {
  for (const auto& [uid, seat] : uidsAndSeats) hands_.push_back({uid, seat});
  const int size = handSize(static_cast<int>(hands_.size()));
  for (int round = 0; round < size; ++round) {
    for (Hand& hand : hands_) {
      hand.cards.push_back(stock_.back());
      stock_.pop_back();
    }
  }
  for (Hand& hand : hands_) sortByCardValue(hand.cards);
  firstCard_ = stock_.back();
  stock_.pop_back();
  pile_.push_back(firstCard_);
}

const DummyRound::Hand* DummyRound::handOf(int uid) const {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  return found == hands_.end() ? nullptr : &*found;
}

DummyRound::Hand* DummyRound::findHand(int uid) {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  return found == hands_.end() ? nullptr : &*found;
}

// Drops the owners to give the rule functions plain cards. Seats and melds keep their order, so
// the positions those functions return also index melds_.
TableMelds DummyRound::table() const {
  TableMelds table;
  for (std::size_t seat = 0; seat < melds_.size(); ++seat) {
    for (const Meld& meld : melds_[seat]) {
      Cards cards;
      for (const Placed& placed : meld) cards.push_back(placed.card);
      table[seat].push_back(cards);
    }
  }
  return table;
}

bool DummyRound::hasMeld(int uid) const {
  const Hand* hand = handOf(uid);
  return hand && !meldsAt(hand->seat).empty();
}

// The flower is recorded twice: on the hand for the final outcome, and in flowers_ for announcing,
// which takeFlowers empties.
void DummyRound::fire(Hand& hand, int code, int score) {
  hand.score += score;
  hand.flowers.push_back(code);
  flowers_.push_back({hand.uid, code, score});
}

// The points of the cards, and the flowers of the first card and the special cards among them.
int DummyRound::meldScore(Hand& hand, const Cards& cards) {
  // Returns the card points alone, while flower bonuses reach the hand through fire. For 5-6-7
  // with the 7 as first card it returns 15, but the hand gains 65.
  int score = 0;
  for (const int card : cards) score += pointsOf(card);
  hand.score += score;
  for (const int card : cards) {
    if (card == firstCard_) fire(hand, P_FIRSTCARD, kFlowerBonus);
    if (isSpecial(card)) fire(hand, P_SPECAILCARD, 0);
  }
  return score;
}

std::optional<int> DummyRound::draw() {
  if (over_ || step_ != Step::draw || stock_.empty()) return std::nullopt;
  const int card = stock_.back();
  stock_.pop_back();
  hand().cards.push_back(card);
  step_ = Step::discard;
  return card;
}

std::optional<DummyRound::Built> DummyRound::build(const Cards& fromHand, const Cards& fromPile) {
  Hand& own = hand();
  if (over_ || step_ != Step::draw) return std::nullopt;
  const bool held = allHeldOnce(fromHand, own.cards) && allHeldOnce(fromPile, pile_);
  if (!held || !canSelBuidCard(fromPile, fromHand, own.cards, pile_)) return std::nullopt;

  Cards all = fromHand;
  all.insert(all.end(), fromPile.begin(), fromPile.end());
  const Cards meld = arranged(all);
  // Finds the deepest chosen pile card; it and everything above it are taken. From a pile of A, B,
  // C, D with B and D chosen, C goes into the hand.
  const auto deepest = std::ranges::find_if(pile_, [&](int card) { return holds(fromPile, card); });
  const Cards taken(deepest, pile_.end());
  // Has to be read before the pile is cut. While nobody has discarded, lastDiscarder_ is 0, so
  // taking the turned-up first card penalises no one.
  const bool tookTheNewest = holds(fromPile, pile_.back()) && lastDiscarder_ != 0;
  pile_.erase(deepest, pile_.end());

  Built built{minusCards(taken, fromPile), meld, 0};
  for (const int card : fromHand) remove(own.cards, card);
  own.cards.insert(own.cards.end(), built.intoHand.begin(), built.intoHand.end());
  Meld placed;
  for (const int card : meld) placed.push_back({card, own.uid});
  melds_[static_cast<std::size_t>(own.seat)].push_back(placed);
  built.score = meldScore(own, meld);
  if (tookTheNewest) {
    // Remembered for the rest of the turn, so that a knock in the same turn costs the feeder a
    // second penalty, 100 in all.
    tookFromUid_ = lastDiscarder_;
    if (Hand* feeder = findHand(lastDiscarder_)) fire(*feeder, D_DUMMY, -kFlowerBonus);
  }
  step_ = Step::discard;
  return built;
}

// Outside a once-knock the player needs a meld on the table already, and the first one comes from
// build. Using up the hand ends the game at once, except in a once-knock, where goOut does that.
std::optional<int> DummyRound::meld(const Cards& cards) {
  Hand& own = hand();
  if (over_ || (step_ != Step::discard && !onceKnock_) || (!hasMeld(own.uid) && !onceKnock_)) return std::nullopt;
  if (!allHeldOnce(cards, own.cards)) return std::nullopt;
  const auto meld = asOneMeld(cards);
  if (!meld) return std::nullopt;
  for (const int card : *meld) remove(own.cards, card);
  Meld placed;
  for (const int card : *meld) placed.push_back({card, own.uid});
  melds_[static_cast<std::size_t>(own.seat)].push_back(placed);
  const int score = meldScore(own, *meld);
  if (own.cards.empty() && !onceKnock_) endByKnock(true, 0);
  return score;
}

std::optional<DummyRound::LaidOff> DummyRound::layOff(int card) {
  Hand& own = hand();
  if (over_ || (step_ != Step::discard && !onceKnock_) || (!hasMeld(own.uid) && !onceKnock_)) return std::nullopt;
  if (!holds(own.cards, card)) return std::nullopt;
  const auto found = baseSaveCard(table(), {card});
  if (!found) return std::nullopt;
  remove(own.cards, card);
  Meld& meld = melds_[static_cast<std::size_t>(found->seatId)][static_cast<std::size_t>(found->meld - 1)];
  // A set keeps its order with the new card last; a run stays ascending.
  meld.push_back({card, own.uid});
  // The new card is last, so the first two are older cards of the meld and tell a set from a run.
  if (valueOf(meld[0].card) != valueOf(meld[1].card)) {
    Cards cards;
    for (const Placed& placed : meld) cards.push_back(placed.card);
    cards = arranged(cards);
    Meld sorted;
    // Sorting works on bare cards, so each placed card is looked up again to keep its owner, who
    // scores it in finish.
    for (const int each : cards) sorted.push_back(*std::ranges::find(meld, each, &Placed::card));
    meld = sorted;
  }

  const auto owner = std::ranges::find(hands_, found->seatId, &Hand::seat);
  // The uid is 0 when the meld's player has forfeited and only the melds remain. The meld index
  // returned here counts from 0.
  LaidOff laid{card, owner == hands_.end() ? 0 : owner->uid, found->seatId, found->meld - 1, 0};
  laid.score = meldScore(own, {card});
  if (own.cards.empty() && !onceKnock_) endByKnock(true, 0);
  return laid;
}

bool DummyRound::discard(int card) {
  Hand& own = hand();
  // The last card cannot be discarded, only knocked with. The removal stands last in the
  // condition, so a refused discard leaves the hand unchanged.
  if (over_ || step_ != Step::discard || own.cards.size() <= 1 || !remove(own.cards, card)) return false;
  pile_.push_back(card);
  lastDiscarder_ = own.uid;
  passTurn();
  return true;
}

bool DummyRound::knock() {
  Hand& own = hand();
  if (over_ || step_ != Step::discard || own.cards.size() != 1) return false;
  const int card = own.cards.front();
  // Taken out of the hand before the game ends, so finish does not count the knocked card against
  // the player.
  own.cards.clear();
  endByKnock(false, card);
  return true;
}

// Changes nothing in the round. The first step of the search already stores a plan, so there is
// always a result, and the caller must look at its left cards to see whether the hand really gets
// out.
std::optional<DummyRound::Plan> DummyRound::wayOut(const TableMelds& table, const Cards& hand, int ownSeat) {
  std::optional<Plan> best;
  std::vector<Cards> melds;
  searchWayOut(table, hand, melds, ownSeat, best, kDeepestSearch);
  return best;
}

// In either step of the turn.
bool DummyRound::mayOnceKnock() const { return !over_ && canOnceKnock(table(), onTurn().cards); }

void DummyRound::goOut() {
  // The last card is the knock; anything else that could not be laid down still counts against the hand.
  Cards& cards = hand().cards;
  int last = 0;
  if (!cards.empty()) {
    last = cards.back();
    cards.pop_back();
  }
  endByKnock(last == 0, last);
}

// Looks at the melds in front of the player, including cards others laid off there, but not at the
// player's cards on other melds. No melds means no flush.
bool DummyRound::isFlush(int uid) const {
  const Hand* own = handOf(uid);
  int suit = -1;
  for (const Meld& meld : meldsAt(own->seat)) {
    for (const Placed& placed : meld) {
      if (suit == -1) suit = suitOf(placed.card);
      if (suitOf(placed.card) != suit) return false;
    }
  }
  return suit != -1;
}

// A once-knock doubles, and quadruples when every meld is of one suit; else all of one suit doubles; else the last
// card or the last meld decides the flower.
void DummyRound::endByKnock(bool emptied, int lastCard) {
  Hand& own = hand();
  over_ = true;
  knocker_ = own.uid;
  const bool flush = isFlush(own.uid);
  int code = P_KNOCK;
  if (onceKnock_) {
    code = flush ? P_SUPER_KNOCK : P_ONCE_KNOCK;
  } else if (flush) {
    code = P_FLUSH_KNOCK;
  } else if (!emptied && isSpecial(lastCard)) {
    code = P_SPECIAL_KNOCK;
  } else if (emptied) {
    code = P_SUIT_KNOCK;
  }
  // Only reported through multiple(); the knock's own bonus stays 50 whatever the multiple is.
  multiple_ = code == P_SUPER_KNOCK ? 4 : (code == P_ONCE_KNOCK || code == P_FLUSH_KNOCK) ? 2 : 1;
  fire(own, code, kFlowerBonus);
  knockScore_ = kFlowerBonus;
  if (tookFromUid_ != 0) {
    if (Hand* feeder = findHand(tookFromUid_)) fire(*feeder, D_KNOCK, -kFlowerBonus);
  }
}

void DummyRound::passTurn() {
  tookFromUid_ = 0;
  step_ = Step::draw;
  // An empty stock ends the game after the discard. The turn does not move and knocker_ stays 0,
  // which marks a game without a knock.
  if (stock_.empty()) {
    over_ = true;
    return;
  }
  turn_ = (turn_ + 1) % hands_.size();
}

// Call it once, after the game is over: each call would add the penalties to the scores again.
// They all come before the outcomes, which copy the scores and flowers.
std::vector<DummyRound::Outcome> DummyRound::finish() {
  for (Hand& hand : hands_) {
    if (holds(hand.cards, firstCard_)) fire(hand, D_FIRSTCARD, -kFlowerBonus);
    for (const int card : hand.cards)
      if (isSpecial(card)) fire(hand, D_SPECIALCARD, -kFlowerBonus);
    if (!hasMeld(hand.uid)) {
      fire(hand, D_SCORE, -kFlowerBonus);
      if (multiple_ > 1) fire(hand, D_UNLUCK, 0);
    }
  }
  std::vector<Outcome> outcomes;
  for (const Hand& hand : hands_) {
    Outcome outcome{.uid = hand.uid, .seat = hand.seat, .held = hand.cards, .flowers = hand.flowers};
    // Goes through the melds of all seats, because a card counts for whoever placed it, even on
    // another player's meld.
    for (const auto& seatMelds : melds_) {
      for (const Meld& meld : seatMelds) {
        for (const Placed& placed : meld) {
          if (placed.owner != hand.uid) continue;
          outcome.melded.push_back(placed.card);
          outcome.suitScores += pointsOf(placed.card);
        }
      }
    }
    for (const int card : hand.cards) outcome.handScores -= pointsOf(card);
    // The running score holds melded cards and flowers together, so the flowers are what remains:
    // a score of 65 with 15 in melds leaves 50. Cards still held are counted separately, as
    // negative handScores.
    outcome.flowerScores = hand.score - outcome.suitScores;
    outcomes.push_back(outcome);
  }
  return outcomes;
}

// The melds stay on the table, where the others may still lay off.
void DummyRound::forfeit(int uid) {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  if (found == hands_.end()) return;
  const auto at = static_cast<std::size_t>(found - hands_.begin());
  hands_.erase(found);
  if (hands_.empty()) return;
  // Keeps turn_ on the same player when someone earlier in the order leaves: from index 2 it
  // becomes 1. When the player on turn leaves, the next one slides into that index, or index 0
  // takes over at the end, and starts with a draw.
  if (at < turn_) {
    --turn_;
  } else if (at == turn_) {
    if (turn_ >= hands_.size()) turn_ = 0;
    step_ = Step::draw;
    tookFromUid_ = 0;
    // As when a turn passes: with nothing left to draw the game is over.
    if (stock_.empty()) over_ = true;
  }
  // The last player left wins as the knocker, without a knock flower or knock score.
  if (hands_.size() == 1 && !over_) {
    over_ = true;
    knocker_ = hands_.front().uid;
  }
}

}  // namespace sandbox
