/*
 * Plays Gaple at a sandbox table and shoots its phases, popups and chat. For a game with a given
 * ending the deal is stacked after sitting down, and the helper then plays until a phase or a
 * condition on the server's round is reached. The last test does without play: it sends the client
 * a made-up table and result.
 */
#include "room/popups/RoomChatPopup.h"
#include "room/views/DominoView.h"
#include "support/app/Tour.h"
#include "support/games/GaplePlayer.h"

namespace support {
namespace {

class GapleTour : public Tour {
 protected:
  using Ending = GaplePlayer::Ending;
  using Phase = GaplePlayer::Phase;

  void shootAfter(base::Seconds wait, std::string_view name) {
    player.wait(wait);
    shoot(name);
  }
  // Needs a round at the table, since value() fails without one. A condition that may be asked
  // before the deal has to check something else first.
  const sandbox::GapleRound& round() { return gaple.table().round().value(); }

  GaplePlayer gaple{phone, player};
};

TEST_P(GapleTour, Rules) {
  player.signInAsGuest();
  player.tap("rooms.gaple");
  player.tap("lobby.quick");
  player.tap("room.menu");
  player.tap("menu.rules");
  shootAfter(0.5s, "gaple_rules");
}

TEST_P(GapleTour, AWonGame) {
  gaple.sitDown();
  gaple.stackDeal(Ending::winsTriple);
  gaple.waitFor(Phase::countdown);
  shootAfter(1.2s, "gaple_countdown");
  gaple.waitFor(Phase::dealing);
  shootAfter(0.7s, "gaple_antes");
  shootAfter(2.1s, "gaple_deal");

  // Stops on an own turn with a tile that can be played, because the drag below takes that tile
  // from the hand.
  gaple.playUntil([&] { return round().chain().size() > 7 && gaple.isOnTurn() && round().plainMove(); });
  player.wait(3s);
  player.press(gaple.handTile(round().plainMove()->tile).position());
  player.moveTo(engine::screen().center() + engine::Vec2{60, -110});
  shoot("gaple_drag");
  player.moveTo(engine::screen().center() + engine::Vec2{-200, -260});
  // Letting go ends the drag, so the shot is taken before it, with the tile still held.
  player.release();
  player.wait(0.2s);

  gaple.playUntil(Phase::showing);
  shootAfter(0.8s, "gaple_last_tile");
  gaple.waitFor(Phase::result);
  shootAfter(1.6s, "gaple_result");
}

TEST_P(GapleTour, ABlockedGame) {
  gaple.sitDown();
  gaple.stackDeal(Ending::blocked);
  // isOnTurn() comes first because no round may have begun when the wait starts, and round() must
  // not be asked then.
  gaple.playUntil([&] { return gaple.isOnTurn() && !round().plainMove(); });
  shootAfter(0.5s, "gaple_pass");
  // With no tile to play, this move is the pass.
  gaple.move();
  shootAfter(0.9s, "gaple_pass_paid");
  gaple.playUntil(Phase::showing);
  shootAfter(1s, "gaple_blocked");
}

TEST_P(GapleTour, AutoPlayAndWaiting) {
  gaple.sitDown();
  player.waitFor("autoPlay.cancel", 60s);
  shootAfter(1s, "gaple_auto_play");
  gaple.table().standUp(*gaple.table().player(gaple.uid()), protocol::stand_reason::kAsked);
  // betweenTurns alone could be met by the game already running; waiting for a deal first makes it
  // one of the next game, watched from its start.
  gaple.waitFor(Phase::dealing);
  gaple.waitFor(Phase::betweenTurns);
  shootAfter(4s, "gaple_watching");
  player.tap("seat.3.tap");
  shootAfter(0.3s, "gaple_waiting");
}

TEST_P(GapleTour, TalkAtEverySeat) {
  gaple.sitDown();
  for (const sandbox::Player* seated : gaple.table().seated()) {
    server.game.send(gaple.uid(), protocol::Chat{seated->uid(), room::chatPhrases("GAPLECHAT").at(seated->seat)});
  }
  shootAfter(0.5s, "gaple_chat");
  player.tap("room.changeTable");
  shootAfter(0.3s, "gaple_change_table");
}

// More than a game can come to: a whole set in the chain, and every hand still full.
TEST_P(GapleTour, ACrowdedTable) {
  gaple.sitDown();
  const int own = gaple.uid();
  // With these two messages dropped, the sandbox's own game does not start on the client and wipe
  // the made-up table.
  server.game.faults.lost = {protocol::ReadyTime::kCommand, protocol::gaple::Start::kCommand};
  protocol::gaple::LoginReply snapshot{.tstatus = 1, .money = 987'654'321, .state = 1, .preBet = 200'000};
  snapshot.cards = {0, 21, 33, 52, 44, 65, 66};
  snapshot.centerCard = 11;
  // The count comes first and the tile second: 21 copies of tile 21, then 6 of tile 31. With the
  // centre tile that is 21 + 1 + 6 = 28, the size of a double-six set.
  snapshot.leftCards = std::vector(21, 21);
  snapshot.rightCards = std::vector(6, 31);
  protocol::gaple::ShowCards blocked{.ret = protocol::gaple::ShowCards::kBlocked};
  for (const sandbox::Player* seated : gaple.table().seated()) {
    blocked.users.push_back({seated->uid(), snapshot.cards});
    // The own seat has a field of its own in the snapshot and the others go into its list, while
    // the final show of hands lists everybody.
    if (seated->uid() == own) {
      snapshot.seatId = seated->seat;
    } else {
      snapshot.users.push_back({seated->uid(), seated->seat, 123'456'789, 0, 0, seated->userinfo, "", 1, 7});
    }
  }
  server.game.send(own, snapshot);
  shootAfter(0.6s, "gaple_long_chain");
  server.game.send(own, blocked);
  shootAfter(1s, "gaple_full_hands");
}

TOUR_EVERY_MARKET(GapleTour);

}  // namespace
}  // namespace support
