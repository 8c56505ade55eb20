#pragma once

#include "app/player/PlayerManager.h"
#include "core/Services.h"
#include "games/slot/AutoCheckBox.h"
#include "games/slot/BetChipBar.h"
#include "games/slot/LineNode.h"
#include "games/slot/SlotController.h"
#include "games/slot/SlotPopup.h"
#include "games/slot/TurningContent.h"
#include "protocol/messages/Slot.h"
#include "room/slots/Lever.h"
#include "rules/SlotLines.h"
#include "sandbox/game/slot/Slots.h"
#include "support/app/Journey.h"
#include "ui/PopupManager.h"

namespace slot {

constexpr int W = rules::kSlotWild, F = rules::kSlotFreeSpins, S = rules::kSlotScatter;

// Nothing wins on any line: no column repeats a symbol.
inline std::vector<int> quietGrid() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 2, 3, 4, 5, 6}; }

inline std::vector<int> with(std::vector<int> grid, std::initializer_list<int> cells, int symbol) {
  for (int cell : cells) grid[cell - 1] = symbol;
  return grid;
}

// The player at the five-reel slot of the hall.
class SlotJourney : public support::Journey {
 protected:
  explicit SlotJourney(const support::WorldOptions& options = {}) : Journey(options) {}

  void openSlot() {
    player.signInAsGuest();
    player.tap("hall.slot");
    player.waitUntil([this] { return slot() && slot()->getBetBar().hasSteps(); });
  }

  SlotPopup* slot() const { return qv().popups.find<SlotPopup>(); }
  SlotController& controller() const { return slot()->controller(); }
  std::vector<protocol::slot::Buy> spins() const { return server.game.received<protocol::slot::Buy>(); }

  // Taps the spin button and waits until the chain of its result has ended and the machine waits for the player.
  void spinOnce() {
    const std::size_t before = spins().size();
    player.tap("slot.spin");
    player.waitUntil([this, before] { return spins().size() > before; });
    waitForRest();
  }

  void waitForRest() {
    player.waitUntil([this] {
      return !slot()->getIsRunning() && !controller().isSlotActive() && !controller().awaitsResult() &&
             qv().popups.getPopups().size() == 1 && !slot()->getAutoCheckBox().isChecked();
    });
  }

  // What the reels show, row by row from the top.
  std::vector<int> shownGrid() const {
    std::vector<int> grid(rules::kSlotCells);
    for (int reel = 0; reel < rules::kSlotReels; ++reel) {
      const auto rows = slot()->getTurningContent().shown(reel);
      for (int row = 0; row < 3; ++row) grid[row * 5 + reel] = rows[row];
    }
    return grid;
  }

  void holdSpin(base::Seconds span) {
    const auto point = player.reach(player.waitFor("slot.spin"));
    ASSERT_TRUE(point);
    player.press(*point);
    player.wait(span);
    player.release();
  }
};

}  // namespace slot
