#pragma once

#include "core/Services.h"
#include "room/views/DominoView.h"
#include "support/app/Journey.h"
#include "support/games/GaplePlayer.h"

namespace support {

// Begins with the player seated at a Gaple table, before its first countdown.
class GapleJourney : public Journey {
 protected:
  using Ending = GaplePlayer::Ending;
  using Phase = GaplePlayer::Phase;

  void SetUp() override { gaple.sitDown(); }

  sandbox::GapleTable& table() { return gaple.table(); }
  const sandbox::GapleRound& round() { return table().round().value(); }
  // The player at that many seats after the own one.
  int neighbour(int seats = 1) { return table().playerAt((table().player(gaple.uid())->seat + seats) % 4)->uid(); }
  void hear(protocol::MessageRef message) {
    server.game.send(gaple.uid(), message);
    player.wait(0.1s);
  }
  void waitForOpeningMove(Ending ending = Ending::wins) {
    gaple.stackDeal(ending);
    gaple.waitForTurn();
  }

  GaplePlayer gaple{phone, player};
};

}  // namespace support
