// From starting the real client to the login scene's first frame, against the first frame of a bare SDL window.
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/Median.h"
#include "support/doubles/TempFiles.h"

namespace {

constexpr int kWarmUpRuns = 2, kRuns = 15;

double millisecondsToFirstFrame(const std::string& program) {
  const std::string command = fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LD_PRELOAD='{}' exec {}",
                                          FIRST_FRAME_LIBRARY, program);
  const auto start = std::chrono::steady_clock::now();
  FILE* output = popen(command.c_str(), "r");
  const bool drawn = output && std::fgetc(output) == '!';
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  if (output) pclose(output);
  if (!drawn) throw std::runtime_error("no frame came from " + program);
  return taken.count();
}

}  // namespace

int main() {
  const support::TempFiles data;
  const std::string client = fmt::format("'{}' --device android --server http://127.0.0.1:9 --data-dir '{}'",
                                         CLIENT_PROGRAM, data.writablePath());

  // The two take turns, so that a busy machine slows both alike.
  std::vector<double> clientTimes, bareTimes;
  for (int run = -kWarmUpRuns; run < kRuns; ++run) {
    const double clientTime = millisecondsToFirstFrame(client);
    const double bareTime = millisecondsToFirstFrame("'" BARE_PROGRAM "'");
    if (run < 0) continue;
    clientTimes.push_back(clientTime);
    bareTimes.push_back(bareTime);
  }

  using bench::median;
  fmt::print("start_client {:.0f} ms\nstart_bare {:.0f} ms\n", median(clientTimes), median(bareTimes));
  fmt::print("start_vs_bare {:.2f} x\n", median(clientTimes) / median(bareTimes));
}
