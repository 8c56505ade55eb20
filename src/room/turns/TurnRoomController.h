#pragma once

#include "room/RoomController.h"
#include "room/Types.h"
#include "room/flows/TurnClock.h"
#include "room/popups/CardOptions.h"
#include "room/turns/DelayedBalances.h"
#include "room/turns/TrustShip.h"

namespace room {

class TurnRoomScene;

// What the controllers of Gaple and King share: the ready countdown, the turn ring, auto play, the tip for a player
// who must wait, and when the table may be changed.
class TurnRoomController : public RoomController {
 protected:
  // `cover` is how auto play covers the table. `redrawn` is how the ring of the turn is drawn again when the own
  // player sits down during it.
  TurnRoomController(TurnRoomScene& scene, Seats& seats, ControllerOptions options, CoverLook cover,
                     TurnClock::Redrawn redrawn = TurnClock::Redrawn::remaining);

  // Removes what announces the last game's result.
  virtual void clearResultAnim() = 0;
  virtual void onAutoPlayChanged() {}
  // A game that overrides these calls them first.
  virtual void onReadyTime(const protocol::ReadyTime& ready);
  void onSatDown(int uid, SeatView& view) override;
  void onStoodUp(int uid) override;
  // Below this many players the table may be changed and no game is counted down.
  virtual std::size_t fewestPlayers() const { return 2; }

  // As acceptLogin, and drops all that was pending at the old table.
  bool acceptTurnLogin(int ret, int level);
  void beginGame(bool dealtIn);
  // The game is over, and nobody is in a hand any more.
  void endGame();
  void showWait();

  void startTurn(int uid, int seconds);
  void endTurn();
  // For the game's flows that start and end turns.
  TurnClock& clock() { return clock_; }
  bool isTrustShip() const { return isTrustShip_; }
  // A result has closed the cover of an auto play that still holds: it comes back.
  void coverAgain();
  // A login reply says whether the server plays for the own player.
  void restoreAutoPlay(bool on);
  // Takes the cover away; for a game whose auto play ends with the game.
  void endAutoPlay();
  static void closePlayerCards();

  DelayedBalances balances;

 private:
  void onAutoPlay(const protocol::AutoPlay& autoPlay);
  void beginAutoPlay();
  void hideWait();

  TurnRoomScene& scene_;
  Seats& seats_;
  CoverLook cover_;
  TurnClock clock_;
  bool isTrustShip_ = false;
  int cardToReopen_ = 0;  // the player card that auto play has sent away
  CardOptions cardOptions_;
};

}  // namespace room
