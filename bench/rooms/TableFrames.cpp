// Update and draw submission, frame by frame, through a whole hand at a hold'em table with all nine seats taken.
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "bench/Median.h"
#include "bench/rooms/Visitor.h"
#include "engine/Canvas.h"
#include "main/Arena.h"
#include "platform/Input.h"
#include "support/games/TexasSeat.h"

namespace {

using Kind = platform::InputEvent::Kind;

constexpr std::size_t kSeats = 9;

void fillSeats(sandbox::Sandbox& server, support::TexasSeat& me) {
  sandbox::TexasTable& table = me.table();
  while (table.seated().size() < kSeats) {
    sandbox::Account& bot = server.accounts.addBot(table.market());
    bot.money = me.account().money;
    const base::Json userinfo{{"nickName", bot.name}, {"icon", server.iconOf(bot)}, {"gender", bot.gender}};
    table.enter(bot, userinfo.encode(), sandbox::Table::Entry::play);
  }
}

// The player's own taps would run frames that nobody times.
void callIfAsked(support::Player& player, support::TexasSeat& me) {
  if (!me.hasTurn() || !player.canTap("texas.call")) return;
  const engine::Vec2 point = player.reach(player.waitFor("texas.call")).value();
  for (const Kind kind : {Kind::Press, Kind::Release}) qv().director.handle({kind, point.x, point.y});
}

}  // namespace

int main() {
  parlor::shareOneArena();  // as the client does
  // With no graphics card, filling the pixels of thousands of frames takes minutes, and is no part of the figure.
  setenv("LP_NO_RAST", "1", 0);
  bench::Visitor visitor;
  support::TexasSeat me(visitor.phone, visitor.player);
  visitor.enter(support::TexasSeat::kChips);
  visitor.player.waitUntil([&] { return visitor.phone.server.tables.of(me.account().uid) != nullptr; });
  fillSeats(visitor.phone.server, me);
  while (!me.table().hand()) {
    visitor.frame();
    visitor.phone.ports.renderer.present();
  }
  if (me.table().hand()->cards.size() != kSeats) throw std::runtime_error("the table is not full");

  std::vector<double> times;
  int drawCalls = 0;
  while (me.table().hand()) {
    callIfAsked(visitor.player, me);
    times.push_back(visitor.frame());
    visitor.phone.ports.renderer.present();
    drawCalls = std::max(drawCalls, qv().canvas().drawCalls());
  }

  fmt::print("table_frames {} frames\n", times.size());
  fmt::print("table_frame_ms {:.2f} ms\n", bench::median(times));
  fmt::print("table_frame_p99_ms {:.2f} ms\n", bench::percentile(times, 99));
  fmt::print("table_draw_calls {} calls\n", drawCalls);
}
