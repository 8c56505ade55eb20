/*
 * Plays dice tables against the sandbox and shoots the stages of a round. A test joins through the
 * socket, follows the round by the state of the server's table, and times the animations by fixed
 * waits from a change of state. Where the result matters, the dice are loaded while bets are open.
 */
#include "app/net/GameSocket.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "games/dice/DiceRoomScene.h"
#include "sandbox/game/dice/DiceTable.h"
#include "support/app/Tour.h"

namespace dice {
namespace {

using State = sandbox::DiceTable::State;

class DiceTour : public support::Tour {
 protected:
  DiceTour() { player.signInAsGuest(); }

  sandbox::DiceTable& table() {
    return dynamic_cast<sandbox::DiceTable&>(*server.tables.of(server.accounts.newest().uid));
  }
  void join(int gameId) {
    qv().socket.requestTable(gameId, 1);
    player.waitFor("dice.chip.1");
    // table() dereferences this lookup, so no test may call it before the server has placed the
    // player.
    player.waitUntil([&] { return server.tables.of(server.accounts.newest().uid) != nullptr; });
  }
  void waitForState(State state) {
    player.waitUntil([&] { return table().state() == state; }, 60s);
  }
  void bet(rules::dice::Bet bet) {
    player.tap(base::fill("dice.area.%s", bet.tag()));
    player.wait(0.15s);
  }
};

TEST_P(DiceTour, AHiLoRoundFromTheShakeToTheSettlement) {
  join(600);
  waitForState(State::shaking);
  player.wait(0.7s);
  shoot("dice_start");
  player.wait(2.1s);
  shoot("dice_shake");
  waitForState(State::betting);
  table().loadDice({5, 5, 1});
  player.tap("dice.chip.2");
  bet({14, 1});
  bet({15, 5});
  bet({12, 0});
  bet({11, 4});
  player.wait(4s);
  shoot("dice_betting");
  waitForState(State::waiting);
  // The waits add up from the change of state: the end at 0.9 s, the reveal at 2.8 s, the lit
  // areas at 5.6 s and the settlement at 8.6 s. Changing one shifts all that follow.
  player.wait(0.9s);
  shoot("dice_end");
  player.wait(1.9s);
  shoot("dice_reveal");
  player.wait(2.8s);
  shoot("dice_lit");
  player.wait(3.0s);
  shoot("dice_settlement");
  player.waitFor("room.result.title");
  player.wait(0.5s);
  shoot("dice_overlay");
  player.tap("room.result");
  waitForState(State::shaking);
  player.tap("dice.history");
  player.wait(0.6s);
  shoot("dice_history");
}

TEST_P(DiceTour, TipsAndAGoldTableBetweenRounds) {
  join(600);
  waitForState(State::betting);
  player.tap("dice.banker.tip");
  player.wait(0.6s);
  shoot("dice_tip");
  // The first table has to be left before the second join(), whose wait for a table would
  // otherwise be met by the old one.
  player.tap("room.menu");
  player.tap("menu.back");
  player.wait(1.5s);
  server.accounts.newest().gold = 50'000;
  join(10600);
  waitForState(State::waiting);
  player.waitFor("dice.waiting", 20s);
  player.wait(0.8s);
  shoot("dice_gold_waiting");
}

TEST_P(DiceTour, AFishPrawnCrabTable) {
  join(200);
  waitForState(State::betting);
  table().loadDice({2, 4, 6});
  bet({4, 0});
  bet({23, 0});
  bet({2, 0});
  player.wait(4s);
  shoot("crabs_betting");
  waitForState(State::waiting);
  // The same moment as the lit shot of the Hi-Lo round: 0.9 + 1.9 + 2.8 s.
  player.wait(5.6s);
  shoot("crabs_lit");
  player.wait(3.0s);
  shoot("crabs_settlement");
  // The amounts rise on the seats' plates, and the winners' seats flash.
  player.waitUntil([&] { return player.sees("seat.5.result"); }, 10s);
  player.wait(0.25s);
  shoot("crabs_amounts");
  player.tap("dice.banker.tip");
  player.wait(0.6s);
  shoot("crabs_tip");
  player.tap("dice.history");
  player.wait(0.6s);
  shoot("crabs_history");
}

TOUR_EVERY_MARKET(DiceTour);

}  // namespace
}  // namespace dice
