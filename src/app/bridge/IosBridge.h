#pragma once

#include "app/bridge/BridgeAdapter.h"

namespace app {

// Carries operations out through the class methods of the iOS native class. It keeps one pending callback per kind of
// request: a newer request takes the place of an unanswered one.
class IosBridge : public BridgeAdapter {
 public:
  IosBridge(platform::NativeCalls& calls, std::string fallbackPackageName);

  base::Json getInitThings() override;
  std::string getGameVersion() override;
  std::optional<std::string> getPackageName() override;
  std::string getCurrentTimeZone() override;
  std::string getGoogleAdvertisingId() override;
  std::optional<std::string> getNotifyId() override;
  void gcm(base::Owner owner, TextCallback callback) override;

  void setClipData(std::string_view text) override;
  void pickImage(base::Owner owner, OutcomeCallback callback) override;
  void pickupPic(base::Owner owner, OutcomeCallback callback) override;

  void facebookLogin(base::Owner owner, TextCallback callback) override;
  void facebookLogout() override;
  void facebookSendInvites(const SocialInvite& invite, base::Owner owner, OutcomeCallback callback) override;
  void shareFeed(const FeedPost& post, base::Owner owner, TextCallback callback) override;
  void socialShare(std::string_view title, std::string_view message) override;

  void umengReport(std::string_view eventName) override;

  void iosPay(std::string_view productId, base::Owner owner, PurchaseCallback callback) override;
  void registerPayDelegate(base::Owner owner, PurchaseCallback callback) override;
  void verifyIosPay() override;
  void finishPay() override;
  void setIosPayEnv(StoreEnvironment environment) override;

 private:
  struct Pending {
    base::Owner owner;
    platform::NativeCallback callback;
  };

  // Puts the request in its slot and gives the argument through which the native side answers that slot.
  platform::NativeArgument await(std::string name, Pending& slot, Pending request);
  platform::NativeResult invoke(std::string_view method, platform::NativeArguments arguments = {});
  std::optional<std::string> text(std::string_view method);

  std::string fallbackPackageName_;
  Pending avatar_, screenshot_, login_, post_, invite_, purchase_;
  base::Lifetime lifetime_;
};

}  // namespace app
