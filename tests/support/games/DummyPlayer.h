#pragma once

#include <map>

#include "sandbox/game/dummy/DummyTable.h"
#include "support/app/Player.h"
#include "support/app/World.h"

namespace room {
class PokerCard;
}

namespace support {

// A player who knows Dummy: they find a table, get ready, draw, build, meld, lay off and discard, and can tell
// whether their screen agrees with the server.
class DummyPlayer {
 public:
  using Phase = sandbox::DummyTable::Phase;
  using Cards = std::vector<int>;

  DummyPlayer(World& world, Player& player) : world_(world), player_(player) {}

  // From the start of the app to a seat at a chip table, before the countdown.
  void sitDown();

  // The next game begins with `first`; they and the players after them in seat order are dealt the hands given
  // (the rest at random), then `firstCard` is turned up and the stock is drawn from `stock` on.
  void stackDeal(int first, const std::map<int, Cards>& hands, int firstCard, const Cards& stock = {});
  // The seated player just before the own player in seat order.
  int playerBefore() const;

  sandbox::DummyTable& table() const;
  const sandbox::DummyRound& round() const { return table().round().value(); }
  int uid() const;
  bool isOnTurn() const { return table().isOnTurn(uid()); }
  // Until the server is in that phase and the screen has heard of it.
  void waitFor(Phase phase);
  void waitForTurn();
  // Taps ready, and waits for the deal.
  void readyAndWaitForDeal();

  // The own hand from left to right, the pile oldest first, the melds drawn at a view.
  std::vector<room::PokerCard*> hand() const;
  Cards handBytes() const;
  // The hand cards that stand raised, from left to right.
  Cards chosenBytes() const;
  Cards pileBytes() const;
  Cards meldBytesAt(int view) const;
  room::PokerCard& card(int byte) const;
  void tapCard(int byte);
  void tapPileCard(int byte);
  // Draws, then discards the card worth least that feeds nobody, or knocks with the last.
  void drawAndDiscard();
  // Until the condition holds, drawing and discarding at every turn.
  void playUntil(const std::function<bool()>& condition);

  // Hand, pile, melds, stock and scores; every card must have landed.
  void expectTableAsOnServer();
  void expectBalancesAsOnServer();
  // Such as seat.2.score for ("score").
  std::string seatPart(int uid, std::string_view part) const;
  // The view at which the server's seat is drawn.
  int viewOf(int seat) const;

 private:
  World& world_;
  Player& player_;
};

}  // namespace support
