/*
 * Drives the small slot's drawer at Gaple and hold'em tables, from the lever or AUTO through the
 * server's reply to the reels, the win banners and the refreshed balance. Each test sits down
 * first and waits for the bet chips before it touches the drawer. Results are arranged on the
 * account ahead of the spin, and the messages the game server received serve as the count of spins
 * and balance refreshes.
 */
#include "app/MoneyUtil.h"
#include "app/player/PlayerManager.h"
#include "core/Services.h"
#include "engine/Services.h"
#include "games/smallslot/BetChipBar.h"
#include "games/smallslot/SlotController.h"
#include "games/smallslot/SlotPopup.h"
#include "games/smallslot/TurningContent.h"
#include "protocol/messages/Room.h"
#include "protocol/messages/SmallSlot.h"
#include "room/seats/SeatView.h"
#include "room/slots/Lever.h"
#include "sandbox/game/slot/Slots.h"
#include "support/app/Journey.h"
#include "support/games/GaplePlayer.h"
#include "support/games/TexasSeat.h"

namespace smallslot {
namespace {

using protocol::smallslot::Buy;

// The player at a table, with the small slot at the edge of the screen.
class DrawerJourney : public support::Journey {
 protected:
  SlotPopup& drawer() {
    // Waits for the popup to exist, so a helper built on this one may be called right after
    // sitting down.
    player.waitUntil([this] { return !player.all<SlotPopup>().empty(); });
    return *player.all<SlotPopup>().front();
  }
  SlotController& controller() { return drawer().controller(); }
  std::vector<Buy> spins() const { return server.game.received<Buy>(); }
  std::size_t refreshes() const { return server.game.received<protocol::FreshMoney>().size(); }

  void waitForChips() {
    player.waitUntil([this] { return drawer().getBetBar().getBet() > 0; });
  }
  void toggleDrawer() {
    // The handle flips the state, so success is measured against the state before the tap; callers
    // must know whether the drawer is open.
    const bool wasOpen = controller().isOpened();
    player.tap("smallslot.handle");
    player.waitUntil([this, wasOpen] { return controller().isOpened() != wasOpen; });
  }
  // Pulls the lever by hand and waits until the last reel has stopped.
  void pull() {
    // Counted before the tap, so that an earlier spin cannot satisfy the wait below.
    const std::size_t before = spins().size();
    player.tap("lever");
    player.waitUntil([this, before] { return spins().size() > before; });
    waitForRest();
  }
  void waitForRest() {
    // Both conditions are needed: a spin may still await its reply while no reel turns yet. AUTO
    // is not looked at, so with it on another spin may follow this rest.
    player.waitUntil([this] { return !controller().awaitsResult() && !controller().isSlotActive(); });
  }
  std::string ownSeatAmount() {
    for (const room::SeatView* view : player.all<room::SeatView>()) {
      // The seat is found by the account's uid, since its place at the table is not fixed here;
      // without a seat of one's own the result is an empty text.
      if (view->uid() == account().uid) return player.reads(view->name() + ".amount");
    }
    return {};
  }
  std::array<int, 3> shown() {
    return {drawer().getTurningContent().shown(0), drawer().getTurningContent().shown(1),
            drawer().getTurningContent().shown(2)};
  }

  void joinHoldem() {
    player.signInAsGuest();
    support::TexasSeat{phone, player}.join();
  }

  support::GaplePlayer gaple{phone, player};
};

TEST_F(DrawerJourney, AGapleTableOpensTheDrawerAndItsSeatFollowsTheWin) {
  gaple.sitDown();
  waitForChips();
  EXPECT_EQ(player.reads("smallslot.chip1"), "500");
  EXPECT_EQ(player.reads("smallslot.chip3"), "10K");
  toggleDrawer();
  player.tap("smallslot.chip2");
  // Chip 2 bets 2000, and three nines pay 25 times that: 2000 * 25 = 50000. This text is
  // ungrouped, while the banner below groups it as 50,000.
  EXPECT_EQ(player.reads("smallslot.maxWin"), poker::text("SLOT", "MAX_WIN") + "50000");
  sandbox::arrangeSmallSlot(account(), {9, 9, 9});
  const std::size_t before = refreshes();
  pull();
  EXPECT_EQ(spins().back().bet, 2000);
  EXPECT_EQ(shown(), (std::array{9, 9, 9}));
  EXPECT_TRUE(player.sees("smallslot.bigWin"));
  EXPECT_EQ(player.reads("smallslot.bigWin.amount"), "50,000");
  // Counted from before the pull, as sitting down may already have refreshed the balance; the win
  // must bring at least three more requests.
  player.waitUntil([this, before] { return refreshes() >= before + 3; });
  player.wait(0.5s);
  EXPECT_EQ(ownSeatAmount(), app::MoneyUtil::splitMoney(account().money));
}

// Whatever the closed drawer draws in the strip that stays on screen, other than its handle, would hide the seats
// beside it: the strip must look the same with the drawer hidden.
TEST_F(DrawerJourney, TheClosedDrawerDrawsOnlyItsHandleAtTheScreenEdge) {
  gaple.sitDown();
  waitForChips();
  SlotPopup& closed = drawer();
  const engine::Rect screen = engine::screen(), handle = closed.getSideBar().worldBox();
  // Screenshot pixels per unit of the engine's screen, used to turn positions into pixels and
  // back.
  const float unit = static_cast<float>(phone.options.window.height) / screen.size.height;
  const float stripLeft = closed.worldBox().left();
  const platform::Bitmap shown = phone.ports.screenshot();
  // The two screenshots differ only in the drawer's visibility, so a pixel that changes between
  // them was drawn by the drawer.
  closed.setVisible(false);
  const platform::Bitmap hidden = phone.ports.screenshot();
  // Pins the strip's width at 59 units. Were the drawer wholly off screen, the loop below would
  // visit nothing and the count would be zero for the wrong reason.
  ASSERT_EQ(screen.right() - stripLeft, 59);
  int covered = 0;
  for (int x = static_cast<int>(stripLeft * unit); x < shown.width; ++x) {
    for (int y = 0; y < shown.height; ++y) {
      // Takes the centre of the pixel. Bitmap rows run downwards while the engine's y grows
      // upwards, hence the subtraction from the top.
      const engine::Vec2 at{(x + 0.5f) / unit, screen.top() - (y + 0.5f) / unit};
      if (!handle.contains(at) && shown.colorAt(x, y) != hidden.colorAt(x, y)) ++covered;
    }
  }
  EXPECT_EQ(covered, 0);
}

TEST_F(DrawerJourney, AutoPlayGoesOnWhileTheDrawerIsClosedAndAWinRisesBesideTheHandle) {
  joinHoldem();
  waitForChips();
  toggleDrawer();
  // Arranged once for each of the three spins awaited below.
  for (int spin = 0; spin < 3; ++spin) sandbox::arrangeSmallSlot(account(), {1, 1, 1});
  player.tap("smallslot.auto");
  // Locked while AUTO is on: the others turn grey and take no touch.
  EXPECT_FALSE(player.canTap("smallslot.chip3"));
  toggleDrawer();
  player.waitUntil([this] { return player.sees("smallslot.float"); }, 20s);
  EXPECT_EQ(player.reads("smallslot.float"), "+1000");
  EXPECT_TRUE(drawer().getSideBar().isGlowing());
  player.waitUntil([this] { return spins().size() >= 3; }, 30s);
  // The drawer has to be open again before its AUTO button can be tapped.
  toggleDrawer();
  player.tap("smallslot.auto");
  waitForRest();
  // A spin already under way when AUTO went off may still finish in the first five seconds; over
  // the next five the count must stand still.
  player.wait(5s);
  const std::size_t spun = spins().size();
  player.wait(5s);
  EXPECT_EQ(spins().size(), spun);
  EXPECT_TRUE(drawer().getHandler().isEnabled());
  player.tap("smallslot.chip3");
  EXPECT_EQ(drawer().getBetBar().getBet(), 10'000);
}

TEST_F(DrawerJourney, AutoSwitchedOnWhileTheReelsTurnWaitsForTheLastOne) {
  joinHoldem();
  waitForChips();
  toggleDrawer();
  sandbox::arrangeSmallSlot(account(), {1, 2, 3});
  player.tap("lever");
  player.waitUntil([this] { return controller().isSlotActive(); });
  player.wait(3.8s);  // the first reel has stopped, the others still turn
  player.tap("smallslot.auto");
  // A second later there is still one purchase: AUTO must not buy while reels turn. The next one
  // has to follow within ten seconds, once they have stopped.
  player.wait(1s);
  EXPECT_EQ(spins().size(), 1u);
  player.waitUntil([this] { return spins().size() == 2; }, 10s);
  player.tap("smallslot.auto");
}

TEST_F(DrawerJourney, AResultTheReelsCannotShowIsRefused) {
  gaple.sitDown();
  waitForChips();
  // Sent without any spin by the player. The value 13 in the first area has no place on the reels,
  // so they must neither start nor leave their zeros.
  server.game.send(account().uid, protocol::smallslot::BuyReply{.money = 1, .winNum = 0, .area0 = 13});
  player.wait(1s);
  EXPECT_FALSE(controller().isSlotActive());
  EXPECT_EQ(shown(), (std::array{0, 0, 0}));
}

TEST_F(DrawerJourney, AHoldemTableHasTheDrawerWithItsBannersAndHelp) {
  joinHoldem();
  waitForChips();
  toggleDrawer();
  sandbox::arrangeSmallSlot(account(), {4, 4, 1});
  pull();
  EXPECT_EQ(player.reads("smallslot.smallWin.amount"), "+500");
  EXPECT_TRUE(player.sees("smallslot.smallWin"));
  // Counted from zero, which suffices for a lower bound; the half second after it lets the last
  // reply reach the player's record.
  player.waitUntil([this] { return refreshes() >= 3; });
  player.wait(0.5s);
  EXPECT_EQ(qv().player.getMoney(), account().money);

  player.tap("smallslot.help");
  player.waitFor("smallslot.helpPopup");
  // A tap at this point closes the help alone; the reels must still be there, so the drawer stays
  // open.
  player.tapAt({640, 360});
  player.waitUntil([this] { return !player.sees("smallslot.helpPopup"); });
  EXPECT_TRUE(player.sees("smallslot.reels"));
}

}  // namespace
}  // namespace smallslot
