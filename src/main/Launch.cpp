/*
 * Turns the command line into a Launch, and a Launch into the app's settings. parse lets the flag
 * library check names and choices, then checks the server address and the window size itself, and
 * reports a bad flag as std::invalid_argument. readSettings comes later and lays its sources over
 * one another, the last one winning.
 */
#include "main/Launch.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "base/Text.h"
#include "base/Url.h"

namespace parlor {
namespace {

using platform::DeviceKind;

constexpr int kLeastSide = 240, kMostSide = 8192, kWidestRatio = 3;

platform::PixelSize parseSize(const std::string& text) {
  const auto sides = base::split(text, "x");
  // A side that is not a number becomes 0 and fails the checks below. Without an "x", front and
  // back are the same part, and the count of parts refuses it.
  const auto width = base::parseInt(sides.front()).value_or(0), height = base::parseInt(sides.back()).value_or(0);
  // The width must exceed the height, so one lower and one upper limit bound both sides to 240 to
  // 8192. 1280x720 passes; 1280x400 fails, as 1280 is more than 3 * 400.
  if (sides.size() != 2 || height < kLeastSide || width > kMostSide || width <= height ||
      width > kWidestRatio * height) {
    throw std::invalid_argument("--size: " + text + " is not a landscape size such as 1280x720");
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

base::Json readObject(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::invalid_argument("cannot read the settings file " + path);
  std::ostringstream text;
  text << file.rdbuf();
  base::Json json = base::Json::decode(text.str());
  if (!json.isObject()) throw std::invalid_argument("the settings file " + path + " is not a JSON object");
  return json;
}

}  // namespace

std::optional<Launch> Launch::parse(int argc, const char* const* argv) {
  // Serves both as the list of names that --device accepts and as the lookup below, so `at` finds
  // whatever passed the check.
  const std::map<std::string, DeviceKind> devices{
      {"desktop", DeviceKind::Desktop}, {"android", DeviceKind::Android}, {"ios", DeviceKind::Ios}};
  Launch launch;
  std::string market, device = "desktop", size = "1280x720";

  CLI::App flags("Parlor, a play-money social casino.", "parlor");
  // ./play puts its defaults first, and the player's own flags win.
  flags.option_defaults()->take_last();
  flags.add_option("--market", market, "Texts, artwork and games (default: the settings')")
      ->check(CLI::IsMember({"th", "id", "en", "cn"}));
  flags.add_option("--device", device, "The phone to simulate")->check(CLI::IsMember(devices))->capture_default_str();
  flags.add_option("--server", launch.server, "The web host (default: the market's)")->type_name("URL");
  flags.add_option("--data-dir", launch.dataDir, "Settings, caches and patches (default: the user's data folder)")
      ->type_name("DIR");
  flags.add_option("--config", launch.config, "JSON laid over the shipped build settings")->type_name("FILE");
  flags.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
  try {
    flags.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so its handler has to stand first, or --help would be
    // reported as a bad flag.
    std::cout << flags.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::invalid_argument(error.what());
  }

  if (!launch.server.empty() && !base::isWebUrl(launch.server)) {
    throw std::invalid_argument("--server: " + launch.server + " is not an http or https address");
  }
  launch.market = app::Settings::marketNamed(market);
  launch.device = devices.at(device);
  launch.size = parseSize(size);
  return launch;
}

app::Settings Launch::readSettings(const std::string& resourceFolder) const {
  base::Json json = readObject(resourceFolder + "/common/config.json");
  if (!config.empty()) json.merge(readObject(config));
  // Set after the merge, so that the flag wins over a language in either file.
  if (market) json.set("LANG", static_cast<int>(*market));

  app::Settings settings = app::Settings::from(json);
  // Drops trailing slashes: in "host//" the last other character is at index 3, so 4 characters
  // are kept. Both hosts get the same address.
  if (!server.empty()) settings.releaseHost = settings.testHost = server.substr(0, server.find_last_not_of('/') + 1);
  return settings;
}

}  // namespace parlor
