/*
 * Keeps the state of a hand as the packets tell it: the chain, the own tiles, the tile counts by
 * uid, the pot and the turn. start() and restore() both clear everything before they fill it.
 * After that turnOf() and openWith() move the turn, and play() moves a tile onto the chain.
 */
#include "games/gaple/TableModel.h"

#include <algorithm>
#include <limits>

#include "games/gaple/RoomViewPosition.h"
#include "room/TableBalance.h"

namespace gaple {
namespace {

namespace wire = protocol::gaple;

// The broadcast names the open ends after the play, and the tile's outer half is one of them.
Domino turnedByOpenEnds(Domino tile, ChainEnd end, const wire::Played& played) {
  // A right-hand tile keeps its outer half second, a left-hand one first. With 3|5 and an open end
  // of 3, the right end turns it to 5|3 and the left end leaves it.
  if (end == ChainEnd::right) return played.rightpoint == tile.first ? tile.turned() : tile;
  return played.leftpoint == tile.first ? tile : tile.turned();
}

std::int64_t sumOfAntes(const std::vector<wire::Ante>& antes) {
  std::int64_t sum = 0;
  for (const wire::Ante& ante : antes) {
    // A negative ante counts as 0, and the upper bound is the room left, so the sum stops at the
    // largest value instead of overflowing.
    sum += std::clamp<std::int64_t>(ante.baseMoney, 0, std::numeric_limits<std::int64_t>::max() - sum);
  }
  return sum;
}

}  // namespace

void TableModel::start(const wire::Start& start) {
  clear();
  takeHand(start.cards);
  for (const wire::Ante& ante : start.users) cardNums_[ante.uid] = kHandSize;
  dealerUid_ = start.dealerUid;
  pot_ = sumOfAntes(start.users);
}

void TableModel::restore(const wire::LoginReply& snapshot) {
  clear();
  takeHand(snapshot.cards);
  std::int64_t players = snapshot.state == wire::kPlaying;
  // Without the test for 0, a missing seat and a missing dealer that share a negative number would
  // make the own player the dealer.
  if (snapshot.seatId >= 0 && snapshot.seatId == snapshot.dealerId) dealerUid_ = room::ownUid();
  for (const wire::Player& user : snapshot.users) {
    cardNums_[user.uid] = user.cardNum;
    players += user.state == wire::kPlaying;
    if (user.seatId == snapshot.dealerId) dealerUid_ = user.uid;
  }
  // The own player counts too if playing: with two others playing and a preBet of 500, the pot is
  // 1500.
  pot_ = players * snapshot.preBet;
  extendChain({&snapshot.centerCard, 1}, ChainEnd::center);
  extendChain(snapshot.rightCards, ChainEnd::right);
  extendChain(snapshot.leftCards, ChainEnd::left);
}

void TableModel::openWith(int uid) {
  turnOf(uid);
  // Must follow turnOf(), which resets the flag.
  isFirstAction_ = true;
}

void TableModel::turnOf(int uid) {
  isSelfAction_ = uid == room::ownUid();
  isFirstAction_ = false;
}

std::optional<PlayedTile> TableModel::play(const wire::Played& played) {
  isSelfAction_ = false;
  // The count is taken over even if the tile is then rejected. The checks come before the hand and
  // the chain change, so a rejected tile leaves both as they were.
  cardNums_[played.uid] = played.leaveNum;
  const auto tile = Domino::fromId(played.cardid);
  const auto end = rules::chainEndOf(played.direction);
  if (!tile || !end || !chain_.hasPlaceAt(*end)) return std::nullopt;
  if (played.uid == room::ownUid()) {
    const auto held = std::ranges::find(hand_, tile->id(), &Domino::id);
    if (held == hand_.end()) return std::nullopt;
    hand_.erase(held);
  }
  const PlayedTile laid{played.uid, turnedByOpenEnds(*tile, *end, played), *end, played.leaveNum == 0};
  chain_.append(laid.tile, laid.end);
  return laid;
}

void TableModel::removePlayer(int uid) {
  cardNums_.erase(uid);
  if (uid == room::ownUid()) isSelfAction_ = false;
}

int TableModel::cardNum(int uid) const { return cardNums_.contains(uid) ? cardNums_.at(uid) : 0; }

void TableModel::takeHand(std::span<const int> ids) {
  hand_ = rules::dominoesOf(ids);
  if (hand_.size() > kHandSize) hand_.resize(kHandSize);
}

void TableModel::extendChain(std::span<const int> ids, ChainEnd end) {
  for (const Domino tile : rules::dominoesOf(ids)) {
    // Each tile is turned to face the end as it stands after the one before, so the ids must come
    // from the centre outwards.
    if (chain_.hasPlaceAt(end)) chain_.append(chain_.facing(tile, end), end);
  }
}

}  // namespace gaple
