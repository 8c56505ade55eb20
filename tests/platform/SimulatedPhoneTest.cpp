/*
 * Uses a SimulatedPhone through call(), with a class, a method and arguments, and checks its
 * answers. switchOn() builds a new phone over the same storage, so a test can restart it and see
 * what was kept. Callbacks made by listener() gather their values in heard, and answers() polls
 * the phone and takes them out, so that values already looked at do not show up again.
 */
#include "platform/phone/SimulatedPhone.h"

#include <gmock/gmock.h>

#include "platform/desktop/PangoShaper.h"
#include "support/doubles/MemoryStore.h"
#include "support/doubles/TempFiles.h"

namespace platform {
namespace {

using base::Json;
using namespace nativeClass;
using testing::ElementsAre;

class Phone : public testing::Test {
 protected:
  // emplace destroys the phone that was there before it builds the next one, so only what lies in
  // storage and files carries over.
  void switchOn(DeviceKind kind) { phone.emplace(PhoneOptions{.kind = kind}, storage, files, shaper); }

  NativeArgument listener(std::string name = {}) {
    return {NativeCallback([this](const Json& value) { heard.push_back(value); }), std::move(name)};
  }

  Json::Array answers() {
    phone->poll();
    return std::exchange(heard, {});
  }

  static NativeArgument text(const char* value) { return {Json(value)}; }

  support::MemoryStore storage;
  support::TempFiles files;
  PangoShaper shaper;
  // Declared after the storage, files and shaper it is given, so that it is destroyed before them.
  std::optional<SimulatedPhone> phone;
  Json::Array heard;
};

TEST_F(Phone, KeepsItsIdAndRefusesCallsItDoesNotKnow) {
  switchOn(DeviceKind::Android);
  const auto id = phone->deviceId();
  EXPECT_EQ(phone->call(kIos, "getAppVersion").error, NativeError::MethodNotFound);
  EXPECT_EQ(phone->call(kFacebook, "login").error, NativeError::InvalidSignature);
  switchOn(DeviceKind::Desktop);
  // The id outlives a change of device kind, and only emptying the store brings a new one.
  EXPECT_EQ(phone->deviceId(), id);
  EXPECT_FALSE(phone->call(kFunction, "getAppVersion"));
  storage.entries.clear();
  switchOn(DeviceKind::Desktop);
  EXPECT_NE(phone->deviceId(), id);
}

TEST_F(Phone, CutsTextToTheWidthAtACharacter) {
  switchOn(DeviceKind::Android);
  const auto fitted = [&](const char* words) {
    return phone->call(kFunction, "getFixedWidthText", {text(""), {Json(24)}, text(words), {Json(120)}})
        .value.asString();
  };
  EXPECT_EQ(fitted("Sari"), "Sari");
  const auto cut = fitted("สมชาย ใจดีมากที่สุดในโลก");
  // Where the cut falls depends on the font, so only the start, the dots and the measured width
  // are checked.
  EXPECT_THAT(cut, testing::AllOf(testing::StartsWith("สมชาย"), testing::EndsWith("..")));
  EXPECT_LE(shaper.measure({.text = cut}).width, 120);
}

TEST_F(Phone, AnAndroidPurchaseStaysOwnedAcrossARestartUntilConsumed) {
  const auto restart = [&] {
    switchOn(DeviceKind::Android);
    phone->call(kBilling, "setPurchaseCompleteCallback", {listener()});
    phone->call(kBilling, "setDeliveryMethod", {listener()});
    // Comes after both callbacks are set, because a purchase still owned is offered again after a
    // restart and needs a listener.
    phone->call(kBilling, "setup");
  };
  const auto buy = [&] { phone->call(kBilling, "makePurchase", {text("order"), text("chips"), text("7"), text("1")}); };
  restart();
  buy();
  EXPECT_TRUE(heard.empty()) << "answers come after the call";
  const auto bought = answers().at(0);
  EXPECT_EQ(Json::decode(bought.asString())["sku"].asString(), "chips");

  restart();
  buy();
  // First the old purchase, offered again by the new phone, then the refusal to buy what is still
  // owned.
  EXPECT_THAT(answers(), ElementsAre(bought, Json("fail: owned")));

  phone->call(kBilling, "consume", {text("chips")});
  restart();
  phone->script().purchase = Answer::Cancel;
  buy();
  // A single answer: the consumed chips are not offered again, and the new purchase gets as far as
  // being cancelled instead of failing as owned.
  EXPECT_THAT(answers(), ElementsAre(Json("fail: canceled")));
}

TEST_F(Phone, AnIosPurchaseIsOfferedAgainUntilFinished) {
  switchOn(DeviceKind::Ios);
  phone->call(kIos, "iosPay", {{Json("chips"), "id"}, listener("callback")});
  const auto bought = answers();
  EXPECT_EQ(bought.at(0)["id"].asString(), "chips");

  switchOn(DeviceKind::Ios);
  phone->call(kIos, "registerPayDelegate", {listener("callback")});
  phone->call(kIos, "restoreProduct");
  EXPECT_EQ(answers(), bought);
  phone->call(kIos, "finishPay");
  // Right after finishPay there is nothing left to restore, where the same call gave the purchase
  // before.
  phone->call(kIos, "restoreProduct");
  EXPECT_TRUE(answers().empty());
}

}  // namespace
}  // namespace platform
