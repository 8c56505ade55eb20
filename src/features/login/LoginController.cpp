#include "features/login/LoginController.h"

#include "app/Const.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/Umeng.h"
#include "app/bridge/NativeBridge.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "features/login/LoginReply.h"
#include "features/login/LoginRequest.h"
#include "features/login/SocialToken.h"
#include "platform/Http.h"

namespace login {
namespace {

using app::Const;
using base::Json;

constexpr int kSuccess = 0, kRefusedWithoutReport = 6, kTokenRejected = 7, kNoRet = -1;

void tip(std::string_view section, std::string_view key) { qv().tips.showTopTip(poker::text(section, key)); }

bool requireNetwork() {
  if (qv().native.hasNetwork()) return true;
  tip("COMMON", "NONETWORD");
  return false;
}

bool requirePermission() {
  if (qv().native.hasPermission()) return true;
  tip("LOGIN", "PERMISSIONERROR");
  qv().native.openPermission();
  return false;
}

void onLoginFailed(int code, const std::string& /*message*/) {
  using namespace platform::HttpError;
  qv().loadingPanel.hide();
  const bool unreachable = code == kTimedOut || code == kCouldNotConnect || code == kCouldNotResolveHost;
  unreachable ? tip("HTTP", "TIMEOUT") : tip("COMMON", "NONETWORD");
}

// Without a user id the game server would never let the player in.
void onNobodySignedIn(Json reply) {
  if (Json info = reply["info"]; info.isObject()) {
    info.erase("token");
    reply.set("info", std::move(info));
  }
  qv().umeng.error("php login uid0:[" + reply.encode() + "]");
  tip("LOGIN", "SERVER_ERROR");
}

void onRefused(int ret, const Json& info, Json fields) {
  if (const std::string message = info["msg"].asString(); !message.empty()) qv().tips.showTopTip(message);
  if (ret == kTokenRejected) {
    socialToken::forget();
    qv().player.setFbToken("");
    qv().native.facebookLogout();
  } else if (ret != kRefusedWithoutReport && qv().native.isAndroid()) {
    fields.erase("access_token");
    qv().umeng.error(base::fill("login failed data.ret =[%d:%s]", ret, fields.encode()));
  }
}

}  // namespace

LoginController::LoginController(const base::Owner& scene, std::function<void()> repeatBootstrap)
    : Lifetime(scene), repeatBootstrap_(std::move(repeatBootstrap)) {
  socialToken::migrate();
}

void LoginController::loginAsGuest() {
  if (!requirePermission()) return;
  qv().player.initInfo();
  qv().consts.LOGIN_TYPE = Const::GUEST_LOGIN;
  if (!qv().native.isAndroid()) return postLogin("", Const::GUEST_LID, "");
  qv().native.googleLogin(*this, [this](const std::string& email) { postLogin("", Const::GUEST_LID, email); });
}

void LoginController::loginThroughSocialNetwork() {
  if (!requireNetwork() || !requirePermission()) return;
  qv().player.initInfo();
  qv().consts.LOGIN_TYPE = Const::FACEBOOK_LOGIN;
  if (const std::string token = socialToken::load(); !token.empty()) return postLogin(token, Const::FB_LID, "");
  qv().native.facebookLogin(*this, [this](const std::string& result) { onSocialResult(result); });
}

void LoginController::autoLogin() {
  if (qv().settings.DEBUG > 0 || !qv().consts.NEED_AUTO_LOGIN) return;
  const int type = qv().state.getInt(Const::KEY_LOGIN_TYPE);
  if (type == Const::GUEST_LOGIN) {
    qv().consts.LOGIN_TYPE = type;
    postLogin("", Const::GUEST_LID, qv().state.getString(Const::GOOGLE_EMAIL));
  } else if (type == Const::FACEBOOK_LOGIN) {
    qv().consts.LOGIN_TYPE = type;
    if (const std::string token = socialToken::load(); !token.empty()) postLogin(token, Const::FB_LID, "");
  }
}

void LoginController::onSocialResult(const std::string& result) {
  if (result.empty() || result == "failed") return tip("COMMON", "BAD_NETWORK");
  if (result == "canceled") return tip("LOGIN", "CANCELLED_MSG");
  postLogin(result, Const::FB_LID, "");
}

void LoginController::postLogin(const std::string& token, int lid, const std::string& email) {
  if (!requireNetwork()) return;
  if (!qv().consts.HOST_URL) {
    if (qv().settings.DEBUG == 0) repeatBootstrap_();
    return;
  }
  if (!token.empty()) qv().player.setFbToken(token);
  if (!email.empty()) qv().player.setGoogleEmail(email);

  const Json fields = loginFields(lid, email.empty() ? token : email);
  const auto onReply = [this, fields](const std::string& body) {
    qv().loadingPanel.hide();
    qv().umeng.report(app::KUmengLoginOk);
    if (const Json reply = Json::decode(body); !reply.isNull()) onLoginCallBack(reply, fields);
  };
  const auto request = qv().http.POST_URL(*this, *qv().consts.HOST_URL, fields, onReply, onLoginFailed);
  qv().loadingPanel.show({.isSwallowTouches = true, .callback = [request] {
                            tip("COMMON", "NONETWORD");
                            qv().http.CANCEL(request);
                          }});
}

void LoginController::onLoginCallBack(const Json& reply, Json fields) {
  const Json& info = reply["info"];
  if (const int ret = reply["ret"].asInt(kNoRet); ret != kSuccess) return onRefused(ret, info, std::move(fields));
  if (info["user"]["uid"].asInt() == 0) return onNobodySignedIn(reply);

  adoptAccount(info);
  if (qv().app.name == app::kLoginScene) qv().routes.enterHall();
}

}  // namespace login
