// The real client's resident memory at a table, against a bare SDL window's on the same display. It tries each room
// that a hall tile leads to, straight or through its lobby's first level, in each market, and the figure is the
// largest.
#include <fmt/core.h>

#include <algorithm>
#include <set>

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
constexpr std::string_view kTilePrefix = "tile.", kMoreGames = "tile.more", kGold = "tile.gold",
                           kFirstLevel = "lobby.level.1";
constexpr base::Seconds kOpening = 0.5s;
const std::vector<std::string> kMarkets = {"en", "th", "id"};

// Each with the taps that lead to it: the hall's own, and then those in its list of more games.
std::vector<std::vector<std::string>> tileWays(const std::string& market) {
  Rehearsal rehearsal(platform::DeviceKind::Android, market);
  rehearsal.signUpAndReturn();
  std::vector<std::vector<std::string>> ways;
  const auto isTile = [](const engine::Node& node) {
    return node.name().starts_with(kTilePrefix) && node.name() != kMoreGames;
  };
  for (const engine::Node* tile : rehearsal.player.all(isTile)) ways.push_back({tile->name()});
  if (!rehearsal.player.canTap(kMoreGames)) return ways;
  rehearsal.player.tap(kMoreGames);
  rehearsal.player.wait(kOpening);
  for (const engine::Node* tile : rehearsal.player.all(isTile)) {
    if (std::ranges::count(ways, std::vector<std::string>{tile->name()}) == 0)
      ways.push_back({std::string(kMoreGames), tile->name()});
  }
  return ways;
}

// Nothing for a tile that leads to no room.
std::optional<double> peakBehind(const std::string& market, const std::vector<std::string>& taps,
                                 const VirtualDisplay& display) {
  Rehearsal rehearsal(platform::DeviceKind::Android, market);
  rehearsal.signUpAndReturn();
  for (const std::string& tap : taps) {
    rehearsal.tap(tap);
    rehearsal.player.wait(kOpening);
  }
  rehearsal.player.wait(1s);
  if (qv().app.isInLobby() && rehearsal.player.canTap(kFirstLevel)) {
    rehearsal.tap(kFirstLevel);
    rehearsal.player.wait(1s);
  }
  if (!qv().app.isInRoom()) return std::nullopt;
  const Landmark room = rehearsal.look("room.chat");

  const TempFiles folders;
  const RealSandbox sandbox(folders.path("sandbox"));
  const RealClient::Options options{.server = sandbox.url(), .dataFolder = folders.path("phone"), .market = market};
  const auto signIn = std::span(rehearsal.way).first(1);
  // A tile leads to the lobby instead until the client has the room list.
  RealClient(display, options).follow(signIn, [&] {
    return !sandbox.accounts().players().empty() &&
           platform::SqliteStore(options.dataFolder + "/settings.db").get(app::Const::KEY_ROOM_LIST_INFO);
  });
  RealClient client(display, options);
  client.follow(signIn, [&] { return client.hasReceived(protocol::ServerLoginReply::kCommand); });
  client.follow(std::span(rehearsal.way).subspan(1), [&] { return client.shows(room); });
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
  // A game is measured in the first market that has it; the gold lobby differs by market.
  std::set<std::string> tried;
  for (const std::string& market : kMarkets) {
    for (const auto& taps : tileWays(market)) {
      const std::string& tile = taps.back();
      if (!tried.insert(tile == kGold ? market + tile : tile).second) continue;
      const auto peak = peakBehind(market, taps, display);
      if (peak) fmt::print("memory_{}_{} {:.0f} MB\n", market, tile.substr(kTilePrefix.size()), *peak);
      largest = std::max(largest, peak);
    }
  }
  fmt::print("memory_over_bare_mb {:.0f} MB\n", largest.value() - bare);
}
