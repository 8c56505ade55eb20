#pragma once

#include "support/app/Journey.h"
#include "support/games/DummyPlayer.h"

namespace support {

// Begins with the player seated at a Dummy table in the Thai market, before its first countdown.
class DummyJourney : public Journey {
 protected:
  using Phase = DummyPlayer::Phase;

  DummyJourney() : Journey({.market = "th"}) {}
  void SetUp() override { dummy.sitDown(); }

  sandbox::DummyTable& table() { return dummy.table(); }
  void hear(protocol::MessageRef message) {
    server.game.send(dummy.uid(), message);
    player.wait(0.1s);
  }

  DummyPlayer dummy{phone, player};
};

}  // namespace support
