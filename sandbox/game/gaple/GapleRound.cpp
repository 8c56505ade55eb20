/*
 * Keeps the hands, the chain and the turn of one game and judges when it ends and who has won. A
 * move goes through play, which changes the hand and the chain and then hands the turn on with
 * pass. The end is not stored but worked out from the hands and the chain at each question.
 */
#include "sandbox/game/gaple/GapleRound.h"

#include <algorithm>

namespace sandbox {
namespace {

using rules::ChainEnd;
using rules::Domino;

// Gives 1 for a plain tile, 2 for a double, 3 for a tile that fits both ends and 4 for a double
// that does.
int rateOfLastTile(const rules::DominoChain& chain, Domino tile) {
  const bool fitsBoth = chain.fits(tile, ChainEnd::left) && chain.fits(tile, ChainEnd::right);
  return 1 + tile.isDouble() + 2 * fitsBoth;
}

}  // namespace

GapleRound::GapleRound(std::span<const int> uids, std::span<const Domino> deck) {
  for (const int uid : uids) {
    const auto dealt = deck.subspan(hands_.size() * kHandSize, kHandSize);
    hands_.push_back({uid, {dealt.begin(), dealt.end()}});
  }
}

const GapleRound::Hand* GapleRound::handOf(int uid) const {
  const auto found = std::ranges::find(hands_, uid, &Hand::uid);
  return found == hands_.end() ? nullptr : &*found;
}

bool GapleRound::holds(Domino tile) const { return std::ranges::count(onTurn().tiles, tile.id(), &Domino::id) > 0; }

std::optional<GapleRound::Move> GapleRound::plainMove() const {
  std::optional<Move> best;
  for (const Domino tile : onTurn().tiles) {
    for (const ChainEnd end : {ChainEnd::center, ChainEnd::left, ChainEnd::right}) {
      if (chain_.fits(tile, end) && (!best || tile.pips() > best->tile.pips())) best = {tile, end};
    }
  }
  return best;
}

void GapleRound::play(Move move) {
  Hand& hand = hands_[turn_];
  std::erase_if(hand.tiles, [&](Domino tile) { return tile.id() == move.tile.id(); });
  // Must precede the append: the rate depends on the ends the tile found, not on those it leaves.
  if (hand.tiles.empty()) rate_ = rateOfLastTile(chain_, move.tile);
  chain_.append(chain_.facing(move.tile, move.end), move.end);
  lastToPlay_ = hand.uid;
  pass();
}

void GapleRound::pass() { turn_ = (turn_ + 1) % hands_.size(); }

void GapleRound::forfeit(int uid) {
  const Hand* hand = handOf(uid);
  if (!hand || hands_.size() == 1) return;
  const std::size_t index = hand - hands_.data();
  hands_.erase(hands_.begin() + index);
  // Keeps the turn in place. With turn_ 2, losing hand 0 gives 1; with turn_ 3, losing hand 3 of
  // four wraps to 0.
  turn_ = (turn_ - (index < turn_)) % hands_.size();
}

bool GapleRound::isBlocked() const {
  return !someoneWentOut() &&
         std::ranges::none_of(hands_, [&](const Hand& hand) { return chain_.fitsAny(hand.tiles); });
}

bool GapleRound::isOver() const { return hands_.size() == 1 || someoneWentOut() || isBlocked(); }

int GapleRound::winner() const {
  // Fewest pips win, then fewest tiles, so an empty hand beats a lone double blank.
  const auto weight = [](const Hand& hand) { return std::pair(rules::pipTotal(hand.tiles), hand.tiles.size()); };
  return std::ranges::min_element(hands_, {}, weight)->uid;
}

bool GapleRound::someoneWentOut() const {
  return std::ranges::any_of(hands_, [](const Hand& hand) { return hand.tiles.empty(); });
}

}  // namespace sandbox
