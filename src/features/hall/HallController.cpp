/*
 * Carries news from the server and the event bus to the hall's views, which it reaches through the
 * context. Replies are first stored in the app-wide constants, and the views are then updated from
 * there, so storing has to come before showing. It also starts the login popups and decides what
 * follows the last of them. The welcome money is released here whenever no gift bag is going to do
 * it.
 */
#include "features/hall/HallController.h"

#include "app/Catalogues.h"
#include "app/Const.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "features/hall/BottomManager.h"
#include "features/hall/GiftbagPopup.h"
#include "features/hall/HallConfig.h"
#include "features/hall/LaunchNotification.h"
#include "features/hall/games/GameListManager.h"
#include "features/hall/header/HeaderManager.h"

namespace hall {
namespace {

using namespace app::events;
using base::Json;
using Badge = BottomManager::Badge;

// The name can differ while the hall scene still exists. HallScene::outLobby puts it back when a
// lobby closes.
bool isHallShown() { return qv().app.name == app::kHallScene; }
// Personal messages and notices share one badge, so either is enough to light it.
bool hasUnreadMessages() { return qv().consts.isnew || qv().consts.noticePoint == 1; }

}  // namespace

HallController::HallController(const base::Owner& scene, const HallContext& ctx)
    : Lifetime(scene), ctx_(ctx), loginPop_(scene, [this] { onLoginPopupsEnded(); }) {
  listen();
}

void HallController::listen() {
  // Each listener is tied to this controller's lifetime, so none is called after the hall has
  // gone.
  const auto on = [this](auto event, auto listener) { qv().bus.addListener(event, *this, std::move(listener)); };
  BottomManager& bottom = ctx_.bottomManager;
  HeaderManager& header = ctx_.headerManager;

  on(EVT_USERINFO_UPDATE, [&bottom] { bottom.updateUserInfo(); });
  on(EVT_REQUEST_USERINFO, [this] { requestOwnRecord(); });
  on(EVT_USERINFO, [] { qv().routes.openProfile(); });
  on(EVT_NEW, [&] {
    bottom.setBadge(Badge::messages, hasUnreadMessages());
    header.isShowFistPay();
  });
  on(EVT_UPDATE_TASK_NEW, [&bottom] { bottom.requestTaskNew(); });
  on(EVT_SETTING_NEW, [&bottom] { bottom.setBadge(Badge::settings, false); });
  on(EVT_FRIEND_NEW, [&bottom] { bottom.setBadge(Badge::friends, qv().consts.acceptMoney == 1); });
  on(EVT_FEEDBACK_NEW, [&bottom] { bottom.setBadge(Badge::feedback, qv().consts.faqPoint == 1); });
  on(EVT_MONEYTREE_NEW, [&header](const MoneyTreeNews& news) { header.setMoneyTreeNewVisible(news.redPoint == 1); });
  on(PULL_MONEY_TREE_REDPOINT, [&bottom] { bottom.requestNewMoneyTree(); });
  on(EVT_SYS_NOTICE, [this] { loginPop_.advance(); });
  // onLoginPopupsEnded pushes this event itself, so the launch notification waits for the login
  // popups.
  on(EVT_PUSH, [this] { openLaunchNotification(ctx_); });
}

void HallController::getConfig() {
  // The flag is set by the switches, not by the configuration. If the switches never arrive, the
  // next call asks for both again.
  if (qv().consts.isGetConfig) return;
  // Entries left over from an earlier reply must not mix with those of the new one.
  qv().consts.loginPop.clear();
  qv().web.call("Config-load")
      .replied(*this,
               [this](const Json& reply) {
                 // A reply without "ret" reads as -1 and counts as a failure. One that arrives
                 // when the hall is no longer shown is dropped, popups included.
                 if (reply["ret"].asInt(-1) == 0 && reply["info"].isTable() && isHallShown())
                   parseConfig(reply["info"]);
                 // Must follow parseConfig, which fills the popup queue. If the gift bag is open
                 // or queued, the release is left to it; otherwise nothing would reveal the money,
                 // so it happens now.
                 if (!loginPop_.holdsGiftBag()) releaseWelcomeGift();
               })
      .failed(*this, [](int) { releaseWelcomeGift(); });
  app::catalogues::getConfigByField(switchNames(), *this, [this](const Json& info) { setSwitch(info); });
}

// The badges read the stored constants, so storing comes first. The popups come last, over views
// that are already up to date.
void HallController::parseConfig(const Json& info) {
  storeConfiguration(info);
  if (info.has("redPoint")) showRedPoints(info["redPoint"]);
  if (info.has("pop")) loginPop_.start(info["pop"]);
}

void HallController::showBadges() {
  BottomManager& bottom = ctx_.bottomManager;
  // The message badge is only switched on here, never off, while the other two follow their values
  // both ways.
  if (qv().consts.isnew) bottom.setBadge(Badge::messages, true);
  bottom.setBadge(Badge::friends, qv().consts.acceptMoney == 1);
  bottom.setBadge(Badge::feedback, qv().consts.faqPoint == 1);
}

void HallController::showRedPoints(const Json& redPoint) {
  showBadges();
  if (hasUnreadMessages()) ctx_.bottomManager.setBadge(Badge::messages, true);
  ctx_.bottomManager.marketConfig(qv().consts.SHOP);
  ctx_.headerManager.updateLotteryNew();
  // Read straight from the reply, since storeConfiguration keeps no copy of this field.
  if (redPoint.has("chipTree")) ctx_.headerManager.setMoneyTreeNewVisible(redPoint["chipTree"].asInt() == 1);
}

void HallController::setSwitch(const Json& info) {
  if (!info.isTable()) return;
  storeSwitches(info);
  ctx_.bottomManager.setBadge(Badge::settings, qv().consts.isShowNew);
  ctx_.headerManager.isShowTopIcons();
  // The icons come in again because the switches may have changed which of them are shown.
  ctx_.headerManager.playItemInAnim();
}

void HallController::onLoginPopupsEnded() {
  // A newly created player gets the guide in place of the launch notification.
  if (qv().player.getIsCreate() == 1) {
    ctx_.gameListManager.showGuideAnimation();
  } else {
    qv().bus.pushEvent(EVT_PUSH);
  }
}

void HallController::requestOwnRecord() {
  // Taken before the request and handed back with its reply, so that the player manager can match
  // the balances to the request they answer.
  const int asked = qv().player.askOwnRecord();
  qv().web.call("User-info", {{"other_uid", qv().player.getUid()}})
      .withTimeoutTip(app::TimeoutTip::once)
      .cancelWith(*this)
      .then(*this, [this, asked](const Json& info) {
        if (!isHallShown() || !info.isObject()) return;
        app::PlayerManager& player = qv().player;
        // A field that is missing from the reply keeps the name or icon already held.
        player.setName(info["name"].asString(player.getName()));
        player.setIcon(info["icon"].asString(player.getIcon()));
        player.storeOwnRecordBalances(asked, info);
        ctx_.bottomManager.updateUserInfo();
      });
}

}  // namespace hall
