// Update and draw submission, frame by frame, through spins of the hall's five-reel slot: while the five reels turn,
// and while the winning lines light in turn.
#include <fmt/core.h>

#include <cstdlib>

#include "app/Services.h"
#include "bench/Median.h"
#include "bench/rooms/Visitor.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "games/slot/BetChipBar.h"
#include "games/slot/LineNode.h"
#include "games/slot/SlotController.h"
#include "games/slot/SlotPopup.h"
#include "main/Arena.h"
#include "sandbox/game/slot/Slots.h"
#include "ui/PopupManager.h"

namespace {

constexpr int kSpins = 10;
// After the chain of a result has ended, the winning lines go on lighting in turn.
constexpr int kFramesOfLines = 200;
// Three of a kind on the top line and on the middle one, and no column repeats a symbol otherwise.
const std::vector<int> kTwoLines = {8, 8, 8, 4, 5, 9, 9, 9, 9, 0, 2, 3, 4, 5, 6};

slot::SlotPopup* machine() { return qv().popups.find<slot::SlotPopup>(); }

}  // namespace

int main() {
  parlor::shareOneArena();  // as the client does
  // With no graphics card, filling the pixels of thousands of frames takes minutes, and is no part of the figure.
  setenv("LP_NO_RAST", "1", 0);
  bench::Visitor visitor;
  support::Player& player = visitor.player;
  sandbox::Account& account = visitor.phone.server.accounts.newest();
  player.tap("hall.slot");
  player.waitUntil([] { return machine() && machine()->getBetBar().hasSteps(); });
  player.wait(1s);

  std::vector<double> turning, lit, all;
  int drawCalls = 0;
  const auto timeFrame = [&] {
    const bool lights = !machine()->getLineNode().litLines().empty(), turns = machine()->getIsRunning() && !lights;
    const double time = visitor.frame();
    visitor.phone.ports.renderer.present();
    drawCalls = std::max(drawCalls, qv().canvas().drawCalls());
    all.push_back(time);
    if (turns) turning.push_back(time);
    if (lights) lit.push_back(time);
  };
  for (int spin = 0; spin < kSpins; ++spin) {
    sandbox::arrangeSlot(account, kTwoLines);
    // A tap while the lines of the last win light only puts them out.
    while (!machine()->getIsRunning()) player.tap("slot.spin");
    while (machine()->getIsRunning()) timeFrame();
    for (int frame = 0; frame < kFramesOfLines; ++frame) timeFrame();
  }

  fmt::print("slot_frames {} frames\n", all.size());
  fmt::print("slot_frame_ms {:.2f} ms\n", bench::median(all));
  fmt::print("slot_frame_p99_ms {:.2f} ms\n", bench::percentile(all, 99));
  fmt::print("slot_turning_frame_ms {:.2f} ms\n", bench::median(turning));
  fmt::print("slot_lines_frame_ms {:.2f} ms\n", bench::median(lit));
  fmt::print("slot_draw_calls {} calls\n", drawCalls);
}
