#pragma once

#include "app/Const.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/player/PlayerManager.h"
#include "support/app/Journey.h"

namespace login {

inline constexpr const char* kBootstrap = "/first.php";
inline constexpr const char* kLogin = "/login.php";

// A journey that ends at the hall's door: it counts how often the hall is opened.
class LoginJourney : public support::Journey {
 protected:
  using Journey::Journey;

  // Starts the app, or kills it and starts it again.
  void start() {
    phone.restart();
    hallOpenings = 0;
    qv().routes.enterHall.set([this] { ++hallOpenings; });
  }

  void waitForHall() {
    player.waitUntil([this] { return hallOpenings > 0; });
  }

  void signIn(std::string_view button) {
    player.tap(button);
    waitForHall();
  }

  // Leaves a phone on which the next start signs in by itself.
  void becomeReturningGuest() {
    start();
    signIn("login.guest");
    phone.kill();
  }

  void expectToStayFor(base::Seconds span) {
    player.wait(span);
    EXPECT_EQ(hallOpenings, 0);
    EXPECT_EQ(qv().player.getUid(), 0);
  }

  std::vector<std::string> errorReports() { return phone.nativeCalls().textsOf("UmengError"); }

  int hallOpenings = 0;
};

}  // namespace login
