#pragma once

#include "app/Const.h"
#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "support/app/Journey.h"

namespace login {

inline constexpr const char* kBootstrap = "/first.php";
inline constexpr const char* kLogin = "/login.php";

// A journey from the start of the app to the hall.
class LoginJourney : public support::Journey {
 protected:
  using Journey::Journey;

  // Starts the app, or kills it and starts it again.
  void start() { phone.restart(); }

  void waitForHall() { player.waitForPlace(app::kHallScene); }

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
    EXPECT_EQ(qv().app.name, app::kLoginScene);
    EXPECT_EQ(qv().player.getUid(), 0);
  }

  std::vector<std::string> errorReports() { return phone.nativeCalls().textsOf("UmengError"); }
};

}  // namespace login
