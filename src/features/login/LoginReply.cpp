#include "features/login/LoginReply.h"

#include <algorithm>

#include "app/Const.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "features/login/SocialToken.h"

namespace login {
namespace {

using app::Const;
using base::Json;

void rememberSignIn(const app::UserRecord& player) {
  if (!player.getFbToken().empty()) socialToken::store(player.getFbToken());
  if (!player.getGoogleEmail().empty()) qv().state.putString(Const::GOOGLE_EMAIL, player.getGoogleEmail());

  if (player.getLid() == Const::FB_LID) qv().consts.LOGIN_TYPE = Const::FACEBOOK_LOGIN;
  if (player.getLid() == Const::GUEST_LID) qv().consts.LOGIN_TYPE = Const::GUEST_LOGIN;
  qv().state.putInt(Const::KEY_LOGIN_TYPE, player.getLid());
}

void readServers(app::UserRecord& player, const Json& info) {
  std::vector<std::string> backups;
  for (const Json& address : info["backupHallIp"].items()) backups.push_back(address.asString());
  player.setHallIP(info["hallip"].asString());
  player.setBackupIp(std::move(backups));
  player.setGameList(info["game_list"]);
  player.setImgUrl(info["img_url"].asString());
  qv().images.setOwnHost(player.getImgUrl());
  player.setUploadUrl(info["upload_url"].asString());

  const std::string token = info["token"].asString();
  player.setToken(token);
  player.setServerToken(token);
  qv().web.signIn(info["api_url"].asString(), token);
}

void readBalances(app::UserRecord& player, const Json& user, const Json& welcomeGift) {
  const auto amount = [](const Json& value) { return std::max<std::int64_t>(value.asInt64(), 0); };
  player.setRegisterReward(welcomeGift.isObject() ? welcomeGift : Json::object());
  // The hall adds the welcome gift itself, with its animation.
  player.setMoney(amount(user["money"]));
  player.withholdMoney(std::min(amount(welcomeGift["addMoney"]), player.getMoney()));
  player.setExp(user["exp"].asInt64());
  player.setPoints(user["point"].asInt64());
  player.setSafebox(user["safebox"].asInt64());
  player.setGold(user["gold"].asInt64());
}

void readProfile(app::UserRecord& player, const Json& user) {
  player.setUid(user["uid"].asInt());
  player.setGid(user["gid"].asInt());
  player.setPid(user["pid"].asInt());
  player.setCid(user["cid"].asString());
  player.setLid(user["lid"].asInt());
  player.setGender(user["gender"].asInt());
  player.setInvite(user["invite"].asString());
  player.setStatus(user["status"].asInt());
  player.setLTime(user["ltime"].asInt64());
  player.setEmail(user["email"].asString());
  player.setPhone(user["phone"].asString());
  player.setVersion(user["version"].asString());
  player.setName(user["name"].asString());
  player.setIcon(user["icon"].asString());
  player.setIsCreate(user["isCreate"].asInt());
  player.setIsNew(user["isNew"].asInt());
  player.setVip(user["vip"].asInt());
  player.setGiftId(user["gift"].asInt());
}

}  // namespace

void adoptAccount(const Json& info) {
  app::UserRecord& player = qv().player;
  readServers(player, info);
  readProfile(player, info["user"]);
  readBalances(player, info["user"], info["registerReward"]);
  rememberSignIn(player);
}

}  // namespace login
