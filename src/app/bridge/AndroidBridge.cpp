/*
 * Carries out the bridge's operations by calling Android methods by name with a list of arguments.
 * Most go through function(), which asks the general class and gives optional text; pictures,
 * Facebook and the video state name their own class through invoke(). Answers that come later pass
 * through reply(), which drops them once their owner is gone. A failed call is logged in invoke(),
 * and the operation then falls back to its own default or to nothing.
 */
#include "app/bridge/AndroidBridge.h"

#include "base/Text.h"

namespace app {
namespace {

using base::Json;
using platform::NativeArgument;
using namespace platform::nativeClass;

NativeArgument value(Json json) { return {std::move(json)}; }

// The owner is tested when the answer arrives, not when the call is made. textReply() and
// pictureReply() build on this, so they need no test of their own.
NativeArgument reply(base::Owner owner, platform::NativeCallback callback) {
  return {platform::NativeCallback([owner, callback = std::move(callback)](const Json& answer) {
    if (owner.alive()) callback(answer);
  })};
}

NativeArgument textReply(base::Owner owner, NativeBridge::TextCallback callback) {
  return reply(owner, [callback = std::move(callback)](const Json& answer) { callback(answer.asString()); });
}

NativeArgument pictureReply(base::Owner owner, NativeBridge::OutcomeCallback callback) {
  return textReply(owner, [callback = std::move(callback)](const std::string& text) {
    // Two texts mean failure. They are still handed on with false, so the callback can tell a
    // missing card from another error; other text is passed with true.
    callback(text != "nosdcard" && text != "error", text);
  });
}

}  // namespace

AndroidBridge::AndroidBridge(platform::NativeCalls& calls, std::function<void(const std::string&)> logError)
    : BridgeAdapter(calls), logError_(std::move(logError)) {}

// A failed call counts as "1" here, whereas BridgeAdapter answers "0".
std::string AndroidBridge::getPermission() { return function("checkPermission").value_or("1"); }

void AndroidBridge::openPermission() { function("openPermission"); }

std::string AndroidBridge::getReadSdPermission() { return function("checkReadSdPermission").value_or("1"); }

void AndroidBridge::openReadSdPermission() { function("openReadSdPermission"); }

std::string AndroidBridge::getScreenState() { return function("getScreenState").value_or("1"); }

std::string AndroidBridge::getNetworkState() { return function("networkState").value_or("1"); }

Json AndroidBridge::getInitThings() { return Json::decode(function("getInitThings").value_or("")); }

std::string AndroidBridge::getGameVersion() { return function("getGameVersion").value_or(""); }

// Has no default, so the caller can tell a failed call from a real name.
std::optional<std::string> AndroidBridge::getPackageName() { return function("getPackageName"); }

std::string AndroidBridge::getCurrentTimeZone() { return function("getCurrentTimeZone").value_or(""); }

std::string AndroidBridge::getGPReferrer() { return function("getGPReferrer").value_or(""); }

void AndroidBridge::clearGPReferrer() { function("clearGPReferrer"); }

std::string AndroidBridge::getGoogleAdvertisingId() { return function("getGoogleAdvertisingId").value_or(""); }

std::string AndroidBridge::getAndroidId() { return function("getAndroidId").value_or(""); }

std::optional<std::string> AndroidBridge::getNotifyId() { return function("getNotifyid"); }

void AndroidBridge::gcm(base::Owner owner, TextCallback callback) {
  // The token is fetched within this call, so the callback runs before gcm() returns, or not at
  // all when there is no token.
  if (const auto token = function("getGcmToken"); token && owner.alive()) callback(*token);
}

std::string AndroidBridge::getFixedWidthText(std::string_view font, int size, std::string_view text, int widthPx) {
  // A failed call gives empty text, not the uncut original that BridgeAdapter returns.
  return function("getFixedWidthText", {value(font), value(size), value(text), value(widthPx)}).value_or("");
}

void AndroidBridge::setClipData(std::string_view text) { function("setClipData", {value(text)}); }

std::string AndroidBridge::getClipData() { return function("getClipData").value_or(""); }

void AndroidBridge::pickImage(base::Owner owner, OutcomeCallback callback) {
  // The callback is moved into the wrapper and from there into the arguments; nothing is kept in
  // the bridge, so several requests do not replace each other.
  invoke(kPickImage, "apply", {pictureReply(owner, std::move(callback))});
}

void AndroidBridge::pickupPic(base::Owner owner, OutcomeCallback callback) {
  invoke(kPickUp, "pickUpPic", {pictureReply(owner, std::move(callback))});
}

void AndroidBridge::facebookLogin(base::Owner owner, TextCallback callback) {
  invoke(kFacebook, "login", {textReply(owner, std::move(callback))});
}

void AndroidBridge::facebookLogout() { invoke(kFacebook, "logout"); }

void AndroidBridge::facebookSendInvites(const SocialInvite& invite, base::Owner owner, OutcomeCallback callback) {
  // The outcome is reported as true whatever the text says; the callback has to judge by the text.
  auto sent = textReply(owner, [callback = std::move(callback)](const std::string& text) { callback(true, text); });
  // Arguments carry no names here, so their order is what tells the native method which is which.
  invoke(kFacebook, "sendInvites",
         {value(invite.data), value(invite.toIds), value(invite.title), value(invite.message), std::move(sent)});
}

void AndroidBridge::shareFeed(const FeedPost& post, base::Owner owner, TextCallback callback) {
  // The whole post travels as one JSON text, so the native method takes two arguments: the record
  // and the reply.
  const Json record{{"picture", post.picture},
                    {"name", post.name},
                    {"caption", post.caption},
                    {"link", post.link},
                    {"message", post.message}};
  invoke(kFacebook, "shareFeed", {value(record.encode()), textReply(owner, std::move(callback))});
}

void AndroidBridge::socialShare(std::string_view title, std::string_view message) {
  function("socialShare", {value(title), value(message)});
}

// The native account picker is switched off, so guests sign in without an address.
void AndroidBridge::googleLogin(base::Owner owner, TextCallback callback) {
  // Answers before the function returns, so the caller must be ready for its callback at once.
  if (owner.alive()) callback("");
}

void AndroidBridge::umengReport(std::string_view eventName) { function("UmengStatistic", {value(eventName)}); }

void AndroidBridge::umengError(std::string_view text) { function("UmengError", {value(text)}); }

void AndroidBridge::AFTrackEvent(std::string_view eventType, std::string_view data) {
  function("trackAFEvent", {value(eventType), value(data)});
}

void AndroidBridge::getFacebooAdState(base::Owner owner, VideoStateCallback callback) {
  // The state arrives as a number and is passed on unjudged; Util::playVideoAd() compares it with
  // the value for a loaded video.
  invoke(kVideoAd, "getISLoaded",
         {reply(owner, [callback = std::move(callback)](const Json& state) { callback(state.asInt()); })});
}

void AndroidBridge::showRewardVideoAd(base::Owner owner, VideoCallback callback) {
  // An empty answer is dropped and the callback does not run; other text is decoded as JSON first.
  function("showRewardVideoAd", {textReply(owner, [callback = std::move(callback)](const std::string& text) {
             if (!text.empty()) callback(Json::decode(text));
           })});
}

void AndroidBridge::registerRewardVideoAd(std::string_view uid, std::string_view reward) {
  function("registerRewardVideoAd", {value(uid), value(reward)});
}

void AndroidBridge::exit() { function("exit"); }

void AndroidBridge::restartApplication() { function("restartApplication"); }

// The one way out to the native layer. The result is returned on failure too, so the callers above
// can apply their defaults.
platform::NativeResult AndroidBridge::invoke(std::string_view className, std::string_view method,
                                             platform::NativeArguments arguments) {
  auto result = calls().call(className, method, std::move(arguments));
  // The logger may be empty, and calling an empty std::function would throw.
  if (!result && logError_) {
    logError_(base::fill("%s failed with %d: %s", method, static_cast<int>(result.error), reasonOf(result.error)));
  }
  return result;
}

// Operations without a result call this as well and ignore what it returns; a failure then shows
// up in the log alone.
std::optional<std::string> AndroidBridge::function(std::string_view method, platform::NativeArguments arguments) {
  return invoke(kFunction, method, std::move(arguments)).value.toString();
}

}  // namespace app
