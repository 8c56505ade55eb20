/*
 * Steps the app through virtual time and turns the first trouble into a thrown Finding. Each turn
 * of the loop in pass revives an app that has quit, lets the weather change, steps the world and
 * then watches the result. Callbacks from the world throw nothing themselves: they leave a mark,
 * and watch acts on it after the step.
 */
#include "support/soak/WatchedPhone.h"

#include <fmt/format.h>

#include <utility>

#include "app/MyApp.h"
#include "core/SocketBase.h"
#include "sandbox/game/Table.h"
#include "support/soak/Finding.h"
#include "support/soak/Sight.h"

namespace soak {
namespace {

constexpr base::Seconds kFirstFrame = 1.0s / 30, kLongestFrame = 0.4s;
constexpr int kFrameGrowth = 3;
// Drawing costs as much as hundreds of frames. A screen is drawn when it is new to the run, and then now and again.
constexpr base::Seconds kDrawPeriod = 3min, kFirstDrawAfter = 0.3s;
constexpr base::Seconds kNight = 10h;

}  // namespace

// The inverted seed gives the weather other random numbers than those drawn from the seed itself.
WatchedPhone::WatchedPhone(const support::WorldOptions& options, Report& report)
    : world(options), weather(world, ~options.seed), report_(report) {
  // The first problem is kept, since later ones may only follow from it.
  world.onProblem = [this](const std::string& problem) { problem_ = problem_.value_or(problem); };
  world.server.tables.roundListeners.push_back([this](sandbox::Account& account, int gameId, std::int64_t) {
    note("round", std::to_string(gameId));
    // A betting table settles the stakes of a player who has left it, and tells nobody.
    const sandbox::Table* table = world.server.tables.of(account.uid);
    if (!table || table->gameId() != gameId || !qv().app.isInRoom()) settledAway_ = true;
  });
}

void WatchedPhone::launch() {
  note("did", "launch");
  // This comes before the restart, so that the starting app already meets the news.
  weather.prepareLaunch();
  world.restart();
  // With the place forgotten, a start that ends in the same place is counted again.
  place_.clear();
  qv().bus.addListener(poker::SocketBase::EVT_PACKET_RECEIVED, qv().lifetime,
                       [this](const protocol::Packet& packet) { weather.heard(packet.cmd); });
  world.step();
  if (onLaunch) onLaunch();
}

void WatchedPhone::sleep() {
  note("did", "sleep");
  world.ports.clock.skip(kNight);
  world.server.options.startTime += static_cast<std::int64_t>(kNight.count());
}

void WatchedPhone::pass(base::Seconds span) {
  const base::Seconds end = now() + span;
  // A pass of 1 s takes frames of about 0.033, 0.1, 0.3, 0.4 and 0.167 s. The microsecond of slack
  // keeps a rounding remainder from costing one more step.
  for (base::Seconds frame = kFirstFrame; end - now() > 1us; frame = std::min(frame * kFrameGrowth, kLongestFrame)) {
    if (qv().director.hasEnded()) launch();
    if (const auto spell = weather.update(); !spell.empty()) note("weather", spell);
    world.step(std::min(frame, end - now()));
    watch();
  }
}

void WatchedPhone::watch() {
  noteScreens();
  if (std::exchange(settledAway_, false)) balances.excuse();
  if (now() >= nextDraw_) {
    nextDraw_ = now() + kDrawPeriod;
    qv().draw();
    world.ports.renderer.present();
  }
  // Drawing comes before this check, so a problem that it reports is thrown in the same turn.
  if (problem_) throw Finding(*problem_);
  if (const auto& sounds = world.ports.audio.missing(); !sounds.empty()) throw Finding("missing: " + *sounds.begin());
  if (weather.losesNews()) balances.excuse();
  balances.look();
}

void WatchedPhone::noteScreens() {
  if (engine::Node* scene = qv().director.runningScene(); scene != scene_.get()) {
    scene_ = *scene;
    cameTo("scene", classOf(*scene));
    balances.sceneCame();
  }
  if (place_ != qv().app.name) {
    cameTo("place", place_ = qv().app.name);
    balances.placeCame();
    // A room serves a game's gold variant too.
    if (qv().app.isInRoom()) note("table", std::to_string(qv().app.gameId));
  }
  // Only the last popup noted is remembered. If B opens over A and closes again, A is counted
  // twice.
  if (engine::Node* popup = topPopup(); popup && popup != popup_.get()) {
    popup_ = *popup;
    cameTo("popup", classOf(*popup));
  }
}

void WatchedPhone::cameTo(std::string_view kind, const std::string& name) {
  // This must look before note adds the entry. A name new to the run brings the next drawing to
  // 0.3 s from now.
  if (!report_.counts.contains(fmt::format("{} {}", kind, name))) nextDraw_ = now() + kFirstDrawAfter;
  note(kind, name);
}

void WatchedPhone::note(std::string_view kind, std::string_view name, std::string_view detail) {
  ++report_.counts[fmt::format("{} {}", kind, name)];
  if (onNote) onNote(fmt::format("{:8.2f} {} {} {}", now().count(), kind, name, detail));
}

}  // namespace soak
