// From the table reply to the room's first finished frame, on an app's first visit to that room. The figure is the
// slowest room's.
#include <fmt/core.h>

#include <stdexcept>

#include "bench/Median.h"
#include "bench/Stopwatch.h"
#include "bench/rooms/Visitor.h"
#include "main/Arena.h"

namespace {

constexpr int kRuns = 7, kMostFrames = 60;

double millisecondsToEnter(int gameId) {
  bench::Visitor visitor;
  visitor.askForTable(gameId);
  // The reply is read, and the room built and drawn, all in one frame.
  for (int frame = 0; frame < kMostFrames; ++frame) {
    const bench::Stopwatch stopwatch;
    visitor.frame();
    visitor.finish();
    if (bench::isInRoom()) return stopwatch.milliseconds();
  }
  throw std::runtime_error(fmt::format("game {} gives no table", gameId));
}

std::vector<int> gameIds() {
  const bench::Visitor visitor;
  return visitor.gameIds();
}

}  // namespace

int main() {
  parlor::shareOneArena();  // as the client does
  double slowest = 0;
  for (const int gameId : gameIds()) {
    std::vector<double> times;
    while (std::ssize(times) < kRuns) times.push_back(millisecondsToEnter(gameId));
    fmt::print("room_entry_{}_ms {:.0f} ms\n", gameId, bench::median(times));
    slowest = std::max(slowest, bench::median(times));
  }
  fmt::print("room_entry_ms {:.0f} ms\n", slowest);
}
