/*
 * Lets a seeded random player use the app for a span of time and judges the report: plain runs
 * must end without a failure, and runs with a planted fault must end with one that names it.
 * Faults are planted through `onLaunch`, which registers a callback for every frame. One test
 * drives the phone and the player itself, as it has to change the server's replies midway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Const.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/player/PlayerManager.h"
#include "engine/Sprite.h"
#include "support/soak/RandomPlayer.h"
#include "support/soak/Soak.h"
#include "support/soak/WatchedPhone.h"
#include "ui/Panel.h"

namespace soak {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;

TEST(Soak, ShortRunsFindNothingAndGetToPlay) {
  std::map<std::string, int> counts;
  for (const std::uint64_t seed : {1, 5, 9}) {
    Report report = run({.seed = seed, .length = 10min});
    EXPECT_EQ(report.failure, std::nullopt) << "repeat it with: parlor-soak --minutes 10 --trace --seed " << seed;
    // Takes over only keys that are not there yet and adds up no numbers, which is enough for the
    // check below: some seed has to play a round, not each.
    counts.merge(report.counts);
  }
  EXPECT_THAT(counts, Contains(Key(StartsWith("round "))));
}

TEST(Soak, ASeedRepeatsItsRun) {
  const auto trace = [] {
    std::vector<std::string> lines;
    run({.seed = 5, .length = 3min, .trace = [&](const std::string& line) { lines.push_back(line); }});
    return lines;
  };
  // Compares the whole course, so two runs that part ways but end alike still fail.
  EXPECT_EQ(trace(), trace());
}

// The back key leaves some popups open, such as those over the auto-play cover of a Gaple table.
TEST(Soak, APopupThatOnlyATapBesideItClosesIsLeft) {
  // Set by the trace callback and read by the one for every frame, so the popup appears only once
  // the player is on its way home.
  bool goingHome = false;
  const auto plant = [&goingHome] {
    engine::every(qv().lifetime, 0s, [&goingHome, shown = false]() mutable {
      // The exchange yields the old value, so the panel is shown once per launch. Unlike the trap
      // further down, it leaves taps outside unblocked.
      if (goingHome && !std::exchange(shown, true)) ui::show<ui::Panel>(ui::PanelOptions{.backLocked = true});
    });
  };
  const auto trace = [&goingHome](const std::string& line) {
    goingHome |= line.find(" did go-home") != std::string::npos;
  };
  const Report report = run({.seed = 3, .length = 1min, .trace = trace, .onLaunch = plant});

  EXPECT_EQ(report.failure, std::nullopt);
}

// A debug build whose bootstrap gave it no login address ignores the sign-in buttons until its server is picked again,
// which a player going home does at once.
TEST(Soak, ADebugBuildLeftWithoutALoginAddressHasItsServerPickedAgain) {
  // Has to be a seed for which worldOf() gives a debug build; the assertion on DEBUG below notices
  // if it no longer does.
  constexpr std::uint64_t kDebugSeed = 7;
  constexpr base::Seconds kABootstrapAndASignIn = 10s;
  Report report;
  WatchedPhone phone(worldOf(kDebugSeed), report);
  RandomPlayer player(phone, kDebugSeed);
  phone.world.server.web.tamper = [](const std::string& name, std::string& body) {
    if (name != "/first.php") return;
    base::Json reply = base::Json::decode(body), info = reply["info"];
    info.erase("login");
    body = reply.set("info", info).encode();
  };
  int launches = 0;
  phone.onLaunch = [&launches] { ++launches; };
  // Comes after the tampering and the hook are in place, since the bootstrap request goes out
  // during the launch or soon after.
  phone.launch();
  phone.pass(BalanceWatch::kQuiet);
  ASSERT_NE(qv().settings.DEBUG, 0);
  ASSERT_EQ(qv().app.name, app::kLoginScene);

  // Otherwise the bootstrap that follows picking the server would lose its login address again.
  phone.world.server.web.tamper = nullptr;
  EXPECT_NO_THROW(player.goHome(kABootstrapAndASignIn));
  // Still one: the player got home without starting the app again.
  EXPECT_EQ(launches, 1);
  EXPECT_THAT(report.counts, Contains(Key("did pick-server")));
}

struct Plant {
  const char* name;
  void (*fault)();  // done in every frame from the first sign-in on
  // A part of the expected failure text, not the whole.
  const char* finding;
};

void PrintTo(const Plant& plant, std::ostream* out) { *out << plant.name; }

void showTrap() {
  // The fault runs in every frame, so without this check the panels would pile up.
  if (qv().popups.find("trap")) return;
  ui::show<ui::Panel>(ui::PanelOptions{.name = "trap", .outside = ui::Outside::Blocked, .backLocked = true});
}

const Plant kPlants[] = {
    {"Error", [] { throw std::runtime_error("planted"); }, "error: planted"},
    {"Picture", [] { engine::Sprite("planted.png"); }, "missing: picture planted.png"},
    {"Sound", [] { qv().sound.playSound("planted.ogg"); }, "planted.ogg"},
    {"Text", [] { poker::text("LOGIN", "PLANTED"); }, "missing: text LOGIN.PLANTED"},
    {"Trap", showTrap, "cannot be left"},
    {"Balance", [] { qv().player.setPoints(-7); }, "balance: "},
};

class PlantedFault : public testing::TestWithParam<Plant> {};

TEST_P(PlantedFault, IsFound) {
  const auto plant = [] {
    engine::every(qv().lifetime, 0s, [] {
      // The uid is 0 until the sign-in, which keeps the fault from striking before it.
      if (qv().player.getUid() != 0) GetParam().fault();
    });
  };
  const Report report = run({.seed = 3, .length = 1min, .onLaunch = plant});

  // A run that found nothing fails here with a readable "nothing".
  EXPECT_THAT(report.failure.value_or("nothing"), HasSubstr(GetParam().finding));
}

// The test names come from PrintTo(), so each plant's name must be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(, PlantedFault, testing::ValuesIn(kPlants), testing::PrintToStringParamName());

}  // namespace
}  // namespace soak
