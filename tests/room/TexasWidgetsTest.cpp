/*
 * Checks two animated widgets by the time passed, on the screen that holds the guest login: a
 * countdown that may start late and a turning halo.
 */
#include <algorithm>

#include "room/TableBalance.h"
#include "room/views/TexasProgressTimer.h"
#include "room/views/TexasWin.h"
#include "support/app/Journey.h"
#include "ui/Audio.h"

namespace room {
namespace {

class TexasWidgets : public support::Journey {
 protected:
  Node& stage() { return *player.waitFor("login.guest").parent(); }
};

TEST_F(TexasWidgets, ALateTimerStartsAtTheShareUsedKnocksOnceAndEnds) {
  auto& timer = stage().add<TexasProgressTimer>();
  // 10 s in all with 6 s left: 4 s are used at the start, so 0.5 s later 4.5 of 10 make 45
  // percent.
  timer.startCountDown(10s, 6s, ownUid());
  player.wait(0.5s);
  EXPECT_NEAR(timer.percentage(), 45, 0.5);
  EXPECT_EQ(timer.picture().name(), Res::Common_texas_timer);
  player.wait(4s);
  EXPECT_EQ(timer.picture().name(), Res::Common_texas_timer_2);
  player.wait(2s);
  EXPECT_FALSE(timer.isVisible());
  EXPECT_EQ(std::ranges::count(phone.ports.audio.played(), Audio::TAP_TABLE), 1);
}

TEST_F(TexasWidgets, AHaloShownTwiceStillTurnsOnceASecond) {
  auto& halo = stage().add<TexasWin>();
  halo.showAnim();
  halo.showAnim();
  player.wait(0.25s);
  // A second turn running beside the first would give about 180 degrees here.
  EXPECT_NEAR(halo.rotation(), 90, 7);
}

}  // namespace
}  // namespace room
