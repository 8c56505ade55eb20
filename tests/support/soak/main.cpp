#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "support/hostile/Ordeal.h"
#include "support/soak/Soak.h"

int main(int argc, char** argv) {
  soak::Options options;
  int minutes = 60;
  bool trace = false;
  std::string lies = "none";
  const std::map<std::string, soak::Report (*)(const soak::Options&)> runs{
      {"none", soak::run}, {"rooms", hostile::runRooms}, {"web", hostile::runWeb}};
  CLI::App commandLine("A random player's time with Parlor. Prints one \"kind name count\" line for all it came to.");
  commandLine.add_option("--seed", options.seed, "Decides everything, the market and the device too");
  commandLine.add_option("--minutes", minutes, "Of virtual time")->check(CLI::PositiveNumber);
  commandLine.add_option("--lies", lies, "Which server lies, in place of bad weather")->check(CLI::IsMember(runs));
  commandLine.add_flag("--trace", trace, "Tell every deed, screen and spell of weather");
  commandLine.add_option("--picture", options.failurePicture, "A PNG file for the screen at a failure");
  CLI11_PARSE(commandLine, argc, argv);
  options.length = 1min * minutes;
  if (trace) options.trace = [](const std::string& line) { fmt::print(stderr, "{}\n", line); };

  const soak::Report report = runs.at(lies)(options);
  for (const auto& [what, count] : report.counts) fmt::print("{} {}\n", what, count);
  fmt::print("played seconds {:.0f}\n", report.played.count());
  if (report.failure) fmt::print(stderr, "{}\n", *report.failure);
  return report.failure ? 1 : 0;
}
