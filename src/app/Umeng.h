/*
 * Names the analytics and attribution events and declares the small reporter that sends analytics
 * events through the native bridge. Callers pass one of the constants to UmengUtil::report(),
 * while the attribution names go straight to the bridge. The reporter keeps no state but its
 * reference to the bridge.
 */
#pragma once

#include <string_view>

namespace app {

// A declaration is enough for the reference below, so code that reports events need not include
// the bridge's header.
class NativeBridge;

// The events that the analytics service knows.
inline constexpr std::string_view kUmengLineClicked = "kUmengLineClicked";
inline constexpr std::string_view kUmengFbMessagerClicked = "kUmengFbMessagerClicked";
inline constexpr std::string_view kUmengFbClicked = "kUmengFbClicked";
inline constexpr std::string_view kUmengSmsClicked = "kUmengSmsClicked";
// From here the names start with a capital K. The text is sent as it stands, so changing its case
// would make it a different event.
inline constexpr std::string_view KUmengWinShareClicked = "KUmengWinShareClicked";
inline constexpr std::string_view KUmengRotateClicked = "KUmengRotateClicked";
inline constexpr std::string_view KUmengTurntableToRoom = "KUmengTurntableToRoom";
inline constexpr std::string_view KUmengLoginOk = "KUmengLoginOk";
inline constexpr std::string_view KUmengLoginTimeOut = "KUmengLoginTimeOut";
inline constexpr std::string_view KUmengServerLoginOk = "KUmengServerLoginOk";
inline constexpr std::string_view KUmengServerLoginFail = "KUmengServerLoginFail";
inline constexpr std::string_view KUmengGetGoldToRoom = "KUmengGetGoldToRoom";
inline constexpr std::string_view KUmengInvitePlayClicked = "KUmengInvitePlayClicked";
inline constexpr std::string_view KUmengSendInvitePlay = "KUmengSendInvitePlay";
inline constexpr std::string_view KUmengReceivePlayInvite = "KUmengReceivePlayInvite";
inline constexpr std::string_view KUmengActIconClick = "KUmengActIconClick";
inline constexpr std::string_view KGapleOutOfCard1 = "KGapleOutOfCard1";
inline constexpr std::string_view KGapleOutOfCard3 = "KGapleOutOfCard3";
inline constexpr std::string_view KGapleOutOfCard5 = "KGapleOutOfCard5";
inline constexpr std::string_view KLoginOutTime = "KLoginOutTime";
inline constexpr std::string_view KSeeVideoFinish = "KSeeVideoFinish";

// The events of the install-attribution service, for NativeBridge::AFTrackEvent.
inline constexpr std::string_view kAfPurchase = "af_purchase";
inline constexpr std::string_view kAfCompleteRegistration = "af_complete_registration";

// Sends events and error reports to the analytics service. Empty ones are dropped.
class UmengUtil {
 public:
  // The bridge is borrowed, not owned, and must outlive this object.
  explicit UmengUtil(NativeBridge& native) : native_(native) {}

  // Takes any text: the name is not checked against the constants above.
  void report(std::string_view eventName);
  void error(std::string_view text);

 private:
  NativeBridge& native_;
};

}  // namespace app
