/*
 * Starts the sandbox's servers on loopback and keeps them up until SIGINT or SIGTERM. main parses
 * the command line into Arguments, and serveUntilSignalled turns those into options, starts the
 * host, announces its port and waits. Failures along the way are thrown as exceptions, which main
 * prints as one line before it returns 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "base/Json.h"
#include "sandbox/LoopbackHost.h"
#include "sandbox/ReadFile.h"

namespace {

struct Arguments {
  std::string resDir = PARLOR_RES_DIR;
  std::string config, dataDir, portFile;
  // Differs from start to start unless --seed is given. The start-up line prints it, so a run's
  // seed can be passed in again.
  std::uint64_t seed = std::chrono::system_clock::now().time_since_epoch().count();
  int port = 0;
  bool quietHall = false;
};

// Throws for a file that cannot be read or whose top level is not an object, with the path in the
// message.
base::Json readSettings(const std::string& path) {
  const auto text = sandbox::readFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  base::Json settings = base::Json::decode(*text);
  if (!settings.isObject()) throw std::runtime_error(path + " is not a JSON object");
  return settings;
}

sandbox::Options optionsFrom(const Arguments& arguments) {
  base::Json settings = readSettings(arguments.resDir + "/common/config.json");
  // Merged second, so the values of the extra file win over the shipped ones; without --config the
  // shipped ones stand alone.
  if (!arguments.config.empty()) settings.merge(readSettings(arguments.config));
  auto options = sandbox::Options::from(settings);
  options.resDir = arguments.resDir;
  options.dataDir = arguments.dataDir;
  options.seed = arguments.seed;
  options.hallLife = !arguments.quietHall;
  return options;
}

// Whoever waits for the file never sees half of it.
void writePortFile(const std::string& path, int port) {
  // std::endl flushes, so a failed write shows in the tested stream. The temporary stream closes
  // before the rename.
  if (!(std::ofstream(path + ".new") << port << std::endl)) throw std::runtime_error("cannot write " + path);
  // Both names lie in one directory, so the rename swaps the finished file in as one step.
  std::filesystem::rename(path + ".new", path);
}

void serveUntilSignalled(const Arguments& arguments) {
  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // Threads inherit this mask from the one that creates them. A signal that comes during start-up
  // stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const sandbox::LoopbackHost host(optionsFrom(arguments), arguments.port);
  // The host must be up first: with port 0 the real number is known only from webPort().
  if (!arguments.portFile.empty()) writePortFile(arguments.portFile, host.webPort());
  std::cout << "Sandbox at http://127.0.0.1:" << host.webPort() << ", seed " << arguments.seed << std::endl;
  int signal = 0;
  // Returning from here destroys the host, which therefore lives exactly as long as the wait.
  sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  CLI::App commandLine("Stand-in web hosts and game server for Parlor, on loopback only");
  commandLine.add_option("--config", arguments.config, "JSON laid over the shipped build settings, as for the client");
  commandLine.add_option("--res-dir", arguments.resDir, "The baked resources");
  commandLine.add_option("--data-dir", arguments.dataDir, "Where accounts are kept (default: nowhere)");
  commandLine.add_option("--seed", arguments.seed, "Makes deals and bots repeatable");
  commandLine.add_flag(
      "--quiet-hall", arguments.quietHall,
      "No bot speaks on the loudspeaker or asks for a friend, no big win is told, and the trees, lottery, lucky "
      "numbers and videos stay off");
  commandLine.add_option("--port", arguments.port, "The web port (default: a free one)")->check(CLI::Range(0, 65535));
  commandLine.add_option("--port-file", arguments.portFile, "Gets the web port once the servers listen");
  // The macro itself returns from main on a bad argument or --help, so nothing has been started by
  // then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    serveUntilSignalled(arguments);
  } catch (const std::exception& error) {
    std::cerr << "parlor-sandbox: " << error.what() << '\n';
    return 1;
  }
}
