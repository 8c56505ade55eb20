#include "room/views/DominoView.h"
#include "support/app/GaplePlayer.h"
#include "support/app/Tour.h"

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
  const sandbox::GapleRound& round() { return gaple.table().round().value(); }

  GaplePlayer gaple{phone, player};
};

TEST_P(GapleTour, Lobby) {
  player.signInAsGuest();
  player.tap("rooms.gaple");
  shootAfter(1s, "gaple_lobby");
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
  shootAfter(2.8s, "gaple_deal");

  gaple.playUntil([&] { return round().chain().size() > 7 && gaple.isOnTurn() && round().plainMove(); });
  player.wait(3s);
  player.press(gaple.handTile(round().plainMove()->tile).position());
  player.moveTo(engine::screen().center() + engine::Vec2{60, -110});
  shoot("gaple_drag");
  player.moveTo(engine::screen().center() + engine::Vec2{-200, -260});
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
  gaple.playUntil([&] { return gaple.isOnTurn() && !round().plainMove(); });
  shootAfter(0.5s, "gaple_pass");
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
  gaple.waitFor(Phase::dealing);
  gaple.waitFor(Phase::betweenTurns);
  shootAfter(4s, "gaple_watching");
  player.tap("seat.3.tap");
  shootAfter(0.3s, "gaple_waiting");
}

TOUR_EVERY_MARKET(GapleTour);

}  // namespace
}  // namespace support
