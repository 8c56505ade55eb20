#include "base/Digest.h"
#include "platform/phone/Handset.h"
#include "platform/phone/NativeClasses.h"

namespace platform {
namespace {

using base::Json;
using namespace nativeClass;

const char* flagOf(Permission permission) { return permission == Permission::Granted ? "0" : "1"; }

void ask(Permission& permission) {
  if (permission == Permission::GrantedWhenAsked) permission = Permission::Granted;
}

Json orNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

std::string purchaseRecord(const Json& purchase) {
  const auto receipt = purchase.encode();
  return Json{
      {"sku", purchase["productId"]}, {"originalJson", receipt}, {"signature", base::toBase64(base::md5Hex(receipt))}}
      .encode();
}

// The Android classes of the simulated phone.
class AndroidClasses : public NativeClasses {
 public:
  explicit AndroidClasses(Handset& phone) : phone_(phone), script_(phone.script) {
    offerPermissions();
    offerFacts();
    offerTools();
    offerSocialNetwork();
    offerVideo();
    offerBilling();
  }

 private:
  void offerPermissions() {
    query(kFunction, "checkPermission", [this] { return flagOf(script_.permission); });
    query(kFunction, "checkReadSdPermission", [this] { return flagOf(script_.storagePermission); });
    command(kFunction, "openPermission", [this](const Invocation&) { ask(script_.permission); });
    command(kFunction, "openReadSdPermission", [this](const Invocation&) { ask(script_.storagePermission); });
  }

  void offerFacts() {
    query(kFunction, "getInitThings", [this] { return deviceFacts().encode(); });
    for (const char* method : {"getGameVersion", "getAppVersion"}) {
      query(kFunction, method, [this] { return phone_.identity().appVersion; });
    }
    query(kFunction, "getPackageName", [this] { return orNull(phone_.identity().packageName); });
    query(kFunction, "getScreenState", [this] { return std::to_string(script_.screenState); });
    query(kFunction, "networkState", [this] { return script_.online ? "1" : "0"; });
    query(kFunction, "getCurrentTimeZone", [this] { return script_.timeZone; });
    query(kFunction, "getGPReferrer", [this] { return script_.referrer; });
    command(kFunction, "clearGPReferrer", [this](const Invocation&) { script_.referrer.clear(); });
    query(kFunction, "getGoogleAdvertisingId", [this] { return phone_.idFor("adverts"); });
    query(kFunction, "getAndroidId", [this] { return phone_.idFor("android"); });
    query(kFunction, "getGcmToken", [this] { return phone_.idFor("push"); });
    query(kFunction, "getNotifyid", [this] { return orNull(script_.notification); });
  }

  Json deviceFacts() const {
    return {{"imei", phone_.identity().deviceId},
            {"osv", "13"},
            {"net", script_.online ? "WIFI" : ""},
            {"mac", "02:00:00:00:00:00"},
            {"version", phone_.identity().appVersion},
            {"appid", "1"},
            {"model", phone_.model()}};
  }

  void offerTools() {
    function(kFunction, "getFixedWidthText", [this](const Invocation& call) {
      return phone_.fitText(call.text(2), call.at(1).asDouble(), call.at(3).asDouble());
    });
    command(kFunction, "setClipData", [this](const Invocation& call) { phone_.clipboard = call.text(0); });
    query(kFunction, "getClipData", [this] { return phone_.clipboard; });
    command(kPickImage, "apply", [this](const Invocation& call) { pick(call); });
    command(kPickUp, "pickUpPic", [this](const Invocation& call) { pick(call); });
    command(kFunction, "socialShare", [this](const Invocation& call) {
      if (phone_.share) phone_.share({.title = call.text(0), .text = call.text(1)});
    });
    for (const char* method : {"UmengStatistic", "UmengError", "trackAFEvent", "exit", "restartApplication"}) {
      command(kFunction, method);
    }
  }

  void pick(const Invocation& call) {
    const auto path = phone_.pickPicture();
    const char* reason = script_.picking == Answer::Fail ? "nosdcard" : "error";
    phone_.answerLater(call.callback(), path.empty() ? reason : path);
  }

  void offerSocialNetwork() {
    command(kFacebook, "login",
            [this](const Invocation& call) { phone_.answerLater(call.callback(), phone_.socialLogin()); });
    command(kFacebook, "logout");
    command(kFacebook, "shareFeed",
            [this](const Invocation& call) { phone_.answerLater(call.callback(), phone_.shareResult()); });
    command(kFacebook, "sendInvites", [this](const Invocation& call) {
      if (script_.sharing != Answer::Accept) return;
      phone_.answerLater(call.callback(), Json{{"requestId", phone_.idFor("invite")}, {"toIds", call.at(1)}}.encode());
    });
  }

  void offerVideo() {
    command(kFunction, "registerRewardVideoAd");
    command(kVideoAd, "getISLoaded", [this](const Invocation& call) {
      phone_.answerLater(call.callback(), script_.video == Answer::Fail ? "0" : "1");
    });
    command(kFunction, "showRewardVideoAd", [this](const Invocation& call) {
      phone_.answerLater(call.callback(), Json{{"ret", script_.video == Answer::Accept ? 0 : 1}}.encode());
    });
  }

  void offerBilling() {
    const auto listener = [this](const char* method, NativeCallback& slot) {
      command(kBilling, method, [&slot](const Invocation& call) { slot = call.callback(); });
    };
    listener("setSetupCompleteCallback", onSetup_);
    listener("setPurchaseCompleteCallback", onPurchase_);
    listener("setDeliveryMethod", onDelivery_);
    listener("setConsumeCompleteCallback", onConsume_);
    command(kBilling, "setLoadProductsCompleteCallback");
    query(kBilling, "isSetupComplete", [this] { return setUp_; });
    query(kBilling, "isSupported", [this] { return script_.billingSupported; });
    command(kBilling, "setup", [this](const Invocation&) { setUpBilling(); });
    command(kBilling, "makePurchase", [this](const Invocation& call) { purchase(call); });
    // As the store's own bridge does, it reports only a consume that took place, and says whether one will.
    function(kBilling, "consume", [this](const Invocation& call) {
      const bool consumed = phone_.store.consume("productId", call.text(0));
      if (consumed) phone_.answerLater(onConsume_, call.text(0));
      return Json(consumed);
    });
  }

  void setUpBilling() {
    setUp_ = true;
    phone_.answerLater(onSetup_, script_.billingSupported ? "true" : "false");
    if (!script_.billingSupported) return;
    for (const auto& purchase : phone_.store.owned()) phone_.answerLater(onDelivery_, purchaseRecord(purchase));
  }

  struct Order {
    std::string orderId, sku, uid, channel;
  };

  // The store asks its owner on its own sheet before it charges, when there is one to show it.
  void purchase(const Invocation& call) {
    const Order order{call.text(0), call.text(1), call.text(2), call.text(3)};
    if (!phone_.askToBuy || script_.purchase != Answer::Accept || phone_.store.owns(order.sku)) {
      return phone_.answerLater(onPurchase_, buy(order));
    }
    phone_.askToBuy({order.sku}, [this, order](bool buys) {
      phone_.answerLater(onPurchase_, buys ? buy(order) : std::string(kCanceled));
    });
  }

  std::string buy(const Order& order) {
    if (script_.purchase == Answer::Cancel) return std::string(kCanceled);
    if (script_.purchase == Answer::Fail) return "fail";
    if (phone_.store.owns(order.sku)) return "fail: owned";
    const Json details{{"orderId", order.orderId}, {"uid", order.uid}, {"channel", order.channel}};
    return purchaseRecord(phone_.store.buy(phone_.idFor("store"), order.sku, details));
  }

  static constexpr std::string_view kCanceled = "fail: canceled";

  Handset& phone_;
  PhoneScript& script_;
  bool setUp_ = false;
  NativeCallback onSetup_, onPurchase_, onDelivery_, onConsume_;
};

}  // namespace

std::unique_ptr<NativeClasses> makeAndroidClasses(Handset& handset) {
  return std::make_unique<AndroidClasses>(handset);
}

}  // namespace platform
