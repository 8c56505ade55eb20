/*
 * Runs the client, a simulated phone and the sandbox servers on one virtual clock. Time passes
 * only through step, which moves the clock, the servers, the network and the app in that order;
 * advance and input are built on it. The ports and the server live as long as the World, while
 * kill replaces the client and the phone, so stored data outlives the app. Problems that the app
 * would only log or handle quietly are passed to onProblem.
 */
#include "support/app/World.h"

#include <gtest/gtest.h>

#include "app/MyApp.h"
#include "core/Logger.h"
#include "main/Client.h"
#include "main/PhoneSheets.h"
#include "platform/Input.h"
#include "sandbox/ReadFile.h"
#include "support/ThreadTime.h"
#include "support/app/Network.h"

namespace support {
namespace {

using Kind = platform::InputEvent::Kind;

// Layers the settings: the shipped file, then the market's language, then the test's own config,
// which wins over both.
base::Json configOf(const WorldOptions& options) {
  auto config = base::Json::decode(sandbox::readFile(TestPorts::bakedResources() + "/common/config.json").value());
  config.set("LANG", static_cast<int>(app::Settings::marketNamed(options.market).value()));
  config.merge(options.config);
  return config;
}

// Uses the same settings as the client and starts at the wall time of the phone's clock, so that
// both sides agree.
sandbox::Options serverOptions(const WorldOptions& options, const platform::Clock& clock) {
  auto server = sandbox::Options::from(configOf(options));
  server.resDir = TestPorts::bakedResources();
  server.seed = options.seed;
  server.hallLife = options.hallLife;
  server.startTime = static_cast<std::int64_t>(clock.wallTime().count());
  return server;
}

}  // namespace

// Members are built in the order of their declaration: the server needs options and ports, and the
// network needs the server, so that order must stay.
World::World(const WorldOptions& worldOptions)
    : options(worldOptions),
      ports({options.market, options.window}),
      server(serverOptions(options, ports.clock)),
      onProblem([](const std::string& problem) { ADD_FAILURE() << problem; }),
      network_(std::make_unique<Network>(ports.http, ports.tcp, server)) {
  switchPhoneOn();
}

// Defined here, where Network and Client are complete types. The client is declared last and so
// goes first, before the phone and network that it uses.
World::~World() = default;

// Builds a new phone over the ports' store and files, which is why their content survives a kill.
// The native calls wrap this phone and must be renewed with it.
void World::switchPhoneOn() {
  const platform::PhoneOptions phone{.kind = options.device,
                                     .packageName = app::Settings::from(configOf(options)).packageName(),
                                     .deviceId = "test-device"};
  phone_ = std::make_unique<platform::SimulatedPhone>(phone, ports.store, ports.files, ports.text);
  if (options.phoneSheets) {
    platform::Handset& handset = phone_->handset();
    handset.askToBuy = [market = options.market](const platform::StoreSheet& sheet, auto answer) {
      parlor::showStoreSheet(market, sheet, std::move(answer));
    };
    handset.share = [market = options.market, &handset](const platform::ShareSheet& sheet) {
      parlor::showShareSheet(market, sheet, [&handset, text = sheet.text] { handset.clipboard = text; });
    };
  }
  nativeCalls_ = std::make_unique<RecordingNativeCalls>(*phone_);
}

void World::launch() {
  if (client_) return;
  const engine::Services::Setup setup{ports.ports(*nativeCalls_), ports.setup().screen, options.seed};
  client_ =
      std::make_unique<parlor::Client>(setup, app::Settings::from(configOf(options)), TestPorts::bakedResources());
  // Hooked up before the app runs, so that problems during its start are heard too.
  watchForProblems();
  qv().app.run();
}

// Each hook looks up onProblem when it fires, so a test may replace it later. The director's
// former error handler still runs afterwards.
void World::watchForProblems() {
  qv().onMissing = [this](const std::string& what) { onProblem("missing: " + what); };
  qv().director.onError = [this, handler = qv().director.onError](const std::string& message) {
    onProblem("error: " + message);
    handler(message);
  };
  // A packet's listener that throws is only logged.
  qv().log.debugLevel = std::max<int>(qv().log.debugLevel, poker::Logger::LEVEL_ERROR);
  qv().log.console = [this](std::string_view line) {
    if (line.starts_with("[ERROR]") && line.find("dispatching cmd") != line.npos) onProblem(std::string(line));
  };
}

// The client goes before the phone that it uses is replaced. The script is copied over, so the
// owner's choices stay as the test set them.
void World::kill() {
  client_.reset();
  const platform::PhoneScript script = phone_->script();
  switchPhoneOn();
  phone_->script() = script;
}

void World::restart() {
  kill();
  launch();
}

// The server reaches the new time and its output is delivered before the app's frame, which can
// thus react at once. Only the app's work is timed: 2 ms of event handling and a 5 ms frame give 7
// ms.
void World::step(base::Seconds frameTime) {
  launch();
  ports.clock.advance(frameTime);
  server.advance(ports.clock.now());
  network_->pump();
  const double start = threadSeconds();
  qv().director.frame();
  frameSeconds_ = std::exchange(handlingSeconds_, 0) + threadSeconds() - start;
  if (onFrame) onFrame();
}

// A span of two and a half kFrame runs two full frames and a half one. A remainder of up to a
// microsecond is dropped, so rounding does not cause an extra frame.
void World::advance(base::Seconds span) {
  const base::Seconds end = ports.clock.now() + span;
  while (end - ports.clock.now() > 1us) step(std::min(TestPorts::kFrame, end - ports.clock.now()));
}

// Each event is followed by a frame, so it also costs one kFrame of virtual time.
void World::input(const platform::InputEvent& event) {
  launch();
  const double start = threadSeconds();
  qv().director.handle(event);
  handlingSeconds_ += threadSeconds() - start;
  step();
}

void World::goToBackground() { input({Kind::Background}); }

// Frames go on during the absence, so the servers' time passes and their output is still
// delivered.
void World::returnAfter(base::Seconds absence) {
  advance(absence);
  input({Kind::Foreground});
}

}  // namespace support
