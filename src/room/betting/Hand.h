#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "protocol/messages/Betting.h"
#include "room/seats/SeatRotation.h"

namespace room::betting {

using protocol::betting::Turn;

enum class Status { playing, checked, folded, allIn };

Status statusAfter(int ptype, std::int64_t stack);

// An amount from the server, held to a range in which a hundred times it does not overflow.
std::int64_t saneAmount(std::int64_t amount);
// Two such amounts together, held to the same range.
std::int64_t sum(std::int64_t amount, std::int64_t other);
Turn saneTurn(Turn turn);

// The betting of the hand being played, as far as this client has heard of it. A new one is the table between hands.
struct Hand {
  bool isDealtIn(int uid) const { return players.contains(uid); }
  bool isPlaying(int uid) const { return isDealtIn(uid) && players.at(uid) != Status::folded; }
  bool isTurnOf(int uid) const { return turn && turn->uid == uid; }
  std::int64_t betAt(Seat seat) const { return bets.contains(seat) ? bets.at(seat) : 0; }
  // A player who stands up is out of the hand, and a turn of theirs is over; what they bet stays.
  void standUp(int uid) {
    players.erase(uid);
    if (isTurnOf(uid)) turn.reset();
  }

  std::optional<Seat> dealer;
  std::map<int, Status> players;      // those dealt in, by uid
  std::map<Seat, std::int64_t> bets;  // of this street; a bet stays when its player leaves
  std::optional<Turn> turn;           // until it is answered
};

}  // namespace room::betting
