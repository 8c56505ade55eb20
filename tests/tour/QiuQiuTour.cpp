/*
 * Photographs QiuQiu and Sangong tables: the deal, turns, raises, the showdown, the payout, the
 * gold rooms and watching without a seat. The `me` helper joins a table and plays the own seat,
 * while the tests arrange the next hand on the sandbox table so that cards and the bots' moves are
 * known. A hand has to be arranged before it is dealt, so this comes right after the table is
 * filled.
 */
#include "support/app/Tour.h"
#include "support/cards/Cards.h"
#include "support/games/QiuQiuSeat.h"

namespace qiuqiu {
namespace {

using namespace protocol::betting;
using support::QiuQiuSeat;

class QiuQiuTour : public support::Tour {
 protected:
  QiuQiuTour() { player.signInAsGuest(); }

  void fillTable() {
    // Ids that leave 1000 after division by 10,000 have nine seats, the others seven. Both 1000
    // and 11000 would give nine.
    for (int seat = 0; seat < (me.table().gameId() % 10000 == 1000 ? 9 : 7); ++seat) {
      if (!me.table().playerAt(seat)) me.table().addBot(seat);
    }
  }

  // Halfway through the first deal.
  void shootTheDeal(const std::string& game) {
    const engine::Node& flights = player.waitFor(game + ".flights");
    // The node for the flying cards can exist while it is empty, so the deal counts as begun once
    // it has children.
    player.waitUntil([&] { return !flights.children().empty(); }, me.kLongHand);
    player.wait(0.8s);
    shoot(game + "_deal");
  }

  // The own raise beside the own chips, and the raise of the top left seat, four digits long, beside its button.
  void shootTheBets(const std::string& game) {
    const int seats = game == "sangong" ? 9 : 7, topLeft = seats - 1;
    // Turns a place on the screen into a seat at the table, as the own player is drawn at place 4
    // of nine or 3 of seven. In Sangong with the own seat 2, place 8 is seat (8 - 4 + 2) % 9 = 6.
    // In QiuQiu with the own seat 5, place 6 is seat (6 - 3 + 5) % 7 = 1.
    const int dealer = (topLeft - (seats == 9 ? 4 : 3) + me.seat()) % seats;
    me.table().arrangeNextHand({.dealer = dealer, .moves = {{dealer, {{kRaise, 4'000}}}}});
    me.waitForTurn();
    player.tap(game + ".raise");
    player.tap("raise.5");
    // Here the place on the screen names the label, while the arranged move above needs the seat
    // at the table.
    player.waitUntil([&] { return player.sees(base::fill("%s.bet.%s", game, topLeft)); }, me.kLongHand);
    player.wait(0.5s);
    shoot(game + "_bets");
  }

  support::QiuQiuSeat me{phone, player};
};

TEST_P(QiuQiuTour, AHandOfTilesFromTheDealToThePayout) {
  me.join(QiuQiuSeat::kQiuQiu);
  fillTable();
  // The own player deals, one bot raises and another folds, so a single hand shows several kinds
  // of moves. The hands are fixed to make the showdown the same on each run.
  me.table().arrangeNextHand({.dealer = me.seat(),
                              .hands = {{me.seat(), {65, 43, 21, 11}}, {me.bot(1).seat, {44, 10, 55, 63}}},
                              .moves = {{me.bot(2).seat, {{kRaise, 400}}}, {me.bot(3).seat, {{kFold}}}}});
  shootTheDeal("qiuqiu");
  me.waitForTurn();
  shoot("qiuqiu_turn");
  player.tap("qiuqiu.raise");
  player.wait(0.5s);
  shoot("qiuqiu_raise");
  player.tap("raise.1");
  // The raise can bring the turn round again, so the own player calls to reach the arranging of
  // the tiles.
  me.play("qiuqiu.call");
  player.waitFor("qiuqiu.count", me.kLongHand);
  player.wait(0.8s);
  shoot("qiuqiu_arranging");
  player.tap("hand.tile1");
  player.wait(0.4s);
  player.tap("qiuqiu.confirm");
  player.waitFor("qiuqiu.shown", me.kLongHand);
  player.wait(1s);
  shoot("qiuqiu_showdown");
  player.waitFor("winner", me.kLongHand);
  player.wait(0.3s);
  shoot("qiuqiu_payout");
}

TEST_P(QiuQiuTour, AHandOfCardsFromTheDealToThePayout) {
  me.join(QiuQiuSeat::kSangong);
  fillTable();
  me.table().arrangeNextHand(
      {.dealer = me.seat(),
       .hands = {{me.seat(), support::cardBytes("Kh Qh Jh")}, {me.bot(1).seat, support::cardBytes("9s 8d 2c")}},
       .moves = {{me.bot(2).seat, {{kRaise, 400}}}, {me.bot(3).seat, {{kFold}}}}});
  shootTheDeal("sangong");
  me.waitForTurn();
  shoot("sangong_turn");
  me.play("sangong.call");
  // The second turn comes with the third card, which is why the hand needs two calls.
  me.waitForTurn();
  shoot("sangong_third_card");
  me.play("sangong.call");
  player.waitFor("sangong.shown", me.kLongHand);
  player.wait(1s);
  shoot("sangong_showdown");
  player.waitFor("winner", me.kLongHand);
  player.wait(0.3s);
  shoot("sangong_payout");
}

TEST_P(QiuQiuTour, TheBetsAndTheButtonOnTheFelt) {
  me.join(QiuQiuSeat::kQiuQiu);
  fillTable();
  shootTheBets("qiuqiu");
  player.tap("room.menu");
  player.tap("menu.back");
  // Leaving may ask for confirmation, depending on the state of the hand. The lobby has to be
  // reached before the next game is joined.
  if (player.sees("popup.ok")) player.tap("popup.ok");
  player.waitForPlace("QiuqiuLobbyScene");
  me.join(QiuQiuSeat::kSangong);
  fillTable();
  shootTheBets("sangong");
}

TEST_P(QiuQiuTour, GoldQiuQiu) {
  me.join(QiuQiuSeat::kGoldQiuQiu);
  me.waitForTurn();
  shoot("qiuqiu_gold");
}

TEST_P(QiuQiuTour, GoldSangong) {
  me.join(QiuQiuSeat::kGoldSangong);
  me.waitForTurn();
  shoot("sangong_gold");
}

TEST_P(QiuQiuTour, TipChartWatchingAndAChangeOfTable) {
  me.join(QiuQiuSeat::kQiuQiu);
  player.tap("qiuqiu.tip");
  player.wait(0.9s);
  shoot("qiuqiu_tip");
  player.tap("room.standUp");
  // Standing up may ask as well; the button to change tables then confirms that the player is only
  // watching.
  if (player.sees("popup.ok")) player.tap("popup.ok");
  player.waitFor("room.changeTable");
  // Card backs at place 3 mean that a hand is running to be watched.
  player.waitFor("qiuqiu.back.3", me.kLongHand);
  player.wait(2s);
  shoot("qiuqiu_watching");
  player.tap("room.menu");
  player.tap("menu.rules");
  player.wait(1s);
  shoot("qiuqiu_chart");
  player.closePopups();
  player.tap("room.changeTable");
  // Kept short to catch the change itself before the new table has settled.
  player.wait(0.3s);
  shoot("qiuqiu_changing_table");
}

TOUR_EVERY_MARKET(QiuQiuTour);

}  // namespace
}  // namespace qiuqiu
