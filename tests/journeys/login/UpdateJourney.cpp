/*
 * Checks what the bootstrap answer can put between the start and the hall: a notice, a store
 * update or a hot update of the app's files. The fixtures first sign a guest in, so that a later
 * start reaches the hall by itself unless something holds it up. Notices changes the bootstrap
 * answer, while HotUpdate publishes a patch on the sandbox's web server and spoils or delays its
 * archive.
 */
#include "base/Digest.h"
#include "engine/Sprite.h"
#include "journeys/login/LoginJourney.h"
#include "sandbox/web/Patches.h"
#include "support/doubles/Zip.h"
#include "ui/Res.h"

namespace login {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::IsEmpty;

class Notices : public LoginJourney {
 protected:
  Notices() { becomeReturningGuest(); }

  void startWith(Json bootstrap) {
    server.web.faults[kBootstrap].info = std::move(bootstrap);
    start();
  }

  std::vector<std::string>& opened = phone.ports.opener.opened;
};

// Maintenance shows on the first day, not again that day, once more on the second and no longer on
// the third. Confirmed is a text of its own, so it may show on the first day too, but its OK
// button silences it for good; the back key only closes a notice.
TEST_F(Notices, AnUrgentNoticeShowsOnceADayAndTwiceInAll) {
  const auto showsAtStart = [&](const char* text) {
    startWith({{"ad", text}});
    player.wait(1s);
    return player.seesText(text);
  };
  ASSERT_TRUE(showsAtStart("Maintenance"));
  EXPECT_EQ(qv().app.name, app::kLoginScene);
  player.pressBack();
  waitForHall();
  EXPECT_FALSE(showsAtStart("Maintenance"));
  ASSERT_TRUE(showsAtStart("Confirmed"));
  player.tap("popup.ok");

  phone.ports.clock.advance(24h);
  EXPECT_FALSE(showsAtStart("Confirmed"));
  EXPECT_TRUE(showsAtStart("Maintenance"));
  phone.ports.clock.advance(24h);
  EXPECT_FALSE(showsAtStart("Maintenance"));
}

TEST_F(Notices, AnOptionalUpdateLeadsOnAndCanBeSilenced) {
  // Versions compare number by number: 2.0.10 is newer than the app's 2.0.6, though as text it
  // would sort before it.
  startWith({{"version", "2.0.10"}, {"tips", "New tables"}, {"store", "https://store.test/parlor"}});
  EXPECT_EQ(player.reads("update.text"), "New tables");
  expectToStayFor(1s);
  player.tap("update.hide");
  player.tap("update.upgrade");
  waitForHall();
  EXPECT_THAT(opened, ElementsAre("https://store.test/parlor"));

  start();
  waitForHall();
  EXPECT_FALSE(player.sees("update.text"));

  // A required update is shown even though the player has hidden the optional one for the same
  // version.
  startWith({{"version", "2.0.10"}, {"must", 1}});
  player.waitFor("update.tick");
}

TEST_F(Notices, AForcedUpdateOnlyOpensTheStoreOrEndsTheApp) {
  // The flag comes as text here and as a number above; both must count.
  startWith({{"version", "3.0.0"}, {"must", "1"}, {"store", "market://details?id=parlor"}});
  player.tap("update.upgrade");
  // The second tap proves that the box stays open after the store was opened, so there is no way
  // past it.
  player.tap("update.upgrade");
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_FALSE(player.sees("popup.close"));
  EXPECT_FALSE(qv().director.hasEnded());
  player.pressBack();
  EXPECT_TRUE(qv().director.hasEnded());
  expectToStayFor(1s);
}

TEST_F(Notices, AStoreLinkThatIsNoWebAddressIsNotOpened) {
  startWith({{"version", "2.1.0"}, {"store", "file:///etc/passwd"}});
  player.tap("update.upgrade");
  waitForHall();
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Notices, AnOlderStoreVersionIsNoUpdate) {
  startWith({{"version", "1.10.0"}, {"must", 1}});
  waitForHall();
}

class HotUpdate : public LoginJourney {
 protected:
  static constexpr int kPatchedSide = 33;

  // The guest signs in before the patch is published, so that this first start runs unpatched. The
  // archive is the whole language file with one text changed, since it takes the place of the
  // original.
  HotUpdate() {
    becomeReturningGuest();
    Json texts = Json::decode(phone.ports.resources.read("texts/en/lang.json").value());
    texts.merge({{"UPDATE", {{"BTNTXT", "Patched"}}}});
    archive = support::zipOf({{"texts/en/lang.json", texts.encode()}});

    const std::string place = "res/" + std::string(Res::Login_fb_add);
    // The place is split after its last slash: a/b.png would give the folder a/ and the name
    // b.png.
    const auto name = place.rfind('/') + 1;
    const std::string picture = platform::encodePng(platform::disc(kPatchedSide));
    sandbox::publishPatch(server.web, "2.0.6", "2.0.6.1",
                          {{place.substr(0, name), place.substr(name), picture}, {"", "texts.zip", archive, "load"}});
    // Status texts may last a few frames only, so they are collected on each one. The set keeps
    // growing over all starts of a test.
    phone.onFrame = [this] {
      for (const char* node : {"login.updateStatus", "loading.update"}) {
        if (player.sees(node)) shown.insert(player.reads(node));
      }
    };
  }

  // The patch file is served under the digest of its content; faults and call counts use the same
  // path.
  std::string archivePath() const { return sandbox::kPatchPath + base::md5Hex(archive); }
  static bool textIsPatched() { return poker::text("UPDATE", "BTNTXT") == "Patched"; }
  static bool pictureIsPatched() { return engine::Sprite(Res::Login_fb_add).width() == kPatchedSide; }

  std::string archive;
  std::set<std::string> shown;
};

TEST_F(HotUpdate, ReplacesAPictureAndATextOnceAndSignsIn) {
  // While the archive is held back, the picture is done as one file of two, which makes the 50%
  // visible.
  server.web.faults[archivePath()].delay = 1s;
  start();
  waitForHall();
  EXPECT_TRUE(textIsPatched() && pictureIsPatched());
  EXPECT_THAT(shown, testing::IsSupersetOf({"50%", "Updating resources,please wait......"}));
  // One call is from the fixture's first sign-in and one from this start, so the reload after the
  // patch made none.
  EXPECT_EQ(server.web.calls(kBootstrap).size(), 2u) << "the reload keeps the login address";

  start();
  EXPECT_TRUE(textIsPatched() && pictureIsPatched());
  waitForHall();
  // Still one download after two starts: the second start uses the files already kept.
  EXPECT_EQ(server.web.calls(archivePath()).size(), 1u);
  EXPECT_THAT(shown, testing::IsSupersetOf({"100%", "Update completed"}));
}

TEST_F(HotUpdate, AFailedPassIsNotCalledCompleteAndBlocksNothing) {
  // The altered body no longer fits the digest in its path. The picture arrives intact each time,
  // yet it must not be used either: a pass takes effect as a whole or not at all.
  for (const sandbox::WebFault& fault : {sandbox::WebFault{.body = "tampered"}, {.status = 404}, {.silent = true}}) {
    server.web.faults[archivePath()] = fault;
    start();
    waitForHall();
    EXPECT_FALSE(textIsPatched() || pictureIsPatched());
  }
  EXPECT_FALSE(shown.contains("100%") || shown.contains("Update completed"));
}

TEST_F(HotUpdate, TheSandboxOffersAFolderAfterItsNotice) {
  support::TempFiles folder;
  folder.write(folder.path(Res::Login_fb_add), platform::encodePng(platform::disc(kPatchedSide)));
  folder.write(folder.path("texts.zip"), archive);
  server.web.files.clear();
  server.options.patchFolder = folder.writablePath();
  server.options.bootstrap = {{"ad", "A patch follows"}};
  start();
  player.tap("popup.ok");
  waitForHall();
  EXPECT_TRUE(textIsPatched() && pictureIsPatched());
}

TEST_F(HotUpdate, LeavingTheSceneCancelsThePass) {
  server.web.faults[archivePath()].delay = 3s;
  start();
  player.waitFor("login.updateStatus");
  player.wait(1s);
  qv().app.enterScene<engine::Scene>();
  // The archive would arrive during this wait, as it is delayed by 3 s and about one has passed.
  expectToStayFor(5s);
  EXPECT_FALSE(textIsPatched() || pictureIsPatched());
  EXPECT_FALSE(phone.ports.files.isDirExist(phone.ports.files.path("upd/incoming")));
}

}  // namespace
}  // namespace login
