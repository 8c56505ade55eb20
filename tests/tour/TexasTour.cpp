/*
 * Plays hold'em through the table's own buttons and takes pictures of a full showdown, the tip,
 * watching, the rules and a gold room. Hands are arranged on the sandbox table before they are
 * dealt, so the cards and the bots' moves are known.
 */
#include "support/app/Tour.h"
#include "support/games/TexasSeat.h"

namespace texas {
namespace {

using namespace protocol::betting;
using support::cardBytes;

class TexasTour : public support::Tour {
 protected:
  TexasTour() { player.signInAsGuest(); }

  // Built before the constructor's body signs the guest in. Each test calls join() itself, since
  // one begins in the hall and another needs a gold table.
  support::TexasSeat me{phone, player};
};

TEST_P(TexasTour, AFullTableToTheShowdown) {
  // Where hold'em is not among the hall's first tiles, it is in the grid of more games.
  if (!player.sees("rooms.texas")) player.tap("tile.more");
  player.tap("rooms.texas");
  player.wait(1.5s);
  me.join();
  // Fills just the empty seats, so bots already there keep their places.
  for (int seat = 0; seat < 9; ++seat) {
    if (!me.table().playerAt(seat)) me.table().addBot(seat);
  }
  me.bot(1).account.money = 1'400;
  me.bot(5).account.money = 2'600;
  // The player's kings make three of a kind on the flop against a flush draw. The 4h on the turn
  // completes both hands, a full house against an ace-high flush, so the player wins the showdown.
  // Bot 2 has two raises queued, 600 and then 3,000.
  me.table().arrangeNextHand(
      {.dealer = me.seat(),
       .hole = {{me.seat(), cardBytes("Ks Kd")}, {me.bot(5).seat, cardBytes("Ah Qh")}},
       .board = cardBytes("Kh 9h 4c 4h Js"),
       .moves = {{me.bot(2).seat, {{kRaise, 600}, {kRaise, 3'000}}}, {me.bot(3).seat, {{kFold}}}}});
  player.tap("texas.callAny");
  player.wait(0.3s);
  shoot("texas_pre_actions");
  // The second tap comes before the manual call, so the choice made in advance is not left to act
  // for the player.
  player.tap("texas.callAny");
  me.play("texas.call");
  me.waitForTurn();
  shoot("texas_turn");
  player.tap("texas.raise");
  player.drag("texas.thumb", {player.waitFor("texas.thumb").worldBox().center().x, 260});
  shoot("texas_slider");
  player.drag("texas.thumb", {1150, 700});
  player.wait(0.2s);
  shoot("texas_slider_top");
  player.tap("texas.allIn");
  player.waitFor("texas.banner", me.kLongHand);
  player.wait(1s);
  shoot("texas_showdown");
  player.waitFor("winner");
  player.wait(0.3s);
  shoot("texas_winner");
}

TEST_P(TexasTour, TipChartAndWatching) {
  me.join();
  player.tap("texas.tip");
  player.wait(0.55s);
  shoot("texas_tip");
  player.tap("room.standUp");
  // The hand goes on after the player stands up, and this waits for it to reach that board card.
  player.waitFor("texas.board.3", me.kLongHand);
  player.wait(3s);
  shoot("texas_watching");
  player.tap("room.menu");
  player.tap("menu.rules");
  player.wait(1s);
  shoot("texas_chart");
  player.closePopups();
  player.tap("room.changeTable");
  player.wait(0.3s);
  shoot("texas_changing_table");
}

TEST_P(TexasTour, GoldRoom) {
  me.join(me.kGold);
  player.wait(1s);
  shoot("texas_gold_waiting");
  // Bot 2 calls first and raises by its second move, so the player who calls gets another turn.
  me.table().arrangeNextHand({.dealer = me.seat(), .moves = {{me.bot(2).seat, {{kCall}, {kRaise, 250}}}}});
  me.play("texas.call");
  me.waitForTurn();
  shoot("texas_gold");
  player.tap("room.standUp");
  player.wait(0.5s);
  shoot("texas_stand_up");
  // Cancelling keeps the seat, which the fold below needs.
  player.tap("popup.cancel");
  me.play("texas.fold");
  player.wait(1s);
  shoot("texas_folded");
}

TOUR_EVERY_MARKET(TexasTour);

}  // namespace
}  // namespace texas
