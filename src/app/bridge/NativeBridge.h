#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Lifetime.h"
#include "platform/NativeCalls.h"

namespace app {

// A post for the social network.
struct FeedPost {
  std::string picture, name, caption, link, message;
};

// An invitation sent through the social network; `toIds` are joined with commas.
struct SocialInvite {
  std::string data, toIds, title, message;
};

enum class StoreEnvironment { Debug, Release };

// Everything the app asks of the phone's native layer. No operation throws: one that fails gives a fixed fallback and
// never calls back. Callbacks come on the main loop, and only while their owner lives.
class NativeBridge {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  // On success the text is the result (for a picture its local path), else the reason: "nosdcard", "error" or empty.
  using OutcomeCallback = std::function<void(bool success, const std::string& text)>;
  using PurchaseCallback = std::function<void(const std::string& productId, const std::string& receipt)>;
  using VideoStateCallback = std::function<void(int state)>;            // 1: a video is loaded
  using VideoCallback = std::function<void(const base::Json& result)>;  // `ret` 0: watched to the end

  explicit NativeBridge(platform::NativeCalls& calls) : calls_(calls) {}
  virtual ~NativeBridge() = default;

  platform::DeviceKind kind() const { return calls_.kind(); }
  bool isAndroid() const { return kind() == platform::DeviceKind::Android; }
  bool isIos() const { return kind() == platform::DeviceKind::Ios; }
  std::string deviceId() const { return calls_.deviceId(); }
  std::string deviceModel() const { return calls_.deviceModel(); }

  // What the text flags below mean.
  bool hasPermission();
  bool mayReadStorage();
  bool hasNetwork();
  bool mayResume();

  virtual std::string getPermission() = 0;
  virtual void openPermission() = 0;
  virtual std::string getReadSdPermission() = 0;
  virtual void openReadSdPermission() = 0;
  virtual std::string getScreenState() = 0;
  virtual std::string getNetworkState() = 0;

  // Android: imei, osv, net, mac, version, appid, model. iOS: osVersion. Null when there are none.
  virtual base::Json getInitThings() = 0;
  virtual std::string getGameVersion() = 0;
  virtual std::optional<std::string> getPackageName() = 0;
  virtual std::string getCurrentTimeZone() = 0;
  virtual std::string getGPReferrer() = 0;
  virtual void clearGPReferrer() = 0;
  virtual std::string getGoogleAdvertisingId() = 0;
  virtual std::string getAndroidId() = 0;
  // The notification that opened the app, as JSON: notifyid, date and, with a target, to, gameid, aid.
  virtual std::optional<std::string> getNotifyId() = 0;
  // The push token.
  virtual void gcm(base::Owner owner, TextCallback callback) = 0;

  virtual std::string getFixedWidthText(std::string_view font, int size, std::string_view text, int widthPx) = 0;
  virtual void setClipData(std::string_view text) = 0;
  virtual std::string getClipData() = 0;
  virtual void pickImage(base::Owner owner, OutcomeCallback callback) = 0;  // an avatar
  virtual void pickupPic(base::Owner owner, OutcomeCallback callback) = 0;  // a feedback screenshot

  // Gives the access token, or "", "canceled" or "failed".
  virtual void facebookLogin(base::Owner owner, TextCallback callback) = 0;
  virtual void facebookLogout() = 0;
  // Gives JSON with requestId and toIds.
  virtual void facebookSendInvites(const SocialInvite& invite, base::Owner owner, OutcomeCallback callback) = 0;
  // Gives "success" when posted.
  virtual void shareFeed(const FeedPost& post, base::Owner owner, TextCallback callback) = 0;
  virtual void socialShare(std::string_view title, std::string_view message) = 0;
  // Gives an e-mail address, which may be empty.
  virtual void googleLogin(base::Owner owner, TextCallback callback) = 0;

  virtual void umengReport(std::string_view eventName) = 0;
  virtual void umengError(std::string_view text) = 0;
  virtual void AFTrackEvent(std::string_view eventType, std::string_view data) = 0;

  // These two share one callback: the one given last receives every later purchase.
  virtual void iosPay(std::string_view productId, base::Owner owner, PurchaseCallback callback) = 0;
  virtual void registerPayDelegate(base::Owner owner, PurchaseCallback callback) = 0;
  // Has unfinished purchases reported again.
  virtual void verifyIosPay() = 0;
  virtual void finishPay() = 0;
  virtual void setIosPayEnv(StoreEnvironment environment) = 0;
  // No platform has a payment library of its own.
  void paySDK(const base::Json& /*payConfig*/, const base::Json& /*payJsons*/) {}

  virtual void getFacebooAdState(base::Owner owner, VideoStateCallback callback) = 0;
  virtual void showRewardVideoAd(base::Owner owner, VideoCallback callback) = 0;
  virtual void registerRewardVideoAd(std::string_view uid, std::string_view reward) = 0;

  virtual void exit() = 0;

 protected:
  platform::NativeCalls& calls() { return calls_; }

 private:
  platform::NativeCalls& calls_;
};

struct BridgeOptions {
  // The identifier of the edition that the build settings name: the desktop's answer.
  std::optional<std::string> packageName;
  // The answer on iOS when the native layer gives none.
  std::string iosPackageName;
  std::function<void(const std::string&)> logError;
};

// The bridge for the kind of device behind the port.
std::unique_ptr<NativeBridge> makeBridge(platform::NativeCalls& calls, BridgeOptions options);

}  // namespace app
