/*
 * Plays the Hundred tables, where a player bets on regions with or without a seat, and shoots a
 * full round, the room's popups and the offers made to a player short of money. Rounds run on by
 * themselves on the server, so the tests follow the table's state there and time the animations
 * from its changes. The balance a table needs is written to the server's account before joining.
 */
#include "app/net/GameSocket.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "games/hundred/HundredRoomScene.h"
#include "protocol/messages/Room.h"
#include "sandbox/game/hundred/HundredTable.h"
#include "support/app/Tour.h"
#include "support/cards/Cards.h"

namespace hundred {
namespace {

using State = sandbox::HundredTable::State;

class HundredTour : public support::Tour {
 protected:
  HundredTour() { player.signInAsGuest(); }

  sandbox::HundredTable& table() {
    // Needs the player to be at a table, which join() waits for. Casting to a reference throws
    // std::bad_cast if it is a table of another game.
    return dynamic_cast<sandbox::HundredTable&>(*server.tables.of(server.accounts.newest().uid));
  }
  void join(int gameId) {
    qv().socket.requestTable(gameId, 1);
    player.waitFor("hundred.chip.1");
    player.waitUntil([&] { return server.tables.of(server.accounts.newest().uid) != nullptr; });
  }
  void waitForState(State state) {
    player.waitUntil([&] { return table().state() == state; }, 60s);
  }
  void bet(int regionId) {
    player.tap(base::fill("hundred.region.%s", regionId));
    player.wait(0.15s);
  }
  sandbox::Player& me() { return *table().player(server.accounts.newest().uid); }
  void sit() {
    // Takes the lowest free seat and stops, as one tap is enough. With all seven taken nothing is
    // tapped, and the wait below is not met.
    for (int seat = 1; seat <= 7; ++seat) {
      if (table().playerAt(seat)) continue;
      player.tap(base::fill("seat.%s", seat));
      break;
    }
    player.waitUntil([&] { return me().isSeated(); });
  }
  // Stood up for want of money with more than the bankrupt line, the player is offered the room's pack.
  void standUpForWantOfMoney() {
    sit();
    // The reason is passed by hand because the balance is left as it is; the offer follows from
    // the reason given.
    table().standUp(me(), protocol::stand_reason::kOutOfMoney);
    player.waitUntil([&] { return !me().isSeated(); });
    player.wait(1.5s);
  }
};

TEST_P(HundredTour, ARoundFromTheBetsToTheOwnResult) {
  server.accounts.newest().money = 5'000'000;
  join(1300);
  // Waiting for the pause first makes this the start of a betting phase. Joining in the middle of
  // one could leave too little time for the bets.
  waitForState(State::waiting);
  waitForState(State::betting);
  player.wait(0.5s);
  shoot("hundred_start");
  // Region 2 wins with three threes and pays the jackpot.
  table().stackNextDeal(support::cardBytes("2d 4c 9h 3d 3c 3h 5d 6c 8h 7s 9c Jd Ks 2h 4s"));
  player.tap("hundred.chip.3");
  // The stacked cards make five hands of three, and region 2 gets the second. It is bet on twice,
  // once with each chip.
  bet(1);
  bet(2);
  player.tap("hundred.chip.2");
  bet(3);
  bet(2);
  player.wait(4s);
  shoot("hundred_betting");
  waitForState(State::waiting);
  // Counted from the end of betting, the deal is shot at 3.0 s, the reveal at 7.4 s and the payout
  // at 8.6 s.
  player.wait(3.0s);
  shoot("hundred_deal");
  player.wait(4.4s);
  shoot("hundred_reveal");
  player.wait(1.2s);
  shoot("hundred_payout");
  player.waitFor("effect.amount");
  player.wait(0.3s);
  shoot("hundred_amounts");
  player.waitFor("hundred.overlay");
  player.wait(0.8s);
  shoot("hundred_overlay");
  player.tap("hundred.overlay");
  player.waitFor("hundred.jackpot");
  player.wait(0.6s);
  shoot("hundred_jackpot");
  // The next round, sat out, shows no own result on its heaps.
  waitForState(State::betting);
  waitForState(State::waiting);
  // Falls between the reveal and the payout of the round above, at 7.4 s and 8.6 s.
  player.wait(7.8s);
  shoot("hundred_reveal_sat_out");
}

TEST_P(HundredTour, TheHistoryTheStandingPlayersTheBankQueueAndThePayOffer) {
  server.accounts.newest().money = 5'000'000;
  join(1300);
  waitForState(State::betting);
  // Lets a round end before the history is opened, so that it has a result to show.
  waitForState(State::waiting);
  waitForState(State::betting);
  player.tap("hundred.history");
  player.wait(0.8s);
  shoot("hundred_history");
  player.closePopups();
  player.tap("hundred.pot");
  player.waitFor("pot.bestWinner");
  player.wait(0.8s);
  shoot("hundred_pot");
  player.closePopups();
  player.tap("hundred.crowd");
  player.waitFor("standing.card.1");
  player.wait(0.8s);
  shoot("hundred_standing");
  player.closePopups();
  player.tap("hundred.bank");
  player.waitFor("queue.action");
  player.wait(1s);
  shoot("hundred_queue");
  player.closePopups();
  // Seated with less than the table's entry, the player is stood up before the next round and offered a purchase.
  sit();
  player.wait(0.5s);
  shoot("hundred_seated");
  // Lowered only once seated, and noticed between rounds, hence the wait through the pause to the
  // next betting.
  server.accounts.newest().money = 300;
  waitForState(State::waiting);
  waitForState(State::betting);
  player.wait(1.5s);
  shoot("hundred_pay_offer");
}

TEST_P(HundredTour, TheInRoomChipOffer) {
  server.accounts.newest().money = 5'000'000;
  join(1300);
  standUpForWantOfMoney();
  shoot("hundred_chip_offer");
}

TEST_P(HundredTour, TheGoldTableAndItsOffer) {
  // Gold is a balance apart from money, and game 11300 is played for it.
  server.accounts.newest().gold = 5'000'000;
  join(11300);
  waitForState(State::betting);
  player.wait(0.5s);
  player.tap("hundred.chip.2");
  bet(1);
  bet(4);
  player.wait(2s);
  shoot("hundred_gold");
  standUpForWantOfMoney();
  shoot("hundred_gold_offer");
}

TOUR_EVERY_MARKET(HundredTour);

}  // namespace
}  // namespace hundred
