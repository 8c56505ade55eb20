#include "support/real/RealClient.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ranges>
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
  Process::Words command{CLIENT_PROGRAM, "--market", "en", "--device", device};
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
  const Landmark* clicked = nullptr;
  Clock::time_point clickedAt;
  await("the end of the way to " + way.back().name, [&] {
    if (arrived()) return true;
    const auto backwards = way | std::views::reverse;
    const auto next = std::ranges::find_if(backwards, [this](const Landmark& each) { return shows(each); });
    if (next == backwards.end() || (&*next == clicked && Clock::now() < clickedAt + kClickAgain)) return false;
    display_.click(next->area.x + next->area.width / 2, next->area.y + next->area.height / 2);
    clicked = &*next;
    clickedAt = Clock::now();
    return false;
  });
}

}  // namespace support
