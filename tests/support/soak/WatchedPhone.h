#pragma once

#include <functional>
#include <set>

#include "support/app/World.h"
#include "support/soak/BalanceWatch.h"
#include "support/soak/Report.h"
#include "support/soak/Weather.h"

namespace soak {

// The app under changing weather, watched frame by frame. Whatever lets time pass throws a Finding at the first fault.
class WatchedPhone {
 public:
  WatchedPhone(const support::WorldOptions& options, Report& report);

  base::Seconds now() const { return world.ports.clock.now(); }
  // The first frames are short, as on a phone, and later ones longer. An app that has quit is started again.
  void pass(base::Seconds span);
  // Kills the app, if it runs, and starts it.
  void launch();
  // Lets a night pass on the phone and the servers at once, for the app to see a new day when it starts next.
  void sleep();
  // Counts a deed or a happening, and tells onNote.
  void note(std::string_view kind, std::string_view name, std::string_view detail = {});

  support::World world;
  Weather weather;
  BalanceWatch balances{world};
  std::function<void()> onLaunch;
  std::function<void(const std::string& line)> onNote;

 private:
  void watch();
  void noteScreens();
  void cameTo(std::string_view kind, const std::string& name);

  Report& report_;
  std::optional<std::string> problem_;
  engine::Ref<> scene_, popup_;
  std::string place_;
  base::Seconds nextDraw_{};
  // A round settled in the player's absence during this step. It is excused after the step's screens are noted, since
  // the hall that the player reached in the same step never hears of it.
  bool settledAway_ = false;
};

}  // namespace soak
