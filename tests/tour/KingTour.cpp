/*
 * Plays the King game on a phone against the sandbox server and takes a named screenshot at chosen
 * moments. The fixture's seat helper brings the table to a phase or a turn, and `round()` reads
 * the hands that the sandbox dealt. The last two result tests send protocol messages to the phone
 * themselves instead of playing a hand out. Waits count from the step before them, so a new step
 * in between moves the later pictures.
 */
#include "support/app/Tour.h"
#include "support/games/KingPlayer.h"

namespace support {
namespace {

using Result = protocol::king::Result;

class KingTour : public Tour {
 protected:
  using Phase = KingPlayer::Phase;

  void shootAfter(base::Seconds wait, std::string_view name) {
    player.wait(wait);
    shoot(name);
  }
  // Needs a round in progress, because `value()` throws on an empty optional. The tests reach a
  // turn before they read it.
  const sandbox::KingRound& round() { return king.table().round().value(); }

  KingPlayer king{phone, player};
};

TEST_P(KingTour, LobbyAndRules) {
  player.signInAsGuest();
  if (!player.sees("rooms.king")) player.tap("tile.more");
  player.tap("rooms.king");
  shootAfter(1s, "king_lobby");
  player.tap("lobby.quick");
  player.waitFor("seat.3.amount");
  player.tap("room.menu");
  player.tap("menu.rules");
  shootAfter(0.5s, "king_rules");
}

TEST_P(KingTour, ARound) {
  king.sitDown();
  king.waitFor(Phase::countdown);
  shootAfter(1.2s, "king_countdown");
  king.waitFor(Phase::dealing);
  shootAfter(0.9s, "king_deal");
  king.waitForTurn();
  shootAfter(0.3s, "king_choice");
  player.tap("king.get");
  // The selection has to be open before the shot, and fold is tapped from it afterwards.
  player.waitFor("king.fold", 2s);
  shootAfter(0.5s, "king_selection");
  player.tap("king.fold");
  shootAfter(0.15s, "king_discard");
  king.playUntil([&] { return king.table().phase() == Phase::result; });
  shootAfter(2.2s, "king_result");
  shootAfter(3.5s, "king_result_later");
}

TEST_P(KingTour, ACallAndAPk) {
  king.sitDown();
  // The turn is tested first, so `round()` is not read while there may be no round.
  king.playUntil([&] { return king.isOnTurn() && round().mayCall(); });
  shootAfter(0.5s, "king_call_offered");
  player.tap("king.call");
  shootAfter(0.45s, "king_call");
  // Counted from the tap on call, this is 0.45 + 0.6 = 1.05 seconds.
  shootAfter(0.6s, "king_call_paid");
  king.playUntil([&] { return king.isOnTurn() && round().mayPk(); });
  player.tap("king.pk");
  shootAfter(0.4s, "king_pk");
  shootAfter(1.9s, "king_pk_badge");
}

TEST_P(KingTour, ASpecialHand) {
  king.sitDown();
  // The cards must be stacked before the deal, so this follows straight after sitting down.
  king.stackDeal({0x23, 0x27, 0x29, 0x2B, 0x2D});
  king.waitFor(Phase::result);
  shootAfter(1.4s, "king_special");
  shootAfter(4s, "king_own_win");
}

TEST_P(KingTour, AKnock) {
  king.sitDown();
  king.waitForTurn();
  std::vector<protocol::king::Outcome> users;
  for (const sandbox::KingRound::Hand& hand : round().hands()) {
    const bool own = hand.uid == king.uid();
    // One outcome per dealt hand, with the cards the table really dealt. With three rivals the
    // changes balance: 300 - 3 * 100 = 0.
    users.push_back({.uid = hand.uid,
                     .money = 20'000,
                     .gamemoney = own ? 300 : 0,
                     .changemoney = own ? 300 : -100,
                     .cards = hand.cards});
  }
  server.game.send(king.uid(), Result{.type = Result::kKnock, .users = users});
  shootAfter(1.65s, "king_knock");
}

// Another player wins the PK while a third has come out ahead by calls.
TEST_P(KingTour, APkWonBesideACallersGain) {
  king.sitDown();
  king.waitForTurn();
  // The first rival becomes the winner and the second the caller, so the round needs at least two
  // rivals.
  std::vector<int> others;
  for (const sandbox::KingRound::Hand& hand : round().hands()) {
    if (hand.uid != king.uid()) others.push_back(hand.uid);
  }
  // The turn moves to the winner before the result arrives; the own player would otherwise still
  // be on turn.
  server.game.send(king.uid(), protocol::king::Turn{others.at(0), 15, protocol::king::kChoiceTurn, 0});
  player.wait(0.1s);
  std::vector<protocol::king::Outcome> users;
  std::int64_t sum = 0;
  for (const sandbox::KingRound::Hand& hand : round().hands()) {
    // With four hands the changes are 1000, 500, -500 and -500, which sum to 500. Taking that sum
    // off the own -500 leaves -1000, and the total becomes zero.
    const std::int64_t change = hand.uid == others[0] ? 1000 : hand.uid == others[1] ? 500 : -500;
    users.push_back({.uid = hand.uid, .money = 20'000, .changemoney = change, .cards = hand.cards});
    sum += change;
  }
  // The own player paid the calls and the PK: the changes sum to nothing.
  std::ranges::find(users, king.uid(), &protocol::king::Outcome::uid)->changemoney -= sum;
  server.game.send(king.uid(), Result{.type = Result::kPkWon, .users = users});
  shootAfter(2.2s, "king_pk_won");
  shootAfter(2.6s, "king_pk_won_amounts");
}

TEST_P(KingTour, AutoPlay) {
  king.sitDown();
  king.waitForTurn();
  // Nothing answers the turn here; the test lets it pass until the cancel button shows.
  player.waitFor("autoPlay.cancel", 20s);
  shootAfter(0.6s, "king_auto_play");
}

TOUR_ONE_MARKET(KingTour, "th");

}  // namespace
}  // namespace support
