/*
 * Declares the Android bridge, which replaces fixed answers of BridgeAdapter with calls into
 * Android classes. The overrides reach the native layer through the private invoke(), many of them
 * by way of function(); googleLogin() is the exception and answers by itself. The iOS purchase
 * operations are not overridden, so they keep the empty bodies of BridgeAdapter.
 */
#pragma once

#include "app/bridge/BridgeAdapter.h"

namespace app {

// Carries each operation out through a static method of an Android class.
class AndroidBridge : public BridgeAdapter {
 public:
  // Keeps a reference to the native calls through its base. logError receives one line per failed
  // call and may be empty.
  AndroidBridge(platform::NativeCalls& calls, std::function<void(const std::string&)> logError);

  std::string getPermission() override;
  void openPermission() override;
  std::string getReadSdPermission() override;
  void openReadSdPermission() override;
  std::string getScreenState() override;
  std::string getNetworkState() override;

  base::Json getInitThings() override;
  std::string getGameVersion() override;
  // Nothing means that the call failed or gave no text; the text getters beside it return a
  // default instead.
  std::optional<std::string> getPackageName() override;
  std::string getCurrentTimeZone() override;
  std::string getGPReferrer() override;
  void clearGPReferrer() override;
  std::string getGoogleAdvertisingId() override;
  std::string getAndroidId() override;
  std::optional<std::string> getNotifyId() override;
  void gcm(base::Owner owner, TextCallback callback) override;

  std::string getFixedWidthText(std::string_view font, int size, std::string_view text, int widthPx) override;
  void setClipData(std::string_view text) override;
  std::string getClipData() override;
  void pickImage(base::Owner owner, OutcomeCallback callback) override;
  void pickupPic(base::Owner owner, OutcomeCallback callback) override;

  // From here on a callback runs only while its owner is alive, and a failed call may leave it
  // without an answer.
  void facebookLogin(base::Owner owner, TextCallback callback) override;
  void facebookLogout() override;
  void facebookSendInvites(const SocialInvite& invite, base::Owner owner, OutcomeCallback callback) override;
  void shareFeed(const FeedPost& post, base::Owner owner, TextCallback callback) override;
  void socialShare(std::string_view title, std::string_view message) override;
  void googleLogin(base::Owner owner, TextCallback callback) override;

  void umengReport(std::string_view eventName) override;
  void umengError(std::string_view text) override;
  void AFTrackEvent(std::string_view eventType, std::string_view data) override;

  void getFacebooAdState(base::Owner owner, VideoStateCallback callback) override;
  void showRewardVideoAd(base::Owner owner, VideoCallback callback) override;
  void registerRewardVideoAd(std::string_view uid, std::string_view reward) override;

  void exit() override;
  // BridgeAdapter has no counterpart, so a caller needs this type and not just the common
  // interface.
  void restartApplication();

 private:
  // Reports a failure to logError_ and still returns the result, so the caller decides on the
  // default.
  platform::NativeResult invoke(std::string_view className, std::string_view method,
                                platform::NativeArguments arguments = {});
  // A method of the general class; nothing when the call fails or gives no text.
  std::optional<std::string> function(std::string_view method, platform::NativeArguments arguments = {});

  std::function<void(const std::string&)> logError_;
};

}  // namespace app
