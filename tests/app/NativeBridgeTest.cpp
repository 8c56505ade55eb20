/*
 * Puts the native bridge on a simulated phone of each device kind and checks its answers, its
 * fallbacks and the errors it logs. The helper on builds the phone, a recorder around its native
 * calls, and the bridge over that recorder. Requests are answered when the phone is polled, so a
 * test makes its calls first and then reads answers, which polls and hands over what the callbacks
 * noted.
 */
#include "app/bridge/NativeBridge.h"

#include <gmock/gmock.h>

#include "app/Umeng.h"
#include "platform/desktop/PangoShaper.h"
#include "platform/phone/SimulatedPhone.h"
#include "support/doubles/MemoryStore.h"
#include "support/doubles/RecordingNativeCalls.h"
#include "support/doubles/TempFiles.h"

namespace app {
namespace {

using base::Json;
using platform::DeviceKind;
using testing::ElementsAre;
using testing::HasSubstr;

class Bridge : public testing::Test, public base::Lifetime {
 protected:
  // Replaces all three objects in this order, because each refers to the one before. A bridge
  // reference from an earlier call is no longer valid afterwards.
  NativeBridge& on(DeviceKind kind) {
    phone.emplace(platform::PhoneOptions{.kind = kind, .packageName = "edition"}, storage, files, shaper);
    calls.emplace(*phone);
    bridge = makeBridge(*calls, {"built", "fallback", [this](const std::string& line) { errors.push_back(line); }});
    return *bridge;
  }

  NativeBridge::TextCallback noteText() {
    return [this](const std::string& text) { heard.push_back(text); };
  }
  // Failures get a "no: " prefix, so that one list can hold both outcomes in order of arrival.
  NativeBridge::OutcomeCallback noteOutcome() {
    return [this](bool success, const std::string& text) { heard.push_back(success ? text : "no: " + text); };
  }
  // Empties the list as it returns it, so each check sees only the answers since the last one.
  std::vector<std::string> answers() {
    phone->poll();
    return std::exchange(heard, {});
  }

  support::MemoryStore storage;
  support::TempFiles files;
  platform::PangoShaper shaper;
  std::optional<platform::SimulatedPhone> phone;
  std::optional<support::RecordingNativeCalls> calls;
  std::unique_ptr<NativeBridge> bridge;
  std::vector<std::string> errors, heard;
};

TEST_F(Bridge, BothPhonesAnswerTheSocialAndPictureRequests) {
  for (const auto kind : {DeviceKind::Android, DeviceKind::Ios}) {
    auto& native = on(kind);
    native.facebookLogin(*this, noteText());
    native.shareFeed({.link = "http://a.test"}, *this, noteText());
    native.facebookSendInvites({.toIds = "1,2"}, *this, noteOutcome());
    native.pickImage(*this, noteOutcome());
    const auto got = answers();
    ASSERT_THAT(got, ElementsAre(testing::StartsWith("sim."), "success", HasSubstr(R"("toIds":"1,2")"), testing::_));
    // The fourth answer is the path of the picked image, which must exist and be readable as a
    // picture.
    EXPECT_TRUE(platform::pictureSize(files.read(got[3]).value()));

    phone->script().picking = platform::Answer::Fail;
    native.pickupPic(*this, noteOutcome());
    EXPECT_THAT(answers(), ElementsAre(kind == DeviceKind::Android ? "no: nosdcard" : "no: "));

    // The temporary lifetime ends with this statement, before the phone is polled, so the answer
    // finds no owner and is dropped.
    native.facebookLogin(base::Lifetime(), noteText());
    EXPECT_TRUE(answers().empty()) << "its owner has gone";
    native.setClipData("copied");
    EXPECT_EQ(phone->handset().clipboard, "copied");
    EXPECT_EQ(native.getPackageName(), "edition");
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(Bridge, FailedAndroidCallsAreLoggedAndFallBack) {
  auto& native = on(DeviceKind::Android);
  for (const char* method :
       {"checkPermission", "networkState", "getScreenState", "getFixedWidthText", "getPackageName", "getGcmToken"}) {
    calls->fail(method);
  }
  // Each failed call has its own fallback: permission is denied, while network and resuming are
  // allowed. The permission check comes first because the test reads the first logged error.
  EXPECT_FALSE(native.hasPermission());
  EXPECT_TRUE(native.hasNetwork());
  EXPECT_TRUE(native.mayResume());
  EXPECT_EQ(native.getFixedWidthText("", 20, "name", 100), "");
  EXPECT_FALSE(native.getPackageName());
  // A failed token request gives no callback at all, rather than an empty text.
  native.gcm(*this, noteText());
  EXPECT_TRUE(answers().empty());
  EXPECT_EQ(errors.at(0), "checkPermission failed with -4: the native method threw");
}

TEST_F(Bridge, AndroidVideoPassesOnOnlyARealResult) {
  on(DeviceKind::Android).showRewardVideoAd(*this, [&](const Json& result) {
    heard.push_back(result["ret"].asString());
  });
  // Sends an empty result by hand ahead of the phone's own; only the latter, with ret 0, may reach
  // the listener.
  calls->calls().back().callBack("");
  EXPECT_THAT(answers(), ElementsAre("0"));
}

TEST_F(Bridge, IosFallsBackAndFlattensNotifications) {
  auto& native = on(DeviceKind::Ios);
  EXPECT_FALSE(native.getNotifyId());
  phone->script().notification = R"({"id":4,"date":"d"})";
  EXPECT_EQ(native.getNotifyId(), R"({"notifyid":4,"date":"d"})");
  // The id is renamed to notifyid, and the entries of parameters.target move up to the top level.
  phone->script().notification = R"({"id":4,"date":"d","parameters":{"target":{"to":"room","gameid":700,"aid":1}}})";
  EXPECT_EQ(native.getNotifyId(), R"({"notifyid":4,"date":"d","to":"room","gameid":700,"aid":1})");

  native.socialShare("title", "message");
  // The title is not passed to the native side on this platform.
  EXPECT_EQ(calls->calls().back().values(), (Json{{"content", "message"}}));

  for (const char* method : {"getPackageName", "getAppVersion", "getIDFA"}) calls->fail(method);
  // This is the fallback name that on gave to makeBridge; the version and advertising id have
  // fixed ones.
  EXPECT_EQ(native.getPackageName(), "fallback");
  EXPECT_EQ(native.getGameVersion(), "1.2.6");
  EXPECT_EQ(native.getGoogleAdvertisingId(), "0");
}

TEST_F(Bridge, TheLatestIosPurchaseCallbackGetsEveryResult) {
  auto& native = on(DeviceKind::Ios);
  native.iosPay("chips", *this, [&](auto&, auto&) { heard.push_back("shop"); });
  // Registered after the purchase began but before its result is polled, so it takes the place of
  // the shop's callback.
  native.registerPayDelegate(*this, [&](auto& id, auto&) { heard.push_back("hall " + id); });
  EXPECT_THAT(answers(), ElementsAre("hall chips"));
}

TEST_F(Bridge, DesktopsAnswerWithoutANativeLayer) {
  for (const auto kind : {DeviceKind::Desktop, DeviceKind::Mac}) {
    auto& native = on(kind);
    native.facebookLogin(*this, noteText());
    native.pickImage(*this, noteOutcome());
    UmengUtil(native).report(KUmengLoginOk);
    EXPECT_TRUE(native.hasPermission());
    EXPECT_EQ(native.getPackageName().has_value(), kind == DeviceKind::Desktop);
    // Checked inside the loop because the next on makes a new recorder.
    EXPECT_TRUE(calls->calls().empty());
  }
  EXPECT_THAT(answers(), ElementsAre("no: error"));
}

}  // namespace
}  // namespace app
