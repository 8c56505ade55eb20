#pragma once

#include "sandbox/game/king/KingTable.h"
#include "support/app/Player.h"
#include "support/app/World.h"

namespace room {
class PokerCard;
}

namespace support {

// A player who knows King: they find a table, draw, pick and discard, and can tell whether their screen agrees with
// the server.
class KingPlayer {
 public:
  using Phase = sandbox::KingTable::Phase;

  KingPlayer(World& world, Player& player) : world_(world), player_(player) {}

  // From the start of the app to a seat, before the countdown.
  void sitDown();

  // The own player deals next and is dealt these cards; the others get hands that are nothing special.
  void stackDeal(const std::vector<int>& own);

  sandbox::KingTable& table() const;
  int uid() const;
  bool isOnTurn() const { return table().isOnTurn(uid()); }
  // Until the server is in that phase and the screen has heard of it.
  void waitFor(Phase phase);
  void waitForTurn();

  // The own hand, from left to right.
  std::vector<room::PokerCard*> hand() const;
  room::PokerCard& card(int byte) const;
  // Draws, then discards what the hand suggests.
  void drawAndDiscard();
  // With the cards that the call raised.
  void call();
  void pk();
  // Until the condition holds, drawing and discarding at every turn.
  void playUntil(const std::function<bool()>& condition);

  // Hand, backs, piles and the deck counter; every card must have landed.
  void expectCardsAsOnServer();
  void expectBalancesAsOnServer();
  // Such as seat.4.amount for ("amount").
  std::string seatPart(int uid, std::string_view part) const;

 private:
  World& world_;
  Player& player_;
};

}  // namespace support
