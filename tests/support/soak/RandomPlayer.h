#pragma once

#include "support/app/Player.h"
#include "support/soak/Curiosity.h"
#include "support/soak/WatchedPhone.h"

namespace soak {

// Someone who tries everything. They know no screen: only popups, rooms and the hall, and what listens for a touch.
class RandomPlayer {
 public:
  RandomPlayer(WatchedPhone& phone, std::uint64_t seed);

  // One deed, and the pause after it.
  void act();
  // Makes for a hall with nothing over it, signing in if need be. Throws a Finding when there is no way.
  void goHome(base::Seconds patience);

 private:
  struct Deed {
    double weight;
    void (RandomPlayer::*perform)();
  };
  static const Deed kDeeds[];

  void tap();
  void doubleTap();
  void tapAnywhere();
  void drag();
  void hold();
  void turnWheel();
  void pressBack();
  void goToBackground();
  void restart();
  void idle();

  std::optional<Curiosity::Aim> aim(std::string_view deed);
  void tapAt(engine::Vec2 point);
  void fillForm();
  void type(const std::string& text);
  void stepTowardsHome();
  void keepTrack();
  bool wantsToStay() const;
  engine::Vec2 anyPoint();

  WatchedPhone& phone_;
  support::Player finger_;
  base::Random random_;
  Curiosity curiosity_{finger_, random_};
  std::string place_;
  base::Seconds stayUntil_{};
  bool goingHome_ = false, inRoom_ = false;
};

}  // namespace soak
