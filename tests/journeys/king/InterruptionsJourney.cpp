#include "KingJourney.h"
#include "app/Const.h"
#include "app/player/PlayerManager.h"

namespace support {
namespace {

enum class Interruption { background, droppedConnection };

class KingInterruptions : public KingJourney, public testing::WithParamInterface<Interruption> {
 protected:
  void interrupt(base::Seconds absence = 0.3s) {
    const auto logins = server.game.received<protocol::LoginRoom>().size();
    if (GetParam() == Interruption::background) {
      phone.goToBackground();
      phone.returnAfter(absence);
    } else {
      server.game.dropAll();
    }
    player.waitUntil([&] { return server.game.received<protocol::LoginRoom>().size() > logins; });
    player.wait(0.15s);
  }

  // At the next moment when nothing is in flight.
  void expectTableRight() {
    player.waitUntil([&] { return table().phase() != Phase::betweenTurns && table().phase() != Phase::dealing; });
    king.expectCardsAsOnServer();
  }
};

TEST_P(KingInterruptions, TheTableIsRightAgainInEveryPhase) {
  const auto ownTurn = [&] { return king.isOnTurn(); };
  const auto inPhase = [&](Phase phase) { return [this, phase] { return table().phase() == phase; }; };
  const std::pair<const char*, std::function<bool()>> moments[] = {
      {"countdown", inPhase(Phase::countdown)},
      {"deal", inPhase(Phase::dealing)},
      {"own turn", ownTurn},
      {"card in flight", inPhase(Phase::betweenTurns)},
      {"another's turn", [&] { return table().phase() == Phase::turn && !ownTurn(); }},
      {"result", inPhase(Phase::result)},
      {"next round", ownTurn},
  };
  for (const auto& [moment, hasCome] : moments) {
    SCOPED_TRACE(moment);
    king.playUntil(hasCome);
    interrupt();
    EXPECT_EQ(player.sees("room.countdown"), table().phase() == Phase::countdown);
    expectTableRight();
    if (table().phase() != Phase::result) king.expectBalancesAsOnServer();
  }
}

TEST_P(KingInterruptions, ComingBackEndsAutoPlay) {
  king.waitForTurn();
  player.waitFor("autoPlay.cancel", 20s);
  interrupt(5s);
  EXPECT_FALSE(player.sees("autoPlay.cancel"));
  king.waitForTurn();
  player.wait(0.3s);
  king.expectCardsAsOnServer();
  king.drawAndDiscard();
}

INSTANTIATE_TEST_SUITE_P(, KingInterruptions,
                         testing::Values(Interruption::background, Interruption::droppedConnection),
                         [](const auto& test) {
                           return test.param == Interruption::background ? "background" : "dropped";
                         });

}  // namespace
}  // namespace support
