/*
 * Carries out the bridge's operations through named methods of one iOS class, with named
 * arguments. Plain queries go through text(), which gives optional text that each getter completes
 * with its own default. Requests that are answered later go through await(), which stores the
 * owner and callback in a member slot for that kind of request and gives the native side a
 * callback that reads the slot. The as... helpers turn the JSON answer into the arguments that the
 * caller's callback expects.
 */
#include "app/bridge/IosBridge.h"

#include "base/Text.h"

namespace app {
namespace {

using base::Json;
using platform::NativeCallback;

constexpr const char* kFallbackVersion = "1.2.6";

platform::NativeArgument named(std::string name, Json value) { return {std::move(value), std::move(name)}; }

NativeCallback asText(NativeBridge::TextCallback callback) {
  return [callback = std::move(callback)](const Json& answer) { callback(answer.asString()); };
}

// An empty path means that no picture was chosen or made; it is passed on with false.
NativeCallback asPicture(NativeBridge::OutcomeCallback callback) {
  return asText([callback = std::move(callback)](const std::string& path) { callback(!path.empty(), path); });
}

NativeCallback asPurchase(NativeBridge::PurchaseCallback callback) {
  return [callback = std::move(callback)](const Json& answer) {
    callback(answer["id"].asString(), answer["receipt"].asString());
  };
}

// Brings the result into the form that Android reports.
NativeCallback asInviteResult(NativeBridge::OutcomeCallback callback) {
  // A request "r1" sent to 7 and 9 becomes requestId "r1" with toIds "7,9". An answer without
  // recipients gives an empty toIds and is still reported as true.
  return asText([callback = std::move(callback)](const std::string& text) {
    const auto sent = Json::decode(text);
    std::vector<std::string> ids;
    for (const auto& id : sent["to"].items()) ids.push_back(id.asString());
    callback(true, Json{{"requestId", sent["request"].asString()}, {"toIds", base::join(ids, ",")}}.encode());
  });
}

}  // namespace

IosBridge::IosBridge(platform::NativeCalls& calls, std::string fallbackPackageName)
    : BridgeAdapter(calls), fallbackPackageName_(std::move(fallbackPackageName)) {}

Json IosBridge::getInitThings() { return Json::decode(text("getDeviceInfo").value_or("{}")); }

std::string IosBridge::getGameVersion() { return text("getAppVersion").value_or(kFallbackVersion); }

// The fallback from the constructor fills in for a failed call, so the optional always holds a
// value here.
std::optional<std::string> IosBridge::getPackageName() { return text("getPackageName").value_or(fallbackPackageName_); }

std::string IosBridge::getCurrentTimeZone() { return text("getTimeZone").value_or("0"); }

std::string IosBridge::getGoogleAdvertisingId() { return text("getIDFA").value_or("0"); }

// Flattens the nested notification into one record: its `id` becomes `notifyid`, and the fields of
// the target move to the top level.
std::optional<std::string> IosBridge::getNotifyId() {
  const auto notification = Json::decode(text("getNotifyData").value_or(""));
  if (notification.isNull()) return std::nullopt;
  auto flat = Json::object();
  // Leaves out absent fields, so the reader can tell a missing one from a value.
  const auto copy = [&flat](std::string_view key, const Json& value) {
    if (!value.isNull()) flat.set(key, value);
  };
  copy("notifyid", notification["id"]);
  copy("date", notification["date"]);
  for (const char* key : {"to", "gameid", "aid"}) copy(key, notification["parameters"]["target"][key]);
  return flat.encode();
}

void IosBridge::gcm(base::Owner owner, TextCallback callback) {
  const auto token = text("getPushToken").value_or("");
  // An empty token counts as none. Otherwise the callback runs before gcm() returns.
  if (!token.empty() && owner.alive()) callback(token);
}

void IosBridge::setClipData(std::string_view text) { invoke("pasteText", {named("text", text)}); }

void IosBridge::pickImage(base::Owner owner, OutcomeCallback callback) {
  invoke("showImagePicker", {await("pickImageCallback", avatar_, {owner, asPicture(std::move(callback))})});
}

void IosBridge::pickupPic(base::Owner owner, OutcomeCallback callback) {
  // Has a slot apart from that of pickImage(), so the two kinds of request can wait side by side.
  invoke("pickupPic", {await("pickedImageCallback", screenshot_, {owner, asPicture(std::move(callback))})});
}

void IosBridge::facebookLogin(base::Owner owner, TextCallback callback) {
  invoke("facebookLogin", {await("facebookLoginCallback", login_, {owner, asText(std::move(callback))})});
}

void IosBridge::facebookLogout() { invoke("facebookLogout"); }

void IosBridge::facebookSendInvites(const SocialInvite& invite, base::Owner owner, OutcomeCallback callback) {
  invoke("sendInviteFriends",
         {named("data", invite.data), named("toID", invite.toIds), named("title", invite.title),
          named("message", invite.message), await("icallback", invite_, {owner, asInviteResult(std::move(callback))})});
}

void IosBridge::shareFeed(const FeedPost& post, base::Owner owner, TextCallback callback) {
  // Of the post, the link alone is sent; the picture, name, caption and message are not used here.
  invoke("facebookShare",
         {named("url", post.link), await("shareFeedCallback", post_, {owner, asText(std::move(callback))})});
}

void IosBridge::socialShare(std::string_view, std::string_view message) {
  invoke("socialShare", {named("content", message)});
}

void IosBridge::umengReport(std::string_view eventName) { invoke("umClickEvent", {named("message", eventName)}); }

void IosBridge::iosPay(std::string_view productId, base::Owner owner, PurchaseCallback callback) {
  // Shares the purchase_ slot with registerPayDelegate(), so whichever was called last receives
  // the purchases that arrive.
  invoke("iosPay", {named("id", productId), await("callback", purchase_, {owner, asPurchase(std::move(callback))})});
}

void IosBridge::registerPayDelegate(base::Owner owner, PurchaseCallback callback) {
  invoke("registerPayDelegate", {await("callback", purchase_, {owner, asPurchase(std::move(callback))})});
}

void IosBridge::verifyIosPay() { invoke("restoreProduct"); }

void IosBridge::finishPay() { invoke("finishPay"); }

void IosBridge::setIosPayEnv(StoreEnvironment environment) {
  invoke("setIosPayEnv", {named("ret", environment == StoreEnvironment::Debug ? "DEBUG" : "RELEASE")});
}

// The slot must be a member of this bridge, because the native callback keeps a reference to it. A
// second request for the same slot replaces the first, and a late answer to the first then goes to
// the second's callback. The slot is not cleared by an answer, so a repeated answer runs the
// callback again.
platform::NativeArgument IosBridge::await(std::string name, Pending& slot, Pending request) {
  // Filled before the native call is made, so an answer that comes at once finds its callback.
  slot = std::move(request);
  NativeCallback answer = [&slot, bridge = base::Owner(lifetime_)](const Json& value) {
    // Must come before the slot is touched: once the bridge is gone, the reference points to
    // nothing.
    if (!bridge.alive()) return;
    // A copy, since the callback may put a new request in the slot.
    const Pending pending = slot;
    // The bridge may outlive the screen that asked, so the request's own owner is tested as well.
    if (pending.owner.alive()) pending.callback(value);
  };
  return {std::move(answer), std::move(name)};
}

platform::NativeResult IosBridge::invoke(std::string_view method, platform::NativeArguments arguments) {
  return calls().call(platform::nativeClass::kIos, method, std::move(arguments));
}

// Nothing when the result holds no text, which is what sends the getters to their defaults.
std::optional<std::string> IosBridge::text(std::string_view method) { return invoke(method).value.toString(); }

}  // namespace app
