#include "support/soak/Soak.h"

#include <fmt/format.h>

#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "support/soak/Finding.h"
#include "support/soak/RandomPlayer.h"

namespace soak {
namespace {

using platform::DeviceKind;

constexpr const char* kMarkets[] = {"en", "th", "id"};
constexpr std::pair<DeviceKind, const char*> kDevices[] = {
    {DeviceKind::Android, "android"}, {DeviceKind::Ios, "ios"}, {DeviceKind::Desktop, "desktop"}};
constexpr platform::PixelSize kWindows[] = {{1280, 720}, {1440, 720}};

constexpr int kSeedsPerDebugBuild = 7;

constexpr base::Seconds kLongestOuting = 15min, kPatience = 5min;

struct Purse {
  std::int64_t money, gold, point;
};
constexpr Purse kPurses[] = {{0, 0, 0},
                             {2'200, 200, 0},
                             {4'200, 400, 0},
                             {10'000, 1'000, 1'000},
                             {30'000, 5'000, 100},
                             {200'000, 100'000, 5'000},
                             {5'000'000, 2'000'000, 100'000},
                             {40'000'000'000, 900'000'000, 10'000'000}};
constexpr std::int64_t kBroke = 2'000;
constexpr double kChanceOfNewPurse = 0.3;
// Now and then a night passes while the app is closed, so that what a new day brings comes too.
constexpr double kChanceOfNight = 0.15;

const auto& deviceOf(std::uint64_t seed) { return kDevices[seed / std::size(kMarkets) % std::size(kDevices)]; }

// A series of outings. After each the weather clears, and the player must find home and the right balances there.
class Run {
 public:
  Run(const Options& options, Report& report)
      : options_(options),
        phone_(worldOf(options.seed), report),
        random_(options.seed),
        player_(phone_, random_.next()) {
    phone_.onNote = options.trace;
    phone_.onLaunch = options.onLaunch;
  }

  std::optional<std::string> play() {
    phone_.note("phone", phone_.world.options.market + "/" + deviceOf(options_.seed).second);
    try {
      phone_.launch();
      while (played() < options_.length) goOut();
      return std::nullopt;
    } catch (const Finding& finding) {
      if (!options_.failurePicture.empty()) phone_.world.ports.saveScreenshot(options_.failurePicture);
      return fmt::format("{} (at {:.2f} s, on {} in {})", finding.what(), played().count(), currentScreen(),
                         qv().app.name);
    }
  }

  base::Seconds played() const { return phone_.now(); }

 private:
  void goOut() {
    const base::Seconds end = std::min(options_.length, played() + kLongestOuting * random_.uniform());
    while (played() < end) {
      player_.act();
      if (!qv().app.isInRoom()) awaitBalances();
    }

    phone_.weather.calmFor(kPatience + BalanceWatch::kQuiet);
    player_.goHome(kPatience);
    awaitBalances();
    phone_.weather.calmFor(1min * random_.uniform());
    changeFortune();
  }

  // The next deed might hide a difference by fetching the balances anew.
  void awaitBalances() {
    while (phone_.balances.awaitsAgreement()) phone_.pass(1s);
  }

  // While the app is closed, so that it needs no telling.
  void changeFortune() {
    sandbox::Account* account = phone_.world.server.accounts.find(qv().player.getUid());
    if (!account || phone_.world.server.tables.of(account->uid)) return;
    const bool night = random_.chance(kChanceOfNight);
    if (night) phone_.sleep();
    if (account->money < kBroke || random_.chance(kChanceOfNewPurse)) {
      const Purse& purse = random_.pick(kPurses);
      phone_.note("did", "change-fortune", std::to_string(purse.money));
      account->money = purse.money;
      account->gold = purse.gold;
      account->point = purse.point;
    } else if (!night) {
      return;
    }
    phone_.launch();
  }

  const Options& options_;
  WatchedPhone phone_;
  base::Random random_;
  RandomPlayer player_;
};

}  // namespace

support::WorldOptions worldOf(std::uint64_t seed) {
  return {.market = kMarkets[seed % std::size(kMarkets)],
          .device = deviceOf(seed).first,
          .window = kWindows[seed % std::size(kWindows)],
          .seed = seed,
          .config = {{"DEBUG", seed % kSeedsPerDebugBuild == 0 ? 1 : 0}},
          // As on a live server, bots speak on the loudspeaker and ask for friends, and Android has videos.
          .hallLife = true};
}

Report run(const Options& options) {
  Report report;
  Run run(options, report);
  report.failure = run.play();
  report.played = run.played();
  return report;
}

}  // namespace soak
