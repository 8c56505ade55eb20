#pragma once

#include <map>

#include "games/gaple/Types.h"
#include "protocol/messages/Gaple.h"

namespace gaple {

// A tile that the server has put on the chain.
struct PlayedTile {
  int uid = 0;
  Domino tile;  // turned as the chain keeps it
  ChainEnd end = ChainEnd::center;
  bool isLast = false;  // of the player's hand
};

// The game as the server has told it so far. The views follow it, some of them a moment later.
class TableModel {
 public:
  void clear() { *this = {}; }
  void start(const protocol::gaple::Start& start);
  void restore(const protocol::gaple::LoginReply& snapshot);

  void openWith(int uid);
  void turnOf(int uid);
  // Nothing for what is no tile, has no place on the chain, or is the player's own and not in the hand.
  std::optional<PlayedTile> play(const protocol::gaple::Played& played);
  void removePlayer(int uid);

  const rules::DominoChain& chain() const { return chain_; }
  const std::vector<Domino>& hand() const { return hand_; }
  int cardNum(int uid) const;
  int dealerUid() const { return dealerUid_; }
  std::int64_t pot() const { return pot_; }

  bool isSelfAction() const { return isSelfAction_; }
  bool getIsFirstAction() const { return isFirstAction_; }
  bool mayPlay(Domino tile) const { return isSelfAction_ && (isFirstAction_ || chain_.fits(tile)); }
  bool mustPass() const { return isSelfAction_ && !chain_.empty() && !chain_.fitsAny(hand_); }

 private:
  void takeHand(std::span<const int> ids);
  void extendChain(std::span<const int> ids, ChainEnd end);

  rules::DominoChain chain_;
  std::vector<Domino> hand_;
  std::map<int, int> cardNums_;  // by uid
  int dealerUid_ = 0;
  std::int64_t pot_ = 0;
  bool isSelfAction_ = false, isFirstAction_ = false;
};

}  // namespace gaple
