#include "app/net/GameSocket.h"
#include "games/pokdeng/PokDengRoomScene.h"
#include "sandbox/game/pokdeng/PokDengTable.h"
#include "support/app/Tour.h"

namespace pokdeng {
namespace {

using Phase = sandbox::PokDengTable::Phase;

class PokDengTour : public support::Tour {
 protected:
  PokDengTour() { player.signInAsGuest(); }

  sandbox::PokDengTable& table() { return dynamic_cast<sandbox::PokDengTable&>(*server.tables.of(account().uid)); }

  void join(int gameId) {
    qv().socket.requestTable(gameId, 1);
    player.waitForPlace(PokDengRoomScene::kName);
    player.waitUntil([&] { return server.tables.of(account().uid) && !player.reads("pokdeng.leastBet").empty(); });
    for (int seat = 1; seat < 8; ++seat) {
      if (!table().playerAt(seat) && seat != 4) table().addBot(seat);
    }
    player.wait(1s);
  }

  void waitForPhase(Phase phase) {
    player.waitUntil([&] { return table().phase() == phase; }, 90s);
  }
};

TEST_P(PokDengTour, AHandFromTheBetsToThePayout) {
  join(kChipGame);
  player.waitUntil([&] { return table().player(account().uid)->isSeated(); });
  const int started = table().handsStarted();
  player.waitUntil([&] { return table().handsStarted() > started && table().phase() == Phase::betting; }, 90s);
  player.waitFor("pokdeng.chip.1");
  player.wait(0.6s);
  shoot("pokdeng_bets");
  player.tap("pokdeng.chip.4");
  player.wait(0.4s);
  shoot("pokdeng_raise");
  player.tap("raise.5");
  player.waitUntil([&] { return table().phase() != Phase::betting; }, 90s);
  player.wait(4s);
  shoot("pokdeng_dealt");
  player.waitUntil([&] { return table().phase() == Phase::showing || table().isOnTurn(account().uid); }, 90s);
  if (table().isOnTurn(account().uid)) {
    player.wait(0.6s);
    shoot("pokdeng_turn");
    player.tap("pokdeng.draw");
  }
  waitForPhase(Phase::showing);
  player.wait(0.8s);
  shoot("pokdeng_show");
  waitForPhase(Phase::result);
  player.wait(0.6s);
  shoot("pokdeng_collect");
  player.wait(1.5s);
  shoot("pokdeng_payout");
  player.wait(0.8s);
  shoot("pokdeng_result");
}

TOUR_EVERY_MARKET(PokDengTour);

}  // namespace
}  // namespace pokdeng
