#include "support/real/RealClient.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "base/Time.h"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

// A button can look ready a moment before it is, so a click that changed nothing is repeated. Not soon, though: a
// client that is merely slow would take the second click on its next screen.
constexpr auto kClickAgain = 20s;

Process::Words commandOf(const RealClient::Options& options) {
  const char* device = options.device == platform::DeviceKind::Ios ? "ios" : "android";
  Process::Words command{CLIENT_PROGRAM, "--market", options.market, "--device", device};
  command.insert(command.end(), {"--server", options.server, "--data-dir", options.dataFolder});
  if (options.build == RealClient::Build::debug) command.insert(command.end(), {"--config", DEBUG_CONFIG});
  return command;
}

Process::Words environmentOn(const VirtualDisplay& display) {
  Process::Words environment = display.environment();
  // The graphics driver, D-Bus and fontconfig keep memory to the end, and the program carries no suppressions.
  environment.push_back("ASAN_OPTIONS=detect_leaks=0");
  return environment;
}

}  // namespace

RealClient::RealClient(const VirtualDisplay& display, const Options& options)
    : Process(commandOf(options), environmentOn(display)), display_(display) {}

bool RealClient::hasReceived(int command) const { return hasLogged(fmt::format("received {:#06x}", command)); }

void RealClient::await(const std::string& what, const std::function<bool()>& condition) try {
  Process::await(what, condition);
} catch (const std::runtime_error& error) {
  const auto [width, height] = VirtualDisplay::kSize;
  const std::string path = fmt::format("{}-{}.png", CLIENT_PROGRAM, getpid());
  std::ofstream(path, std::ios::binary) << platform::encodePng(display_.read({0, 0, width, height}));
  throw std::runtime_error(fmt::format("{}\nThe window is in {}", error.what(), path));
}

void RealClient::follow(std::span<const Landmark> way, const std::function<bool()>& arrived) {
  std::size_t clicks = 0;
  Clock::time_point clickedAt;
  const auto clickIfShown = [&](const Landmark& landmark) {
    if (!shows(landmark)) return false;
    display_.click(landmark.area.x + landmark.area.width / 2, landmark.area.y + landmark.area.height / 2);
    clickedAt = Clock::now();
    return true;
  };
  await("the end of the way to " + way.back().name, [&] {
    if (arrived()) return true;
    if (clicks < way.size() && clickIfShown(way[clicks])) {
      ++clicks;
    } else if (clicks > 0 && Clock::now() > clickedAt + kClickAgain) {
      clickIfShown(way[clicks - 1]);
    }
    return false;
  });
}

}  // namespace support
