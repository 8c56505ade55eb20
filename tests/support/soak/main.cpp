/*
 * Turns the command line into options, plays one seed and prints the counts to the standard
 * output. The trace and the failure go to the standard error, and a failure makes the exit code 1.
 * A planted fault travels through onLaunch, so it is set anew after each start of the app.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <thread>

#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "engine/Services.h"
#include "support/hostile/Ordeal.h"
#include "support/soak/Soak.h"

namespace {

constexpr auto kNap = std::chrono::milliseconds(100);

// For the soak's own test: from the first sign-in on, a frame that never ends, so that its limit must end the seed.
// A deaf one also ignores the polite end, so that only the kill after it ends the seed.
void plantAnEndlessLoop(bool deaf) {
  // An interval of zero makes this a check in every frame, until someone is signed in.
  engine::every(qv().lifetime, 0s, [deaf] {
    if (qv().player.getUid() == 0) return;
    if (deaf) std::signal(SIGTERM, SIG_IGN);
    fmt::print(stderr, "planted: an endless loop\n");
    // Virtual time stands still in here, so only a limit outside the process can end it. The nap
    // spares the processor.
    for (;;) std::this_thread::sleep_for(kNap);
  });
}

}  // namespace

int main(int argc, char** argv) {
  soak::Options options;
  int minutes = 60;
  bool trace = false;
  std::string lies = "none", plant;
  // The keys are also the values that --lies accepts, so the lookup below always finds its run.
  const std::map<std::string, soak::Report (*)(const soak::Options&)> runs{
      {"none", soak::run}, {"rooms", hostile::runRooms}, {"web", hostile::runWeb}};
  CLI::App commandLine("A random player's time with Parlor. Prints one \"kind name count\" line for all it came to.");
  commandLine.add_option("--seed", options.seed, "Decides everything, the market and the device too");
  commandLine.add_option("--minutes", minutes, "Of virtual time")->check(CLI::PositiveNumber);
  commandLine.add_option("--lies", lies, "Which server lies, in place of bad weather")->check(CLI::IsMember(runs));
  commandLine.add_flag("--trace", trace, "Tell every deed, screen and spell of weather");
  commandLine
      .add_option("--plant", plant,
                  "A fault that the soak must find: loop, an endless one; deaf-loop, one deaf to SIGTERM")
      ->check(CLI::IsMember({"loop", "deaf-loop"}));
  commandLine.add_option("--picture", options.failurePicture, "A PNG file for the screen at a failure");
  // On a bad argument or a call for help, this macro returns from main.
  CLI11_PARSE(commandLine, argc, argv);
  options.length = 1min * minutes;
  if (!plant.empty()) options.onLaunch = [deaf = plant == "deaf-loop"] { plantAnEndlessLoop(deaf); };
  if (trace) options.trace = [](const std::string& line) { fmt::print(stderr, "{}\n", line); };

  const soak::Report report = runs.at(lies)(options);
  for (const auto& [what, count] : report.counts) fmt::print("{} {}\n", what, count);
  fmt::print("played seconds {:.0f}\n", report.played.count());
  if (report.failure) fmt::print(stderr, "{}\n", *report.failure);
  return report.failure ? 1 : 0;
}
