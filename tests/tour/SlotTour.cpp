/*
 * Plays the slot machine by taps and takes pictures of its wins, help pages, free spins and
 * jackpot. Each fixed outcome is handed to the sandbox for the account before the spin that should
 * show it. The tests then wait on the popup's and controller's state, not on time alone, before
 * taking a picture or tapping again.
 */
#include "games/slot/AutoCheckBox.h"
#include "games/slot/FreeSpinsPopup.h"
#include "games/slot/HelpPopup.h"
#include "games/slot/SlotController.h"
#include "games/slot/SlotPopup.h"
#include "rules/SlotLines.h"
#include "sandbox/game/slot/Slots.h"
#include "support/app/Tour.h"
#include "ui/PopupManager.h"

namespace slot {
namespace {

constexpr int F = rules::kSlotFreeSpins, S = rules::kSlotScatter, W = rules::kSlotWild;

std::vector<int> quietGrid() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 2, 3, 4, 5, 6}; }
// Cells count from 1, so cell 13 is grid[12], and 0 is not a valid cell. The grid comes in by
// value, so calls can nest, and the outer call wins where both name a cell.
std::vector<int> with(std::vector<int> grid, std::initializer_list<int> cells, int symbol) {
  for (int cell : cells) grid[cell - 1] = symbol;
  return grid;
}

class SlotTour : public support::Tour {
 protected:
  SlotTour() {
    player.signInAsGuest();
    account().money = 20'000'000;
    player.tap("hall.slot");
    player.waitFor("slot.spin");
    player.wait(1s);
  }

  // Looks the popup up afresh and dereferences it, so the slot popup must be open.
  SlotPopup& slot() { return *qv().popups.find<SlotPopup>(); }
  void waitForPopup(std::string_view name) {
    player.waitUntil([this, name] { return qv().popups.find(name) != nullptr; });
    player.wait(0.6s);
  }
};

TEST_P(SlotTour, TheMachineItsWinsAndItsHelp) {
  shoot("slot_idle");
  // The grid becomes W W 3 4 5 / 3 3 3 9 0 / 2 3 W 5 6.
  sandbox::arrangeSlot(account(), with(with(quietGrid(), {6, 7, 8}, 3), {1, 2, 13}, W));
  player.tap("slot.spin");
  // The picture belongs to the phase where the popup has stopped running but the controller is
  // still active.
  player.waitUntil([this] { return !slot().getIsRunning() && slot().controller().isSlotActive(); });
  player.wait(3s);
  shoot("slot_line_win");

  sandbox::arrangeSlot(account(), with(quietGrid(), {6, 7, 8, 9, 10}, 8));
  player.waitUntil([this] { return !slot().controller().isSlotActive(); });
  player.tap("slot.spin");
  waitForPopup("slot.bigWin");
  shoot("slot_big_win");
  player.waitUntil([this] { return !slot().controller().isSlotActive(); });

  player.tap("slot.help");
  player.wait(0.6s);
  shoot("slot_help_lines");
  player.drag("slot.help.swipe", {300, 360});
  player.wait(0.3s);
  shoot("slot_help_paytable");
  player.tap("popup.close");
}

TEST_P(SlotTour, FreeSpinsAndTheJackpot) {
  sandbox::arrangeSlot(account(), with(quietGrid(), {1, 8, 15}, F));
  player.tap("slot.spin");
  waitForPopup("slot.pick");
  shoot("slot_pick");
  player.tap("slot.pick.box1");
  player.wait(1s);
  shoot("slot_pick_shown");
  player.waitUntil([this] { return slot().getAutoCheckBox().getFreeSpins() > 0; });
  player.wait(2s);
  shoot("slot_free_spins");
  // The limit is 600s because the free spins have to play out first.
  player.waitUntil([this] { return qv().popups.find("slot.complete") != nullptr; }, 600s);
  player.wait(0.6s);
  shoot("slot_free_spins_end");
  player.tap("slot.collect");
  player.waitUntil([this] { return !slot().controller().isSlotActive(); });

  for (int step = 0; step < 2; ++step) player.tap("slot.betPlus");
  for (int step = 0; step < 8; ++step) player.tap("slot.linesMinus");
  sandbox::arrangeSlot(account(), with(quietGrid(), {1, 7, 13, 4}, S));
  player.tap("slot.spin");
  waitForPopup("slot.jackpot");
  shoot("slot_jackpot");
}

TOUR_EVERY_MARKET(SlotTour);

}  // namespace
}  // namespace slot
