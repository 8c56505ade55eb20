#include "base/Digest.h"
#include "base/Text.h"
#include "platform/phone/Handset.h"
#include "platform/phone/NativeClasses.h"

namespace platform {
namespace {

using base::Json;
using nativeClass::kIos;

// The one native class of the simulated iPhone.
class IosClasses : public NativeClasses {
 public:
  explicit IosClasses(Handset& phone) : phone_(phone) {
    offerFacts();
    offerTools();
    offerSocialNetwork();
    offerStore();
  }

 private:
  void offerFacts() {
    query(kIos, "getDeviceInfo", [] { return Json{{"osVersion", "16.0"}}.encode(); });
    query(kIos, "getAppVersion", [this] { return phone_.identity().appVersion; });
    if (const auto& name = phone_.identity().packageName) query(kIos, "getPackageName", [name] { return *name; });
    query(kIos, "getTimeZone", [this] { return phone_.script.timeZone; });
    query(kIos, "getIDFA", [this] { return phone_.idFor("adverts"); });
    query(kIos, "getPushToken", [this] { return phone_.idFor("push"); });
    query(kIos, "getNotifyData", [this] { return phone_.script.notification.value_or(""); });
  }

  void offerTools() {
    command(kIos, "pasteText", [this](const Invocation& call) { phone_.clipboard = call.text("text"); });
    for (const char* method : {"showImagePicker", "pickupPic"}) {
      command(kIos, method,
              [this](const Invocation& call) { phone_.answerLater(call.callback(), phone_.pickPicture()); });
    }
    command(kIos, "socialShare", [this](const Invocation& call) {
      if (phone_.share) phone_.share({.text = call.text("content")});
    });
    command(kIos, "umClickEvent");
  }

  void offerSocialNetwork() {
    command(kIos, "facebookLogin",
            [this](const Invocation& call) { phone_.answerLater(call.callback(), phone_.socialLogin()); });
    command(kIos, "facebookLogout");
    command(kIos, "facebookShare",
            [this](const Invocation& call) { phone_.answerLater(call.callback(), phone_.shareResult()); });
    command(kIos, "sendInviteFriends", [this](const Invocation& call) { invite(call); });
  }

  void invite(const Invocation& call) {
    if (phone_.script.sharing != Answer::Accept) return;
    auto ids = Json::array();
    for (auto& id : base::split(call.text("toID"), ",")) {
      if (!id.empty()) ids.push(std::move(id));
    }
    phone_.answerLater(call.callback(), Json{{"request", phone_.idFor("invite")}, {"to", ids}}.encode());
  }

  void offerStore() {
    command(kIos, "setIosPayEnv");
    command(kIos, "registerPayDelegate", [this](const Invocation& call) { onPurchase_ = call.callback(); });
    command(kIos, "iosPay", [this](const Invocation& call) {
      onPurchase_ = call.callback();
      if (phone_.script.purchase != Answer::Accept) return;
      report(phone_.store.buy(phone_.idFor("store"), call.text("id"), Json::object()));
    });
    command(kIos, "restoreProduct", [this](const Invocation&) { reportOldest(); });
    command(kIos, "finishPay", [this](const Invocation&) { phone_.store.consume("transactionId", current_); });
  }

  // One at a time, because finishing does not say which transaction is meant.
  void reportOldest() {
    if (const auto open = phone_.store.owned(); !open.empty()) report(open.front());
  }

  void report(const Json& purchase) {
    current_ = purchase["transactionId"].asString();
    phone_.answerLater(onPurchase_, {{"id", purchase["productId"]}, {"receipt", base::toBase64(purchase.encode())}});
  }

  Handset& phone_;
  NativeCallback onPurchase_;
  std::string current_;
};

}  // namespace

std::unique_ptr<NativeClasses> makeIosClasses(Handset& handset) { return std::make_unique<IosClasses>(handset); }

}  // namespace platform
