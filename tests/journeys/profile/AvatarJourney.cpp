/*
 * Drives the change of an avatar from the pick in the profile to the stored picture, against a
 * server whose replies the journeys delay or spoil. A picked file is checked, posted to kUpload
 * and then recorded by a "User-update" call; the photo shows meanwhile, and a failure in either
 * call puts the earlier picture back. Faults have to be set before the tap that meets them. The
 * last journey sends a screenshot through the same pick and upload functions without a sign-in.
 */
#include "ProfileJourney.h"
#include "app/picture/PictureUpload.h"
#include "base/Digest.h"
#include "core/HttpService.h"
#include "sandbox/ReadFile.h"
#include "ui/Res.h"

namespace profile_test {
namespace {

using platform::DeviceKind;
using testing::HasSubstr;

constexpr const char* kUpload = "/upload.php";
// The limit is inclusive: 512,000 bytes are uploaded and 512,001 are refused before a request is
// made.
constexpr std::size_t kLargest = 512'000;

// What a stored upload answers, with more behind it than a reply may hold.
std::string tooLargeReply() {
  // The padding alone is kLargestReply long, so the JSON around it takes the body past the limit.
  // The JSON is well formed and reports success, which leaves the size as the reason to fail.
  return R"({"ret": 0, "url": "http://img.test/a.png", "pad": ")" +
         std::string(poker::HttpService::kLargestReply, ' ') + "\"}";
}

class AvatarJourney : public ProfileJourney {
 protected:
  explicit AvatarJourney(DeviceKind device = DeviceKind::Android)
      : ProfileJourney({.device = device, .config = {{"uploadKey", "elevenchars"}}}) {}

  // A PNG, padded to that size, is what any picker will give.
  std::string offerPhoto(std::size_t size) {
    // The icon supplies real PNG bytes at the front; resize then fills up with zero bytes, or cuts
    // if the size asked for is smaller.
    auto bytes = sandbox::readFile(server.options.resDir + "/common/" + std::string(Res::transfer_icon)).value();
    bytes.resize(size);
    phone.ports.files.write(photo, bytes);
    // Both sources of a pick get the path, so callers need no branch for the device kind.
    phone.script().picture = phone.ports.opener.chosenFile = photo;
    return bytes;
  }

  // Initialised after the base class, which has to have built the phone by then.
  const std::string photo = phone.ports.files.path("photo.png");
};

// GoogleTest sets the parameter before it makes the fixture, so the constructor can already choose
// the device with it.
struct AvatarOnEachDevice : testing::WithParamInterface<DeviceKind>, AvatarJourney {
  AvatarOnEachDevice() : AvatarJourney(GetParam()) {}
};

TEST_P(AvatarOnEachDevice, APickedPhotoShowsAtOnceAndIsServedFromThenOn) {
  // Holds the reply back, so that the local photo can be seen before the server has answered.
  server.web.faults[kUpload].delay = 3s;
  const std::string bytes = offerPhoto(kLargest);
  openAsGuest();
  player.tap("profile.camera");
  player.waitUntil([this] { return pictureOf("profile.avatar") == photo; });

  // Copied before the longer wait, during which later requests could take the last place.
  const platform::HttpRequest sent = phone.ports.http.requests().back();
  const std::string uid = std::to_string(account().uid), time = std::to_string(server.unixTime());
  std::vector<std::string> parts;
  for (const auto& part : sent.parts) {
    // The photo's part is listed by its content type, but only if its bytes equal the file's;
    // altered bytes would appear raw and fail the match.
    parts.push_back(part.name + '=' + (part.content == bytes ? part.contentType : part.content));
  }
  // The key follows the time with no separator: uid 7 at time 100 would sign the text
  // "7|100elevenchars".
  EXPECT_THAT(parts, ElementsAre("upload=image/jpeg", "uid=" + uid, "time=" + time,
                                 "sig=" + base::md5Hex(uid + '|' + time + "elevenchars"), "type=1"));

  player.wait(4s);
  // The cached file's name holds the MD5 of the picture's full address, which tells the served
  // copy from the local photo.
  const std::string cached = base::md5Hex(server.imgUrl() + account().icon);
  EXPECT_THAT(pictureOf("profile.avatar"), HasSubstr(cached));
  EXPECT_EQ(phone.ports.files.read(pictureOf("profile.avatar")), bytes);

  phone.restart();
  openAsGuest();
  EXPECT_THAT(pictureOf("profile.avatar"), HasSubstr(cached));
}

INSTANTIATE_TEST_SUITE_P(, AvatarOnEachDevice,
                         testing::Values(DeviceKind::Android, DeviceKind::Ios, DeviceKind::Desktop));

TEST_F(AvatarJourney, APickThatFailsHasItsTipAndSendsNothing) {
  openAsGuest();
  const auto expectRefusal = [this](std::string_view key) {
    tapAndSettle("profile.camera");
    expectTip("USERINFO", key);
  };
  // The steps build on each other: a file one byte too large, then a path whose file is gone, then
  // a picker that fails, then one that is cancelled.
  offerPhoto(kLargest + 1);
  expectRefusal("MORESIZE_ERR");
  phone.ports.files.remove(photo);
  expectRefusal("NOFILE_EXIST");
  phone.script().picking = platform::Answer::Fail;
  expectRefusal("IMAGE_NOTSDCARD");
  phone.script().picking = platform::Answer::Cancel;
  expectRefusal("NOFILE_EXIST");
  EXPECT_THAT(server.web.calls(kUpload), IsEmpty());
}

TEST_F(AvatarJourney, AFailedUploadSaysSoAndPutsTheStoredAvatarBack) {
  openAsGuest();
  const std::string before = pictureOf("profile.avatar");
  // The flag says whether a tip is due. With status 500 a JSON body brings the tip and an HTML one
  // does not; a "ret" of 0 without an address counts as a failure too.
  const std::pair<WebFault, bool> cases[] = {{{.reply = Reply::refusal(1)}, true},
                                             {{.body = R"({"ret": 0})"}, true},
                                             {{.body = R"({"ret": 5})", .status = 500}, true},
                                             {{.body = "<html>", .status = 500}, false},
                                             {{.error = 28}, true},
                                             {{.body = tooLargeReply()}, true}};
  for (const auto& [fault, tip] : cases) {
    server.web.faults[kUpload] = fault;
    tapAndSettle("profile.camera");
    if (tip) expectTip("HTTP", "TIMEOUT");
    EXPECT_FALSE(player.sees("tip.text"));
    EXPECT_EQ(pictureOf("profile.avatar"), before);
  }
  EXPECT_EQ(server.web.calls(kUpload).size(), std::size(cases));
  EXPECT_THAT(server.web.calls("User-update"), IsEmpty());
  reopen();
  EXPECT_EQ(pictureOf("profile.avatar"), before);
}

TEST_F(AvatarJourney, ARefusedOrLostUpdatePutsTheStoredAvatarBack) {
  offerPhoto(1000);
  openAsGuest();
  const std::string before = pictureOf("profile.avatar");
  // The upload itself succeeds here; it is the call after it that is refused or lost.
  const WebFault faults[] = {{.reply = Reply::refusal(3)}, {.error = 28}};
  for (const WebFault& fault : faults) {
    server.web.faults["User-update"] = fault;
    tapAndSettle("profile.camera");
    expectTip("HTTP", "TIMEOUT");
    EXPECT_EQ(pictureOf("profile.avatar"), before);
  }
  EXPECT_EQ(server.web.calls("User-update").size(), std::size(faults));
  EXPECT_EQ(qv().player.getIcon(), "");
}

TEST_F(AvatarJourney, AnUploadOutlivesTheProfileButNotTheSignIn) {
  server.web.faults[kUpload].delay = 5s;
  openAsGuest();
  tapAndSettle("profile.camera");
  player.closePopups();
  // The profile is closed by now, so the icon is set by an upload that no longer has a popup to
  // show it.
  player.waitUntil([] { return !qv().player.getIcon().empty(); });

  reopen();
  tapAndSettle("profile.camera");
  qv().player.clearAccount();
  player.tap("login.social");
  // Outlasts the delay of 5 s, so the second upload's reply has come; the counts then show two
  // uploads but just the first one's update.
  player.wait(6s);
  EXPECT_EQ(server.web.calls(kUpload).size(), 2);
  EXPECT_EQ(server.web.calls("User-update").size(), 1);
}

TEST_F(AvatarJourney, AScreenshotNeedsTheStoragePermissionAndCanBeSentBeforeSigningIn) {
  phone.script().storagePermission = platform::Permission::GrantedWhenAsked;
  // The upload address has to be known first, and it arrives while the login screen is still up.
  player.waitUntil([this] { return player.canTap("login.guest") && !qv().player.getUploadUrl().empty(); });
  std::string stored;
  const auto attach = [&] {
    app::pickPicture(app::PictureUse::screenshot, qv().lifetime, [&](const std::string& path) {
      app::uploadPicture(app::PictureUse::screenshot, path, [&](const std::string& url) { stored = url; });
    });
    player.wait(2s);
  };
  attach();
  // The attempt that asks for the permission yields no picture, even though it is granted; the
  // next one goes through.
  EXPECT_EQ(stored, "");
  attach();
  EXPECT_THAT(stored, HasSubstr("feedback"));
}

}  // namespace
}  // namespace profile_test
