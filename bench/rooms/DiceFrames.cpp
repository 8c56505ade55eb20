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
#include "sandbox/game/dice/DiceTable.h"

namespace {

using State = sandbox::DiceTable::State;

constexpr std::size_t kChips = 10'000;
constexpr int kHiLo = 600;

dice::DiceRoomScene& diceRoom() { return dynamic_cast<dice::DiceRoomScene&>(*qv().director.runningScene()); }

// Each bet is split into forty-one chips: ten of each room chip and one odd one.
std::int64_t fullSplitOf(const std::vector<std::int64_t>& chips) {
  std::int64_t amount = 1;
  for (const std::int64_t chip : chips) amount += chip * 10;
  return amount;
}

}  // namespace

int main() {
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
  runUntil([&] { return table() && table()->state() == State::shaking; });
  runUntil([&] { return table()->state() == State::betting; });
  const sandbox::Player* bettor = table()->seated().front();
  const auto areas = rules::dice::areasOf(rules::dice::Variant::HiLo);
  const std::int64_t amount = fullSplitOf(table()->level().chips);
  for (std::size_t bet = 0; diceRoom().chips().chipCount() + bet * 41 < kChips + 41; ++bet) {
    const auto& area = areas[bet % areas.size()];
    server.game.send(uid, protocol::dice::OtherBet{bettor->uid(), bettor->seat, area.bet.type, area.bet.param, amount,
                                                   table()->balance(bettor->account)});
  }
  runUntil([&] { return diceRoom().chips().chipCount() >= kChips || table()->state() != State::betting; });
  if (diceRoom().chips().chipCount() < kChips) throw std::runtime_error("the chips did not all land in time");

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
