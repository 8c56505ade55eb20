#include "DummyJourney.h"

namespace support {
namespace {

using DummyCard = DummyJourney;

// A seat opens the Dummy card; one left open when auto play takes over comes back as the same card.
TEST_F(DummyCard, ASeatOpensTheDummyCardAndAutoPlayBringsItBack) {
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.tap("seat.0.tap");
  player.waitFor("RoomUserInfoPopup");
  EXPECT_TRUE(player.sees("card.winRate"));
  EXPECT_TRUE(player.sees("card.prop.5"));

  player.waitFor("autoPlay.cancel", 30s);
  player.waitUntil([&] { return !player.sees("RoomUserInfoPopup"); }, 1s);
  player.tap("autoPlay.cancel");
  player.waitFor("RoomUserInfoPopup", 3s);
  EXPECT_TRUE(player.sees("card.winRate")) << "the card that comes back is the Dummy card";
}

}  // namespace
}  // namespace support
