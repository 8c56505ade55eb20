// The real client's resident memory at a table, against a bare SDL window's on the same display. It tries each room
// that has a tile in the hall, and the figure is the largest.
#include <fmt/core.h>

#include "app/Const.h"
#include "app/MyApp.h"
#include "bench/Stopwatch.h"
#include "platform/desktop/SqliteStore.h"
#include "protocol/messages/Connection.h"
#include "support/real/RealClient.h"
#include "support/real/RealSandbox.h"
#include "support/real/Rehearsal.h"

namespace {

using namespace support;

constexpr double kStayMilliseconds = 20'000;  // well into the first round
constexpr std::string_view kTilePrefix = "tile.";

std::vector<std::string> tileNames() {
  Rehearsal rehearsal;
  rehearsal.signUpAndReturn();
  std::vector<std::string> names;
  const auto isTile = [](const engine::Node& node) { return node.name().starts_with(kTilePrefix); };
  for (const engine::Node* tile : rehearsal.player.all(isTile)) names.push_back(tile->name());
  return names;
}

// Nothing for a tile that leads to no room.
std::optional<double> peakBehind(const std::string& tile, const VirtualDisplay& display) {
  Rehearsal rehearsal;
  rehearsal.signUpAndReturn();
  rehearsal.tap(tile);
  rehearsal.player.wait(1s);
  if (!qv().app.isInRoom()) return std::nullopt;
  const Landmark room = rehearsal.look("room.chat");

  const TempFiles folders;
  const RealSandbox sandbox(folders.path("sandbox"));
  const RealClient::Options options{.server = sandbox.url(), .dataFolder = folders.path("phone")};
  const auto signIn = std::span(rehearsal.way).first(1);
  // A tile leads to the lobby instead until the client has the room list.
  RealClient(display, options).follow(signIn, [&] {
    return !sandbox.accounts().players().empty() &&
           platform::SqliteStore(options.dataFolder + "/settings.db").get(app::Const::KEY_ROOM_LIST_INFO);
  });
  RealClient client(display, options);
  client.follow(signIn, [&] { return client.hasReceived(protocol::ServerLoginReply::kCommand); });
  client.follow(std::span(rehearsal.way).last(1), [&] { return client.shows(room); });
  double peak = 0;
  const bench::Stopwatch stay;
  client.await("the end of the stay", [&] {
    peak = std::max(peak, client.residentMegabytes());
    return stay.milliseconds() > kStayMilliseconds;
  });
  return peak;
}

double bareMegabytes(const VirtualDisplay& display) {
  Process bare({BARE_PROGRAM, "--stay"}, display.environment());
  bare.await("its frame", [&] { return !bare.output().empty(); });
  return bare.residentMegabytes();
}

}  // namespace

int main() {
  const VirtualDisplay display;
  const double bare = bareMegabytes(display);
  fmt::print("memory_bare {:.0f} MB\n", bare);
  std::optional<double> largest;
  for (const std::string& tile : tileNames()) {
    const auto peak = peakBehind(tile, display);
    if (peak) fmt::print("memory_{} {:.0f} MB\n", tile.substr(kTilePrefix.size()), *peak);
    largest = std::max(largest, peak);
  }
  fmt::print("memory_over_bare_mb {:.0f} MB\n", largest.value() - bare);
}
