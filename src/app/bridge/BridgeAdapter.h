/*
 * Gives each bridge operation a harmless default, so that a platform's bridge overrides only what
 * it supports. Queries return fixed values and actions do nothing. No callback is run here, so
 * code that waits for an answer must manage without one.
 */
#pragma once

#include "app/bridge/NativeBridge.h"

namespace app {

// The fixed answers of a device with no native layer, such as a Mac. The other bridges override what they can do.
class BridgeAdapter : public NativeBridge {
 public:
  using NativeBridge::NativeBridge;

  // AndroidBridge falls back to "1" when its call fails, so the two defaults differ.
  std::string getPermission() override { return "0"; }
  void openPermission() override {}
  std::string getReadSdPermission() override { return "0"; }
  void openReadSdPermission() override {}
  std::string getScreenState() override { return "1"; }
  std::string getNetworkState() override { return "1"; }

  base::Json getInitThings() override { return {}; }
  std::string getGameVersion() override { return {}; }
  // No value, as opposed to an empty name, tells the caller that the device cannot say.
  std::optional<std::string> getPackageName() override { return std::nullopt; }
  std::string getCurrentTimeZone() override { return "+0"; }
  std::string getGPReferrer() override { return {}; }
  void clearGPReferrer() override {}
  std::string getGoogleAdvertisingId() override { return {}; }
  std::string getAndroidId() override { return {}; }
  std::optional<std::string> getNotifyId() override { return std::nullopt; }
  void gcm(base::Owner, TextCallback) override {}

  std::string getFixedWidthText(std::string_view, int, std::string_view text, int) override {
    // Nothing is measured: the text comes back whole, however wide it is.
    return std::string(text);
  }
  void setClipData(std::string_view) override {}
  // A fixed text, unrelated to what setClipData() was given, since that drops its argument.
  std::string getClipData() override { return "1"; }
  void pickImage(base::Owner, OutcomeCallback) override {}
  void pickupPic(base::Owner, OutcomeCallback) override {}

  void facebookLogin(base::Owner, TextCallback) override {}
  void facebookLogout() override {}
  void facebookSendInvites(const SocialInvite&, base::Owner, OutcomeCallback) override {}
  void shareFeed(const FeedPost&, base::Owner, TextCallback) override {}
  void socialShare(std::string_view, std::string_view) override {}
  void googleLogin(base::Owner, TextCallback) override {}

  void umengReport(std::string_view) override {}
  void umengError(std::string_view) override {}
  void AFTrackEvent(std::string_view, std::string_view) override {}

  // These purchase operations stay empty on Android as well, since AndroidBridge does not override
  // them.
  void iosPay(std::string_view, base::Owner, PurchaseCallback) override {}
  void registerPayDelegate(base::Owner, PurchaseCallback) override {}
  void verifyIosPay() override {}
  void finishPay() override {}
  void setIosPayEnv(StoreEnvironment) override {}

  // The state is not reported, so Util::playVideoAd() shows neither a video nor a tip here.
  void getFacebooAdState(base::Owner, VideoStateCallback) override {}
  void showRewardVideoAd(base::Owner, VideoCallback) override {}
  void registerRewardVideoAd(std::string_view, std::string_view) override {}

  // Returns to the caller with the program still running, so code after the call is reached.
  void exit() override {}
};

}  // namespace app
