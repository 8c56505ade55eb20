// Update and draw submission, frame by frame, at a Hi-Lo table that carries 10,000 chips on its areas, then while
// all of them are settled.
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "app/Services.h"
#include "bench/Median.h"
#include "bench/rooms/Visitor.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "games/dice/DiceRoomScene.h"
#include "main/Arena.h"
#include "sandbox/game/dice/DiceTable.h"

namespace {

using State = sandbox::DiceTable::State;

constexpr std::size_t kChips = 10'000;
constexpr int kHiLo = 600;

dice::DiceRoomScene& diceRoom() { return dynamic_cast<dice::DiceRoomScene&>(*qv().director.runningScene()); }

}  // namespace

int main() {
  parlor::shareOneArena();  // as the client does
  // With no graphics card, filling the pixels of thousands of frames takes minutes, and is no part of the figure.
  setenv("LP_NO_RAST", "1", 0);
  bench::Visitor visitor;
  sandbox::Sandbox& server = visitor.phone.server;
  visitor.enter(kHiLo);
  const int uid = server.accounts.newest().uid;
  const auto table = [&] { return dynamic_cast<sandbox::DiceTable*>(server.tables.of(uid)); };
  const auto runUntil = [&](const std::function<bool()>& done) {
    while (!done()) {
      visitor.frame();
      visitor.phone.ports.renderer.present();
    }
  };
  runUntil([&] { return table() && table()->state() == State::betting; });
  // The table's own pace would take longer than a betting period to bring this many, so they are laid at once.
  const auto areas = rules::dice::areasOf(rules::dice::Variant::HiLo);
  const auto& chips = table()->level().chips;
  for (std::size_t bet = 0; diceRoom().chips().chipCount() < kChips; ++bet) {
    const auto& area = areas[bet % areas.size()];
    diceRoom().chips().place({uid + 1, area.bet, chips.front()}, {}, chips, 0, dice::ChipLayer::Motion::still);
  }

  std::vector<double> carrying, settling;
  int drawCalls = 0;
  const auto timeFrame = [&](std::vector<double>& times) {
    times.push_back(visitor.frame());
    visitor.phone.ports.renderer.present();
    drawCalls = std::max(drawCalls, qv().canvas().drawCalls());
  };
  while (table()->state() == State::betting) timeFrame(carrying);
  while (diceRoom().chips().chipCount() > 0 && table()->state() != State::shaking) timeFrame(settling);

  fmt::print("dice_chips {} chips\n", kChips);
  fmt::print("dice_frame_ms {:.2f} ms\n", bench::median(carrying));
  fmt::print("dice_frame_p99_ms {:.2f} ms\n", bench::percentile(carrying, 99));
  fmt::print("dice_settle_frame_ms {:.2f} ms\n", bench::median(settling));
  fmt::print("dice_settle_frame_p99_ms {:.2f} ms\n", bench::percentile(settling, 99));
  fmt::print("dice_draw_calls {} calls\n", drawCalls);
}
