/*
 * The command line of the baker. main reads the options and run chooses between two tasks: baking
 * the whole project, or writing a contact sheet as a PNG. For a bake, the planners add jobs to one
 * Plan, the digest of the baker's sources is appended to those jobs, and bake carries them out.
 * Exceptions from either task end as an error line and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <set>

#include "baker/output/ContactSheet.h"
#include "baker/output/Oven.h"
#include "baker/output/Pictures.h"
#include "baker/output/Sounds.h"

namespace baker {
namespace {

struct Options {
  std::string project = ".";
  std::string out = "build/res";
  std::string market{kMarkets.front()};
  // The selection and the output file; an empty file name means a normal bake.
  std::pair<std::string, std::string> contact;
};

void planCopies(const Path& folder, Plan& plan) {
  for (const Path& file : filesBelow(folder)) {
    const Path name = file.lexically_relative(folder);
    // The file is read now for the digest and again when the job runs. The lambda holds its own
    // copy of the path, because the loop's reference is gone by then.
    plan.jobs.push_back({"data/" + name.string(), {kCommonFolder / name}, digest(readFile(file)), [file] {
                           return std::vector{readFile(file)};
                         }});
  }
}

// The sources, not the program: both presets build the program, and they share what it bakes.
std::string digestOfBaker(const Path& project) {
  std::string sources;
  for (const Path& file : filesBelow(project / "tools/baker")) sources += readFile(file);
  return digest(sources).substr(0, 8);
}

int bakeAll(const Path& project, const Path& out) {
  Plan plan;
  planSounds(project / "assets/sounds", plan);
  planPictures(Catalogue(project), plan);
  planCopies(project / "assets/data", plan);
  const std::string baker = digestOfBaker(project);
  // Comes after the planners so that it reaches all their jobs. A change to any file below
  // tools/baker thus changes the digest of each job, copies included.
  for (Job& job : plan.jobs) job.digest += baker;

  const Outcome outcome = bake(plan, out);
  // The set sorts the messages and drops repeats, so a fault shared by several jobs is printed
  // once.
  for (const std::string& error : std::set(outcome.errors.begin(), outcome.errors.end())) {
    fmt::print(stderr, "error: {}\n", error);
  }
  // Prints nothing when no file was baked or removed.
  if (outcome.baked + outcome.removed > 0) {
    fmt::print("baked {} of {}, removed {}\n", outcome.baked, plan.jobs.size(), outcome.removed);
  }
  return outcome.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(const Options& options) {
  if (!is_directory(Path(options.project) / "assets")) fail("{} has no assets folder", options.project);
  const auto& [selection, file] = options.contact;
  if (file.empty()) return bakeAll(options.project, options.out);
  writeFile(file, contactSheet(Catalogue(options.project), selection, options.market).png());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
  // A SoX that gives up early must come back as an error that names the sound.
  std::signal(SIGPIPE, SIG_IGN);

  baker::Options options;
  CLI::App app("Bakes Parlor's pictures and sounds. See docs/assets.md.");
  app.add_option("--project", options.project, "The folder that holds assets/")->capture_default_str();
  app.add_option("--out", options.out, "Where the baked files go")->capture_default_str();
  app.add_option("--contact", options.contact,
                 "Instead, show the pictures with this path prefix, or of this catalogue file")
      ->type_name("PREFIX OUT.png");
  app.add_option("--market", options.market, "The market of the contact sheet")
      ->check(CLI::IsMember(std::vector<std::string>(baker::kMarkets.begin(), baker::kMarkets.end())));
  // The macro returns from main by itself, after a wrong option as well as after --help.
  CLI11_PARSE(app, argc, argv);
  try {
    return baker::run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
