#include "features/login/LoginScene.h"

#include "app/Const.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/Umeng.h"
#include "app/bridge/NativeBridge.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "base/Url.h"
#include "base/Version.h"
#include "features/login/Edition.h"
#include "features/login/HallUpdateView.h"
#include "features/login/LoginArtwork.h"
#include "features/login/LoginPanelManager.h"
#include "features/login/LoginRequest.h"
#include "features/login/ServerSetPopup.h"
#include "features/login/UpdateWindow.h"
#include "features/login/UrgentNotice.h"
#include "platform/Http.h"
#include "ui/Audio.h"
#include "ui/UIButton.h"

namespace login {
namespace {

using app::Const;
using app::StoreEnvironment;
using app::events::ServerSet;
using base::Json;
using ui::UIButton;

constexpr const char* kBootstrapPath = "/first.php";
constexpr base::Seconds kBootstrapGuard = 10s;
constexpr int kBrokenOffAfterStatusOk = 200;
constexpr engine::Vec2 kFeedbackButton{70, 62}, kServerButton{170, 62};

bool isDebugBuild() { return qv().settings.DEBUG > 0; }

// Reads the device's facts, or asks for the permission that this takes.
bool readDeviceFacts() {
  const bool permitted = qv().native.hasPermission();
  permitted ? qv().player.initInfo() : qv().native.openPermission();
  return permitted;
}

void resetSharedState() {
  Const& consts = qv().consts;
  consts.isQuickStart = true;
  consts.hasEnterRoom = false;
  consts.IS_REFRESH_USERINFO = false;
  consts.IS_NEED_CONNECT_SERVER = true;
  consts.timeZone = qv().native.getCurrentTimeZone();
  if (qv().native.isAndroid()) consts.version = qv().native.getGameVersion();
}

void postBootstrap(const base::Owner& owner, ServerSet servers, std::function<void(const Json&)> onReply,
                   std::function<void(int code)> onFailure) {
  const std::string& host = servers == ServerSet::test ? qv().settings.testHost : qv().settings.releaseHost;
  const Json form{{"gid", qv().consts.GID}, {"pid", platformId()}, {"version", qv().consts.version}, {"param", "[]"}};
  qv().http.POST_URL(
      owner, host + kBootstrapPath, form, [onReply](const std::string& body) { onReply(Json::decode(body)); },
      [onFailure](int code, const std::string&) { onFailure(code); });
}

bool succeeded(const Json& reply) { return reply["ret"].toInt() == 0; }

void storeAddresses(const Json& info) {
  Const& consts = qv().consts;
  consts.fansURL = info["store"].asString(consts.fansURL);
  consts.hotfix = info["hotfix"].toString();
  consts.feedbackUrl = info["feedback"].asString();
  // Without a usable address, signing in repeats the bootstrap.
  const std::string login = info["login"].asString();
  consts.HOST_URL = base::isWebUrl(login) ? std::optional(login) : std::nullopt;
  qv().player.setUploadUrl(info["upload"].asString());
  qv().player.setToken(info["uploadToken"].asString());
}

void showNetworkTip() { qv().tips.showTopTip(poker::text("COMMON", "NONETWORD")); }

void tipUnlessHostIsDown(int code) {
  using namespace platform::HttpError;
  if (code != kCouldNotResolveHost && code != kCouldNotConnect) showNetworkTip();
}

void onBootstrapFailed(int code) {
  if (code == kBrokenOffAfterStatusOk) {
    qv().umeng.report(app::KLoginOutTime);
  } else {
    qv().umeng.error(base::fill("first api timeout,errCode:%d,timeZone:%s", code, qv().consts.timeZone));
  }
  tipUnlessHostIsDown(code);
}

}  // namespace

LoginScene::LoginScene() : BaseScene(app::kLoginScene), loginController_(*this, [this] { requestLTips(); }) {
  resetSharedState();
  qv().bus.addListener(app::events::EVT_HOT_UPDATE, *this, [this] { hotUpdate(); });
  qv().bus.addListener(app::events::EVT_SERVER_SET, *this, [this](ServerSet kind) { serverSet(kind); });
  readDeviceFacts();
  qv().sound.setMusicVolume(qv().state.getInt(Const::SET_MUSIC));
  qv().routes.initPayPlugin();
  initPlaform();
  qv().native.setIosPayEnv(isDebugBuild() ? StoreEnvironment::Debug : StoreEnvironment::Release);
  if (isDebugBuild() && qv().state.getString(Const::KEY_TEST_IMEI).empty()) qv().consts.imei.reset();
  createNodes();
}

void LoginScene::createNodes() {
  add<LoginArtwork>();
  updateView_ = &add<HallUpdateView>({.visible = false});
  loginPanel_ = &add<LoginPanelManager>({.at = center() + kPanelOffset}, loginController_);
  loginPanel_->hideLoginButton();

  const auto openFeedback = [] {
    if (readDeviceFacts()) qv().routes.openFeedback();
  };
  feedbackBtn_ = &add<UIButton>({.at = kFeedbackButton, .name = "login.feedback", .visible = false},
                                {.normal = Res::Hall_bottom_feedback, .callback = openFeedback});
  if (!isDebugBuild()) return;
  add<UIButton>({.at = kServerButton, .name = "login.servers"},
                {.normal = Res::Hall_bottom_friend, .callback = [] { ui::show<ServerSetPopup>(); }});
}

void LoginScene::onEnterTransitionFinish() {
  BaseScene::onEnterTransitionFinish();
  // Decoding them would hold the first frame back.
  engine::after(*this, 0s, [] { qv().sound.preload(Audio::preload); });
  requestLTips();
}

void LoginScene::requestLTips() {
  firstRequest_.renewLifetime();
  const auto stopWaiting = [this] {
    firstRequest_.renewLifetime();
    loginPanel_->showLoginButton();
  };
  engine::after(firstRequest_, kBootstrapGuard, [stopWaiting] {
    stopWaiting();
    showNetworkTip();
  });
  postBootstrap(
      firstRequest_, isDebugBuild() ? ServerSet::test : ServerSet::release,
      [this, stopWaiting](const Json& reply) {
        stopWaiting();
        onRequestLTipsCallBack(reply);
      },
      [stopWaiting](int code) {
        stopWaiting();
        onBootstrapFailed(code);
      });
}

void LoginScene::onRequestLTipsCallBack(const Json& reply) {
  if (!succeeded(reply)) return;
  const Json& info = reply["info"];
  storeAddresses(info);
  feedbackBtn_->setVisible(!qv().consts.feedbackUrl.empty());

  const std::string notice = info["ad"].asString();
  if (notice.empty() || !canShowNoticeWindow(notice)) return showUpdateWindow(info);
  showNoticeWindow(notice, [scene = engine::Ref(*this)] {
    if (scene) scene->hotUpdate();
  });
}

void LoginScene::showUpdateWindow(const Json& info) {
  const bool newer = base::Version(info["version"].asString()) > base::Version(qv().consts.version);
  const bool forced = info["must"].asInt() == 1;
  if (!newer || (!forced && qv().state.getInt(Const::updateCheck) != 0)) return hotUpdate();
  ui::show<UpdateWindow>({.content = info["tips"].asString(), .url = info["store"].asString(), .force = forced});
}

void LoginScene::hotUpdate() {
  const Const& consts = qv().consts;
  if (!consts.hotfix) return loginController_.autoLogin();
  updateView_->startUpdate([this] { loginController_.autoLogin(); }, *consts.hotfix, consts.version);
}

void LoginScene::serverSet(ServerSet kind) {
  qv().native.setIosPayEnv(kind == ServerSet::test ? StoreEnvironment::Debug : StoreEnvironment::Release);
  const auto onReply = [](const Json& reply) {
    if (succeeded(reply)) storeAddresses(reply["info"]);
  };
  postBootstrap(*this, kind, onReply, tipUnlessHostIsDown);
}

}  // namespace login
