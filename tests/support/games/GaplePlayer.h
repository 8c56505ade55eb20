#pragma once

#include "sandbox/game/gaple/GapleTable.h"
#include "support/app/Player.h"
#include "support/app/World.h"

namespace room {
class DominoView;
}

namespace support {

// A player who knows Gaple: they find a table, drag tiles, and can tell whether their screen agrees with the server.
class GaplePlayer {
 public:
  using Phase = sandbox::GapleTable::Phase;
  // What a stacked game comes to when the player makes the plain moves. In each of them the player has to pass.
  enum class Ending { wins, winsTriple, loses, blocked };

  GaplePlayer(World& world, Player& player) : world_(world), player_(player) {}

  // From the start of the app to a seat, before the countdown.
  void sitDown();
  // The player deals.
  void stackDeal(Ending ending);

  sandbox::GapleTable& table() const;
  int uid() const;
  bool isOnTurn() const { return table().isOnTurn(uid()); }
  // Until the server is in that phase and the screen has heard of it.
  void waitFor(Phase phase);
  void waitForTurn();

  std::vector<room::DominoView*> tiles(std::string_view name = "hand.tile") const;  // from left to right
  room::DominoView& handTile(rules::Domino tile) const;
  void play(sandbox::GapleRound::Move move);
  // The plain move, or a pass.
  void move();
  void playUntil(const std::function<bool()>& condition);
  void playUntil(Phase phase);

  // Hand, lit tiles, chain, tile counts and pot; no tile may be in flight.
  void expectTilesAsOnServer();
  void expectBalancesAsOnServer();
  // Such as seat.4.tiles for ("tiles").
  std::string seatPart(int uid, std::string_view part) const;

 private:
  void expectChain(const rules::DominoChain& chain);

  World& world_;
  Player& player_;
};

}  // namespace support
