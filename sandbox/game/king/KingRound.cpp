/*
 * Keeps the hands, the deck and the turn order of one round, without timers or messages. A turn
 * starts at the choice step; draw() moves it to the discard step, and discard() passes it to the
 * next hand. Callers must run check() first, because discard() takes its cards on trust.
 */
#include "sandbox/game/king/KingRound.h"

#include <algorithm>

#include "rules/Card.h"

namespace sandbox {
namespace {

int rankOf(int card) { return rules::Card::fromByte(card).rank; }

}  // namespace

// There must be at least one uid, the first being the dealer, and enough cards for every hand.
// Cards come from the back of the deck, one per player in each pass.
KingRound::KingRound(std::span<const int> uids, std::vector<int> deck) : deck_(std::move(deck)), dealer_(uids[0]) {
  for (const int uid : uids) hands_.push_back({uid});
  for (int round = 0; round < kHandSize; ++round) {
    for (Hand& hand : hands_) {
      hand.cards.push_back(deck_.back());
      deck_.pop_back();
    }
  }
}

const KingRound::Hand* KingRound::handOf(int uid) const {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  return found == hands_.end() ? nullptr : &*found;
}

bool KingRound::mayCall() const {
  if (step_ != Step::choice || lastDiscard_.empty() || lastDiscarder_ == onTurn().uid) return false;
  const int rank = rankOf(lastDiscard_.front());
  return std::ranges::any_of(onTurn().cards, [&](int card) { return rankOf(card) == rank; });
}

bool KingRound::mayPk() const { return step_ == Step::choice && onTurn().hasDiscarded; }

KingRound::Refusal KingRound::check(std::span<const int> cards, bool call) const {
  if (cards.empty() || std::ssize(cards) > kMostDiscarded) return Refusal::notHeld;
  // Working on a copy and removing each match means that a card named twice must also be held
  // twice.
  std::vector<int> held = onTurn().cards;
  for (const int card : cards) {
    const auto found = std::ranges::find(held, card);
    if (found == held.end()) return Refusal::notHeld;
    held.erase(found);
  }
  const int rank = rankOf(cards.front());
  if (!std::ranges::all_of(cards, [&](int card) { return rankOf(card) == rank; })) return Refusal::mixedRanks;
  if (call && (!mayCall() || rank != rankOf(lastDiscard_.front()))) return Refusal::wrongRank;
  return Refusal::none;
}

// The deck must not be empty.
int KingRound::draw() {
  const int card = deck_.back();
  deck_.pop_back();
  hand().cards.push_back(card);
  step_ = Step::discard;
  return card;
}

void KingRound::discard(std::span<const int> cards) {
  Hand& player = hand();
  // The dealer's discard starts the piles afresh.
  if (player.uid == dealer_) {
    for (Hand& other : hands_) other.pile.clear();
  }
  // Each card must be in the hand, since erasing a failed find is undefined.
  for (const int card : cards) player.cards.erase(std::ranges::find(player.cards, card));
  player.pile.assign(cards.begin(), cards.end());
  player.hasDiscarded = true;
  lastDiscard_ = player.pile;
  lastDiscarder_ = player.uid;
  turn_ = (turn_ + 1) % hands_.size();
  step_ = Step::choice;
}

void KingRound::forfeit(int uid) {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  // The last remaining hand is kept, so onTurn() still has a hand to refer to.
  if (found == hands_.end() || hands_.size() == 1) return;
  const auto index = static_cast<std::size_t>(found - hands_.begin());
  const bool wasOnTurn = index == turn_;
  hands_.erase(found);
  // Keeps the turn with the same player: if index 1 of four leaves while index 3 is on turn, that
  // player moves to index 2. If the last one leaves on his own turn, the modulo wraps to 0.
  if (index < turn_) --turn_;
  turn_ %= hands_.size();
  if (wasOnTurn) step_ = Step::choice;
  if (dealer_ == uid) dealer_ = hands_[index % hands_.size()].uid;
  // With its owner gone, the discard can no longer be called.
  if (lastDiscarder_ == uid) lastDiscard_.clear();
}

}  // namespace sandbox
