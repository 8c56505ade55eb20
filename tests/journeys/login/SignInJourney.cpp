/*
 * Takes the app from its start to the hall through each way of signing in, and through the
 * refusals, failures and bad answers that can stop it. The tests set up the simulated phone (its
 * permission, network, stores) and the sandbox's web faults before the step that meets them, then
 * act through the player. What the app did is read from the scene, from the calls the server
 * received and from the native calls and error reports of the phone. Most failures are followed by
 * a successful sign-in, to show that the scene still works.
 */
#include "app/Routes.h"
#include "app/Settings.h"
#include "app/net/GameSocket.h"
#include "engine/Sprite.h"
#include "journeys/login/LoginJourney.h"
#include "ui/Res.h"

namespace login {
namespace {

using base::Json;
using platform::DeviceKind;
using sandbox::Reply;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One device and button, with the values a sign-in there must give: lid is 2 for a guest and 1 for
// a social login, pid is 2 on iOS and 1 elsewhere.
struct Way {
  const char* name;
  DeviceKind device;
  const char* button;
  int lid, pid;
};

class EachWayIn : public LoginJourney, public testing::WithParamInterface<Way> {
 protected:
  EachWayIn() : LoginJourney({.device = GetParam().device}) {}
};

TEST_P(EachWayIn, ReachesTheHallAndTheNextStartNeedsNoTap) {
  start();
  signIn(GetParam().button);
  const int uid = account().uid;
  EXPECT_EQ(qv().player.getUid(), uid);
  EXPECT_EQ(qv().player.getName(), account().name);
  EXPECT_EQ(qv().player.getLid(), GetParam().lid);
  EXPECT_EQ(account().pid, GetParam().pid);
  EXPECT_EQ(qv().player.getHallIP(), server.options.hallip);
  EXPECT_EQ(qv().player.getMoney(), 30'000) << "the hall adds the welcome gift";
  // The first balance came with the sign-in. The user info is asked for once the socket is
  // connected, and the wait ends when its answer has raised 30,000 to 50,000.
  player.waitUntil([] { return qv().socket.isConnected(); });
  qv().player.requestUserInfo();
  player.waitUntil([] { return qv().player.getMoney() == 50'000; });

  // No button is tapped this time: the kept account must lead to the same uid without a native
  // login.
  start();
  waitForHall();
  EXPECT_EQ(qv().player.getUid(), uid);
  EXPECT_THAT(phone.nativeCalls().callsOf("login"), IsEmpty());
  EXPECT_THAT(phone.nativeCalls().callsOf("facebookLogin"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SignIn, EachWayIn,
                         testing::Values(Way{"AndroidGuest", DeviceKind::Android, "login.guest", 2, 1},
                                         Way{"AndroidSocial", DeviceKind::Android, "login.social", 1, 1},
                                         Way{"IosGuest", DeviceKind::Ios, "login.guest", 2, 2},
                                         Way{"IosSocial", DeviceKind::Ios, "login.social", 1, 2},
                                         Way{"DesktopGuest", DeviceKind::Desktop, "login.guest", 2, 1}),
                         [](const auto& way) { return way.param.name; });

class DesktopSignIn : public LoginJourney {
 protected:
  DesktopSignIn()
      : LoginJourney({.market = "id", .device = DeviceKind::Desktop, .config = {{"signingSuffix", "s3cr3t!"}}}) {}
};

// The digest is md5sum's for this text on one line:
//   cid=0&gid=710&imei=test-device&lid=2&mac_address=&machine_type=unknown&network=&os=&pid=1&timezone=+0&
//   version=2.0.6&s3cr3t!
TEST_F(DesktopSignIn, SendsTheSignedFormAndHasNoSocialNetwork) {
  start();
  // This tap must send no login request, or the call looked up at index 0 below would not be the
  // guest's.
  player.tap("login.social");
  expectToStayFor(2s);
  signIn("login.guest");
  EXPECT_THAT(server.web.calls(kBootstrap),
              ElementsAre(Json{{"gid", "710"}, {"pid", "1"}, {"version", "2.0.6"}, {"param", "[]"}}));
  EXPECT_EQ(server.web.calls(kLogin).at(0)["sig"].asString(), "0c470fbc6ba28a4f6106eb6111eb08a5");
  // The channel reads as gid 710 followed by the digits of version 2.0.6.
  EXPECT_EQ(qv().consts.SERVER_CHANNEL, "710206");
}

class SignIn : public LoginJourney {
 protected:
  // The folder must end with a slash, because names are appended to it directly; the recursion
  // adds one for each subfolder. A file that can't be read throws from value() and so fails the
  // test instead of being passed over.
  std::string everyFileBelow(const std::string& folder) {
    std::string all;
    for (const auto& entry : phone.ports.files.list(folder)) {
      const std::string path = folder + entry.name;
      all += entry.isDirectory ? everyFileBelow(path + "/") : phone.ports.files.read(path).value();
    }
    return all;
  }

  // This refers to the phone's own map, so a test can plant a token before the start and see what
  // the app has left there. Indexing a missing key adds it, which matters before a check for
  // emptiness.
  std::map<std::string, std::string>& secrets = phone.ports.secrets.entries;
};

TEST_F(SignIn, TheSocialTokenIsKeptInTheCredentialStoreAndNowhereElse) {
  // The space, the ampersand, the equals sign and the Thai letter would break a form that doesn't
  // escape them; the referrer must reach the server unchanged.
  phone.script().referrer = "utm_source=a b&c=ก";
  // One refusal makes the app write an error report as well, so that the report can be searched
  // for the token. The second tap gets through.
  server.web.faults[kLogin] = {.reply = Reply::refusal(3, "Try again"), .times = 1};
  start();
  std::string written;
  qv().log.debugLevel = 5;
  qv().log.console = [&](std::string_view line) { written += line; };
  player.tap("login.social");
  player.waitForTip("Try again");
  signIn("login.social");
  // The hook refers to a local string, which is gone before the fixture and its phone are.
  qv().log.console = nullptr;

  EXPECT_EQ(server.web.calls(kLogin).back()["ads"].asString(), phone.script().referrer);
  // This shows that the log was really captured; otherwise the search for the token below could
  // pass on a text that lacks the log.
  EXPECT_THAT(written, HasSubstr(kLogin));
  ASSERT_THAT(errorReports(), ElementsAre(testing::StartsWith("login failed data.ret =[3:{")));
  // The text to search now holds the log, the report and all files below the writable path; the
  // values of the plain settings follow.
  written += errorReports()[0] + everyFileBelow(phone.ports.files.writablePath());
  for (const auto& [key, value] : phone.ports.store.entries) written += value;
  ASSERT_THAT(secrets["facebook_token"], testing::StartsWith("sim."));
  EXPECT_THAT(written, Not(HasSubstr(secrets["facebook_token"])));
}

TEST_F(SignIn, ATokenLeftInThePlainSettingsMovesAndStillSignsIn) {
  // The login type 1 marks the kept login as a social one, so the start signs in with the old
  // token and without a tap. Afterwards the token must be in the credential store and gone from
  // the settings.
  phone.ports.store.entries = {{"facebook_token", "sim.old"}, {"KEY_LOGIN_TYPE", "1"}};
  start();
  waitForHall();
  EXPECT_EQ(secrets["facebook_token"], "sim.old");
  EXPECT_FALSE(phone.ports.store.get("facebook_token"));
}

TEST_F(SignIn, ARejectedTokenIsForgottenForGood) {
  secrets["facebook_token"] = "expired";
  start();
  player.tap("login.social");
  player.waitForTip("Your login has expired");
  EXPECT_EQ(phone.nativeCalls().callsOf("logout").size(), 1u);
  signIn("login.guest");
  // Checked after another sign-in, so that a token written back later would be noticed too.
  EXPECT_THAT(secrets, IsEmpty());
}

TEST_F(SignIn, AfterASignOutTheSceneWaitsForThePlayer) {
  start();
  signIn("login.guest");
  qv().player.clearAccount();
  // The stay is judged after the three seconds: by then the app must be back in the login scene,
  // and it must not have signed in by itself.
  expectToStayFor(3s);
  signIn("login.social");
}

TEST_F(SignIn, ThePhoneCanStandInTheWay) {
  start();
  // Resets the script after each tip, so that every obstacle is met alone and the last sign-in
  // finds none. The obstacle has to be set before the call.
  const auto refused = [&](const char* button, const char* section, const char* key) {
    player.tap(button);
    player.waitForTip(poker::text(section, key));
    phone.script() = {};
  };
  phone.script().permission = platform::Permission::Refused;
  refused("login.guest", "LOGIN", "PERMISSIONERROR");
  phone.script().online = false;
  refused("login.guest", "COMMON", "NONETWORD");
  phone.script().socialLogin = platform::Answer::Cancel;
  refused("login.social", "LOGIN", "CANCELLED_MSG");
  phone.script().socialLogin = platform::Answer::Fail;
  refused("login.social", "COMMON", "BAD_NETWORK");
  EXPECT_THAT(server.web.calls(kLogin), IsEmpty());
  // Of the four obstacles, the refused permission alone leads to the phone's permission page.
  EXPECT_EQ(phone.nativeCalls().callsOf("openPermission").size(), 1u);
  signIn("login.social");
}

TEST_F(SignIn, FeedbackNeedsAnAddressAndThePermission) {
  server.web.faults[kBootstrap] = {.info = {{"feedback", ""}}, .times = 1};
  start();
  // The button shows that the scene is up; without this wait the feedback button could be missing
  // merely because it is too early.
  player.waitFor("login.guest");
  EXPECT_FALSE(player.sees("login.feedback"));

  start();
  int opened = 0;
  qv().routes.openFeedback.set([&] { ++opened; });
  // The first tap is spent on asking for the permission and opens nothing, although it is granted;
  // the second one opens the feedback.
  phone.script().permission = platform::Permission::GrantedWhenAsked;
  player.tap("login.feedback");
  EXPECT_EQ(opened, 0);
  player.tap("login.feedback");
  EXPECT_EQ(opened, 1);
}

TEST(Editions, PickTheirIdAndLogos) {
  const struct {
    const char *market, *selector, *channel;
    std::string_view gameLogo;
    bool editionLogo;
  } editions[] = {
      {"th", "hilo", "600206", Res::Login_dice, true},  {"th", "dummy", "500206", Res::Login_dummy, true},
      {"th", "king", "900206", Res::Login_king, false}, {"th", "pokdeng", "300206", Res::Login_pokdeng, false},
      {"id", "idqiuqiu", "810206", "", false},          {"en", "unheard-of", "720206", Res::Login_gaple, false},
      {"cn", "", "500206", Res::Login_dummy, false}};
  for (const auto& edition : editions) {
    SCOPED_TRACE(edition.selector);
    // Each edition gets a world of its own, which ends with the loop's pass before the next one is
    // built. The selector is configured under the name of its market, such as th with hilo.
    support::World phone({.market = edition.market, .config = {{edition.market, edition.selector}}});
    support::Player player(phone);
    player.waitFor("login.guest");
    EXPECT_EQ(qv().consts.SERVER_CHANNEL, edition.channel);
    EXPECT_EQ(player.sees("login.editionLogo"), edition.editionLogo);
    const auto logos = player.all("login.gameLogo");
    // An edition without a game logo has no such node, which counts as the empty name in the
    // table.
    EXPECT_EQ(logos.empty() ? "" : dynamic_cast<engine::Sprite&>(*logos[0]).picture().name(), edition.gameLogo);
  }
}

struct BadServer {
  const char* name;
  const char* path;
  sandbox::WebFault fault;
  const char* section = nullptr;  // of the tip, if there is one
  const char* key = nullptr;
  // The beginning of the one error report expected; null means that there must be none.
  const char* report = nullptr;
};

class WithABadServer : public LoginJourney, public testing::WithParamInterface<BadServer> {};

TEST_P(WithABadServer, TheSceneSaysSoAndStillWorks) {
  const BadServer& bad = GetParam();
  server.web.faults[bad.path] = bad.fault;
  start();
  // The bootstrap is fetched by the start itself, but the login needs a tap. The paths are
  // compared as text, not as pointers.
  if (bad.path == std::string_view(kLogin)) player.tap("login.guest");
  // This outlasts the 11 s delay of the slow cases, so an answer that comes after the app has
  // given up falls within the wait and must not sign in.
  expectToStayFor(13s);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(player.tips(), bad.section ? Texts{poker::text(bad.section, bad.key)} : Texts());
  if (bad.report) {
    EXPECT_THAT(errorReports(), ElementsAre(AllOf(testing::StartsWith(bad.report), Not(HasSubstr("token")))));
  } else {
    EXPECT_THAT(errorReports(), IsEmpty());
  }

  server.web.faults.clear();
  // After a failed bootstrap there is no login address yet, so the first tap goes to fetching it.
  // The feedback button shows that the answer has come, and the tap in signIn() then does the
  // login.
  if (bad.path == std::string_view(kBootstrap)) {
    player.tap("login.guest");  // asks for the login address again
    player.waitFor("login.feedback");
  }
  signIn("login.guest");
}

// A bad status or a slow answer brings the network tip, while an unreadable body or a bootstrap
// lacking a field passes without tip or report. A login answer without a user is treated like one
// with uid 0.
INSTANTIATE_TEST_SUITE_P(
    SignIn, WithABadServer,
    testing::Values(
        BadServer{"BootstrapDown",
                  kBootstrap,
                  {.error = 7},
                  nullptr,
                  nullptr,
                  "first api timeout,errCode:7,timeZone:GMT+07:00"},
        BadServer{
            "BootstrapBroken", kBootstrap, {.status = 500}, "COMMON", "NONETWORD", "first api timeout,errCode:500"},
        BadServer{"BootstrapSlow", kBootstrap, {.delay = 11s}, "COMMON", "NONETWORD"},
        BadServer{"BootstrapGarbage", kBootstrap, {.body = "<html>"}},
        BadServer{"BootstrapWithoutRet", kBootstrap, {.body = R"({"info":{"ad":"x"}})"}},
        BadServer{"BootstrapWithoutAddress", kBootstrap, {.body = R"({"ret":0,"info":{"login":9}})"}},
        BadServer{"LoginDown", kLogin, {.error = 7}, "HTTP", "TIMEOUT"},
        BadServer{"LoginBroken", kLogin, {.status = 502}, "COMMON", "NONETWORD"},
        BadServer{"LoginSlow", kLogin, {.delay = 11s}, "COMMON", "NONETWORD"},
        BadServer{"LoginGarbage", kLogin, {.body = "\xff{"}},
        BadServer{"LoginRefusedQuietly", kLogin, {.reply = Reply::refusal(6)}},
        BadServer{
            "LoginOfNobody", kLogin, {.info = {{"user", {{"uid", 0}}}}}, "LOGIN", "SERVER_ERROR", "php login uid0:[{"},
        BadServer{"LoginWithoutUser", kLogin, {.body = R"({"ret":0})"}, "LOGIN", "SERVER_ERROR", "php login uid0:[{"}),
    [](const auto& bad) { return bad.param.name; });

class DebugBuild : public LoginJourney {
 protected:
  DebugBuild() : LoginJourney({.config = {{"DEBUG", 1}}}) {}

  std::string lastUrl() { return phone.ports.http.requests().back().url; }
};

TEST_F(DebugBuild, ATesterPicksTheServersAndADeviceId) {
  becomeReturningGuest();
  const int own = account().uid;
  start();
  // The device has signed in before, yet a debug build waits here, which leaves time to pick a
  // server.
  expectToStayFor(2s);

  player.tap("login.servers");
  player.tap("servers.release");
  // Read right after the tap: choosing a server must send its bootstrap request at once.
  EXPECT_EQ(lastUrl(), qv().settings.releaseHost + kBootstrap);
  player.tap("servers.test");
  EXPECT_EQ(lastUrl(), qv().settings.testHost + kBootstrap);
  player.type("servers.imei", "someone-else");
  player.tap("servers.save");
  signIn("login.guest");
  // A guest's account hangs on the device id, so another id gives another uid. Clearing it below
  // brings the first account back.
  EXPECT_NE(qv().player.getUid(), own);

  start();
  player.tap("login.servers");
  EXPECT_EQ(player.reads("servers.imei"), "someone-else");
  player.tap("servers.clear");
  player.pressBack();
  signIn("login.guest");
  EXPECT_EQ(qv().player.getUid(), own);
}

}  // namespace
}  // namespace login
