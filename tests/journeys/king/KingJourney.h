#pragma once

#include "support/app/Journey.h"
#include "support/games/KingPlayer.h"

namespace support {

// Begins with the player seated at a King table in the Thai market, before its first countdown.
class KingJourney : public Journey {
 protected:
  using Phase = KingPlayer::Phase;
  using Result = protocol::king::Result;

  KingJourney() : Journey({.market = "th"}) {}
  void SetUp() override { king.sitDown(); }

  sandbox::KingTable& table() { return king.table(); }
  const sandbox::KingRound& round() { return table().round().value(); }
  void hear(protocol::MessageRef message) {
    server.game.send(king.uid(), message);
    player.wait(0.1s);
  }

  KingPlayer king{phone, player};
};

}  // namespace support
