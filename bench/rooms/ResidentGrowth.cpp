// What 200 visits to the rooms, in turn, leave resident once every room has been visited: the heap, and besides it the
// pictures on the graphics driver, which draws on the processor here, and whatever the driver keeps. Read in the hall.
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "bench/rooms/Visitor.h"
#include "main/Arena.h"

namespace {

constexpr int kVisits = 200;
constexpr base::Seconds kComingToRest = 20s;

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double residentAtRest(bench::Visitor& visitor) {
  visitor.player.wait(kComingToRest);
  visitor.look();
  return residentMegabytes();
}

}  // namespace

int main() {
  parlor::shareOneArena();  // as the client does
  bench::Visitor visitor;
  visitor.visitRooms(std::ssize(visitor.gameIds()));
  const double first = residentAtRest(visitor);
  visitor.visitRooms(kVisits);
  const double last = residentAtRest(visitor);

  fmt::print("resident_first_mb {:.1f} MB\nresident_last_mb {:.1f} MB\n", first, last);
  fmt::print("resident_growth_mb {:.1f} MB\n", last - first);
}
