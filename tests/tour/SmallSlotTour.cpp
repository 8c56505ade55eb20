/*
 * Joins a Texas table and works the small slot in its drawer, taking pictures of it closed, open,
 * winning, playing on its own and showing help. Results are arranged in the sandbox before the
 * pull or the auto button that uses them.
 */
#include "games/smallslot/BetChipBar.h"
#include "games/smallslot/SlotController.h"
#include "games/smallslot/SlotPopup.h"
#include "protocol/messages/SmallSlot.h"
#include "sandbox/game/slot/Slots.h"
#include "support/app/Tour.h"
#include "support/games/TexasSeat.h"

namespace smallslot {
namespace {

class SmallSlotTour : public support::Tour {
 protected:
  SmallSlotTour() {
    player.signInAsGuest();
    support::TexasSeat{phone, player}.join();
    // The empty check must come first, because drawer() dereferences the first popup.
    player.waitUntil([this] { return !player.all<SlotPopup>().empty() && drawer().getBetBar().getBet() > 0; });
  }

  SlotPopup& drawer() { return *player.all<SlotPopup>().front(); }
  // Compares with the state from before the tap, so the same helper both opens and closes the
  // drawer.
  void toggle() {
    const bool wasOpen = drawer().controller().isOpened();
    player.tap("smallslot.handle");
    player.waitUntil([this, wasOpen] { return drawer().controller().isOpened() != wasOpen; });
  }
  void pullAndLand() {
    // Counts earlier purchases first, so an old Buy cannot pass for this pull's. Without that
    // wait, the idle check below could succeed before the pull had begun.
    const std::size_t before = server.game.received<protocol::smallslot::Buy>().size();
    player.tap("lever");
    player.waitUntil([&] { return server.game.received<protocol::smallslot::Buy>().size() > before; });
    player.waitUntil([this] { return !drawer().controller().awaitsResult() && !drawer().controller().isSlotActive(); });
  }
};

TEST_P(SmallSlotTour, TheDrawerAndItsWins) {
  shoot("smallslot_closed");
  toggle();
  shoot("smallslot_open");
  sandbox::arrangeSmallSlot(account(), {7, 7, 7});
  player.tap("smallslot.chip2");
  pullAndLand();
  player.wait(1.2s);
  shoot("smallslot_big_win");
  player.wait(3s);
  sandbox::arrangeSmallSlot(account(), {3, 3, 3});
  pullAndLand();
  player.wait(0.6s);
  shoot("smallslot_small_win");
  player.wait(2s);
  sandbox::arrangeSmallSlot(account(), {5, 5, 5});
  player.tap("smallslot.auto");
  toggle();
  // No lever is pulled here: the float has to come from the auto button while the drawer is
  // closed.
  player.waitUntil([this] { return player.sees("smallslot.float"); }, 20s);
  player.wait(0.4s);
  shoot("smallslot_float");
  toggle();
  player.tap("smallslot.auto");
  player.tap("smallslot.help");
  player.wait(0.6s);
  shoot("smallslot_help");
}

TOUR_EVERY_MARKET(SmallSlotTour);

}  // namespace
}  // namespace smallslot
