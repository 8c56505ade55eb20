/*
 * Photographs the login scene, its notices, the update popups, a patch in progress and the server
 * switch. The tests shape what the sandbox web server answers through its `faults` table and then
 * restart the phone, so that the start-up requests meet the new answers. Set the answers before
 * the restart.
 */
#include "base/Digest.h"
#include "features/login/ServerSetPopup.h"
#include "sandbox/web/Patches.h"
#include "support/app/Tour.h"

namespace login {
namespace {

class LoginTour : public support::Tour {};

TEST_P(LoginTour, SceneNoticesAndPatch) {
  player.waitFor("login.feedback");
  player.wait(0.5s);
  shoot("login");

  // Without an answer the sign-in stays pending, which keeps the loading view up for the shot.
  server.web.faults["/login.php"].silent = true;
  player.tap("login.guest");
  player.waitFor("loading.signIn");
  shoot("login_waiting");

  server.web.faults["/first.php"].info = {{"ad", "The tables close for maintenance from 03:00 to 04:00."}};
  phone.restart();
  player.wait(1s);
  shoot("login_notice");

  // Replaces the whole answer, so the maintenance notice does not come back with the update.
  server.web.faults["/first.php"].info = {{"version", "2.1.0"},
                                          {"tips", "1. New tables\n2. A faster start\n3. Small fixes"}};
  sandbox::publishPatch(server.web, "2.0.6", "2.0.6.1", {{"res/", "a", "a"}, {"res/", "b", "b"}, {"res/", "c", "c"}});
  // The patch file is addressed by the MD5 of its content. Holding back "b" keeps the patch
  // unfinished while the last picture is taken.
  server.web.faults[sandbox::kPatchPath + base::md5Hex("b")].silent = true;
  phone.restart();
  player.tap("update.hide");
  player.wait(0.5s);
  shoot("login_update");

  player.pressBack();
  player.wait(1s);
  shoot("login_patching");
}

TEST_P(LoginTour, ServerSwitch) {
  player.waitFor("login.feedback");
  ui::show<ServerSetPopup>();
  player.tap("servers.test");
  player.wait(0.5s);
  shoot("login_servers");
}

TEST_P(LoginTour, ForcedUpdate) {
  std::string changes;
  for (int line = 1; line <= 12; ++line) changes += std::to_string(line) + ". Tables load faster on slow networks\n";
  server.web.faults["/first.php"].info = {{"version", "3.0.0"}, {"must", 1}, {"tips", changes}};
  phone.restart();
  player.wait(1s);
  shoot("login_update_forced");
}

TOUR_EVERY_MARKET(LoginTour);

}  // namespace
}  // namespace login
