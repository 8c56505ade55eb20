#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/Time.h"
#include "games/texas/Types.h"
#include "protocol/messages/Betting.h"
#include "rules/PokerEvaluator.h"

namespace texas {

using protocol::betting::Turn;

enum class Status { playing, checked, folded, allIn };

Status statusAfter(int ptype, std::int64_t stack);

// An amount from the server, held to a range in which a hundred times it does not overflow.
std::int64_t saneAmount(std::int64_t amount);
Turn saneTurn(Turn turn);

// The hand being played, as far as this client has heard of it. A new one is the table between hands.
struct Hand {
  using Cards = std::array<int, 2>;

  bool isDealtIn(int uid) const { return players.contains(uid); }
  bool isPlaying(int uid) const { return isDealtIn(uid) && players.at(uid) != Status::folded; }
  bool isTurnOf(int uid) const { return turn && turn->uid == uid; }
  std::int64_t betAt(room::Seat seat) const { return bets.contains(seat) ? bets.at(seat) : 0; }
  rules::PokerEvaluator evaluate(Cards hole) const;

  std::optional<room::Seat> dealer;
  std::map<int, Status> players;            // those dealt in, by uid
  std::map<room::Seat, std::int64_t> bets;  // of this street; a bet stays when its player leaves
  Cards ownCards{};                         // card bytes, 0 for none
  std::array<int, 5> board{};
  std::optional<Turn> turn;  // until it is answered
};

}  // namespace texas
