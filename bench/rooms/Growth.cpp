// What 200 visits to the rooms, in turn, leave behind: heap in use, nodes, timers and listeners, each read in the hall.
// The heap is this whole process's, less what the doubles have recorded, so what the sandbox keeps counts too.
#include <fmt/core.h>
#include <malloc.h>

#include "bench/rooms/Visitor.h"
#include "main/Arena.h"

namespace {

constexpr int kVisits = 200;
// Caches fill first: avatars, glyphs, the driver's shaders.
constexpr int kWarmUpRounds = 10;
constexpr base::Seconds kComingToRest = 20s;

struct Holdings {
  double kilobytes;
  std::size_t nodes, timers, listeners;
};

double heapKilobytes() {
  const struct mallinfo2 heap = mallinfo2();
  return (heap.uordblks + heap.hblkhd) / 1024.0;
}

// By what a copy takes.
double recordedKilobytes(support::World& phone) {
  const double before = heapKilobytes();
  const std::tuple records{phone.ports.http.requests(), phone.ports.audio.played(), phone.nativeCalls().calls()};
  std::vector<std::string> sent;
  for (const auto& link : phone.ports.tcp.links()) sent.push_back(link->received());
  return heapKilobytes() - before;
}

Holdings holdingsAtRest(bench::Visitor& visitor) {
  visitor.player.wait(kComingToRest);
  visitor.look();
  const double kilobytes = heapKilobytes();
  return {kilobytes - recordedKilobytes(visitor.phone), qv().director.nodeCount(), qv().scheduler.liveCount(),
          qv().bus.listenerCount()};
}

void printCounts(std::string_view what, std::size_t first, std::size_t last) {
  fmt::print("{0}_first {1} {0}\n{0}_last {2} {0}\n", what, first, last);
}

}  // namespace

int main() {
  parlor::shareOneArena();  // as the client does
  bench::Visitor visitor;
  visitor.visitRooms(kWarmUpRounds * std::ssize(visitor.gameIds()));
  const Holdings first = holdingsAtRest(visitor);
  visitor.visitRooms(kVisits);
  const Holdings last = holdingsAtRest(visitor);

  fmt::print("growth_per_visit_kb {:.2f} KB\n", (last.kilobytes - first.kilobytes) / kVisits);
  printCounts("nodes", first.nodes, last.nodes);
  printCounts("timers", first.timers, last.timers);
  printCounts("listeners", first.listeners, last.listeners);
}
