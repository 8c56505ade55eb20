/*
 * Carries out the requests made on behalf of the signed-in player, stores what their replies say
 * in the inherited record, and announces changes on the bus. Full reloads of the record are
 * numbered, so that replies arriving out of order can't put back older balances. Signing out
 * clears the record, the session's flags and the login's stored credentials before the login scene
 * opens.
 */
#include "app/player/PlayerManager.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Util.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/GameSocket.h"
#include "app/net/WebApi.h"
#include "platform/Secrets.h"

namespace app {
namespace {

using base::Json;

// Screens listen to different events, so a reload has to push them all. A screen with an update
// event of its own must be added to this list to be redrawn.
void announceRefresh() {
  using namespace events;
  poker::PushCenter& bus = qv().bus;
  bus.pushEvent(EVT_USERINFO_UPDATE);
  refreshLobbies(LobbyUpdate::balance);
  for (const auto& event : {MALL_UPDATE, YXX_ROOM_UPDATE, DICE_ROOM_UPDATE, DUMMY_ROOM_UPDATE, POKDENG_ROOM_UPDATE,
                            GAPLE_ROOM_UPDATE, QIUQIU_ROOM_UPDATE, TEXAS_ROOM_UPDATE}) {
    bus.pushEvent(event);
  }
}

// Resets just the fields named here. `LOGIN_TYPE` must stay, because `clearAccount` reads it
// afterwards.
void resetForSignOut(Const& consts) {
  consts.signData = Json();
  consts.isShowNotice = consts.IS_NEED_CONNECT_SERVER = true;
  consts.isNeedRequestSignData = consts.isGetConfig = consts.NEED_AUTO_LOGIN = consts.isSendPush = false;
  consts.isFirstPay = consts.isPointShop = consts.isFootball = consts.isLuckyNumber = false;
  consts.isGoldShow = consts.lotterySwitch = consts.lotteryNew = 0;
  consts.hasShowPop.clear();
}

}  // namespace

std::int64_t PlayerManager::balanceFor(int gameId) const { return isGoldGame(gameId) ? getGold() : getMoney(); }

void PlayerManager::setBalanceFor(int gameId, std::int64_t balance) {
  isGoldGame(gameId) ? setGold(balance) : setMoney(balance);
}

void PlayerManager::addReward(const Reward& reward) {
  if (storeReward(reward)) qv().bus.pushEvent(events::EVT_USERINFO_UPDATE);
}

// The server's total is stored, not the sum: with 1000 chips, 200 added and a total of 1150, the
// balance becomes 1150. A change with nothing added, or without a total, is skipped.
bool PlayerManager::storeReward(const Reward& reward) {
  const auto counts = [](const Reward::Change& change) { return change.added != 0 && change.total; };
  if (counts(reward.money)) setMoney(*reward.money.total);
  if (counts(reward.points)) setPoints(*reward.points.total);
  if (counts(reward.gold)) setGold(*reward.gold.total);
  return counts(reward.money) || counts(reward.points) || counts(reward.gold);
}

void PlayerManager::requestUserInfo() {
  // The number is taken before the request goes out, so numbers follow the order of asking.
  const int asked = askOwnRecord();
  qv().web.call("User-info", {{"other_uid", getUid()}}).apply([this, asked](const Json& info) {
    if (!info.isObject()) return;
    setName(info["name"].asString());
    setIcon(info["icon"].asString());
    setVip(info["vip"].asInt());
    setGiftId(info["gift"].asInt());
    // Only the balances are guarded by the number; the fields above are taken from whichever reply
    // comes.
    storeOwnRecordBalances(asked, info);
    announceRefresh();
  });
}

void PlayerManager::storeOwnRecordBalances(int asked, const Json& info) {
  // If reply 2 arrives before reply 1, then 1 < 2 and the balances of reply 1 are dropped. If
  // reply 2 never arrives, those of reply 1 are stored.
  if (asked < ownRecordsStored_) return;
  ownRecordsStored_ = asked;
  // A balance that the reply does not state has not changed.
  if (const auto money = info["money"].toInt64()) setMoney(*money);
  if (const auto points = info["point"].toInt64()) setPoints(*points);
  if (const auto gold = info["gold"].toInt64()) setGold(*gold);
}

void PlayerManager::requestUserInfoByField(int uid, const Json& fields, const base::Owner& owner,
                                           InfoCallback callback) {
  qv().web.call("User-infoByField", {{"other_uid", uid}, {"field", fields}})
      .then(owner, [callback = std::move(callback)](const Json& info) {
        if (info.has("gift")) callback(info["gift"]);
      });
}

void PlayerManager::requestUserInfoByFieldV2(int uid, const Json& fields, const base::Owner& owner,
                                             InfoCallback callback) {
  if (pendingFieldRequest_.alive()) return;
  // Refers to the present life of `fieldRequest_`, and so counts as pending until the request
  // settles or is cancelled. It is set before the call, so that `settled` clears it afterwards.
  pendingFieldRequest_ = fieldRequest_;
  qv().web.call("User-infoByField", {{"other_uid", uid}, {"field", fields}})
      .cancelWith(fieldRequest_)
      .settled(fieldRequest_, [this] { pendingFieldRequest_ = {}; })
      .then(owner, [callback = std::move(callback)](const Json& info) {
        if (!info.isNull()) callback(info);
      });
}

// Renewing the lifetime also ends the pending mark, so the next V2 request is not dropped.
void PlayerManager::cancelRequestUserInfoByFieldV2() { fieldRequest_.renewLifetime(); }

void PlayerManager::requestTaskNew(const base::Owner& owner, std::function<void()> callback) {
  qv().web.call("Task-unclaimed").then(owner, [callback = std::move(callback)](const Json& info) {
    if (info["unclaimed"].asInt() > 0) callback();
  });
}

void PlayerManager::getRemarkReward() {
  qv().web.call("Grade-winGradeConfig").apply([](const Json& info) {
    const auto money = info["money"].toInt();
    // Tests whether the reply has an amount, not whether it is zero: a stated 0 is stored.
    if (!money) return;
    qv().consts.grademoney = *money;
    qv().state.putInt(Const::KEY_REMARK_MONEY, *money);
  });
}

void PlayerManager::gradeReward() {
  // The reply's content is not used; the new balance comes with the reloaded record.
  qv().web.call("Grade-reward", {{"type", "winGrade"}}).apply([this](const Json&) { requestUserInfo(); });
}

void PlayerManager::uploadClickEvent(std::string_view eventType, const Json& eventArgs) {
  Json param{{"type", eventType}};
  // `args` is left out altogether when the caller gives none.
  if (!eventArgs.isNull()) param.set("args", eventArgs);
  qv().web.call("Activity-clickEvent", param);
}

void PlayerManager::requestInvite(std::string_view type, const base::Owner& owner, InfoCallback callback) {
  qv().web.call("Share-invite", {{"type", type}, {"gid", qv().consts.GID}})
      .withSpinner()
      .withTimeoutTip(TimeoutTip::once)
      .replied(owner, std::move(callback));
}

bool PlayerManager::isShowRemark() {
  poker::GameState& state = qv().state;
  // The first ask of a day sets the count to 0, the second finds 0 and raises it to 1, and the
  // third finds 1 and is refused. Each ask that gets a yes uses it up, whether or not anything is
  // then shown.
  if (const std::string today = Util::localDate(); state.getString(KEY_REMARK_DATA) != today) {
    state.putString(KEY_REMARK_DATA, today);
    state.putInt(KEY_REMARK_COUNT, 0);
    return true;
  }
  if (state.getInt(KEY_REMARK_COUNT) >= 1) return false;
  state.putInt(KEY_REMARK_COUNT, 1);
  return true;
}

// A fact that the device does not state keeps the value `Const` already has. On a platform that is
// neither iOS nor Android nothing changes.
void PlayerManager::initInfo() {
  NativeBridge& native = qv().native;
  Const& consts = qv().consts;
  if (native.isIos()) {
    consts.version = native.getGameVersion();
    consts.imei = native.deviceId();
    consts.osv = native.getInitThings()["osVersion"].asString(consts.osv);
  }
  if (!native.isAndroid()) return;

  const Json facts = native.getInitThings();
  if (facts.has("imei")) consts.imei = facts["imei"].toString();
  consts.osv = facts["osv"].asString(consts.osv);
  consts.net = facts["net"].asString(consts.net);
  consts.mac = facts["mac"].asString(consts.mac);
  consts.version = facts["version"].asString(consts.version);
  consts.appid = facts["appid"].asString(consts.appid);
  consts.model = facts["model"].asString(consts.model);
}

void PlayerManager::followToRoom(int gameId, int tid) {
  // Following works only from the hall, and only into a game that the catalogue knows; otherwise
  // nothing happens.
  if (qv().app.name != kHallScene || !qv().games.find(gameId)) return;
  qv().consts.iswatch = true;
  qv().app.enterRoom(gameId, tid);
}

// The order matters: the pending field request is cancelled and the record emptied before the
// login scene opens, so that scene starts without the old player's data.
void PlayerManager::clearAccount() {
  qv().socket.signOut();
  qv().web.signOut();
  cancelRequestUserInfoByFieldV2();
  clearData();
  resetForSignOut(qv().consts);

  // Each login type has its own leftovers to erase. Any type but these two leaves the stored
  // credentials as they are.
  if (qv().consts.LOGIN_TYPE == Const::FACEBOOK_LOGIN) {
    qv().ports.secrets.erase(Const::FACKBOOK_TOKEN);
    qv().native.facebookLogout();
  } else if (qv().consts.LOGIN_TYPE == Const::GUEST_LOGIN) {
    qv().state.putString(Const::GOOGLE_EMAIL, "");
  }
  qv().routes.enterLogin();
}

}  // namespace app
