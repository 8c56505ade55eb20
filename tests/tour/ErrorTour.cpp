/*
 * Once the login screen is up, replaces it with the error scene for a message with a stack trace,
 * and shoots that.
 */
#include "app/ErrorScene.h"
#include "app/MyApp.h"
#include "support/app/Tour.h"

namespace {

using ErrorTour = support::Tour;

TEST_P(ErrorTour, Report) {
  player.waitFor("login.guest");
  qv().app.enterScene(
      [] { return std::make_unique<app::ErrorScene>("out of cards\nstack traceback:\n\tparlor(+0x4f2a)"); });
  player.waitFor("error.report");
  shoot("error_scene");
}

TOUR_EVERY_MARKET(ErrorTour);

}  // namespace
