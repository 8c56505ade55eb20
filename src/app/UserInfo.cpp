/*
 * Builds the description of a player from a packet, a web record or the local player's own data.
 * parse() decodes text and hands it to from(), which limits what others wrote. own() reads the
 * PlayerManager of the running services, so these must exist first.
 */
#include "app/UserInfo.h"

#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Json.h"
#include "base/Utf8.h"

namespace app {
namespace {

std::string plainName(std::string_view name) { return base::utf8::oneLine(name, UserInfo::kMostNameCharacters); }

// An icon of 2048 bytes still passes and one of 2049 becomes empty; cutting it short would leave a
// wrong address.
std::string iconOf(const base::Json& record) {
  std::string icon = record["icon"].asString();
  return icon.size() <= UserInfo::kMostIconBytes ? icon : "";
}

}  // namespace

UserInfo UserInfo::parse(std::string_view text) { return from(base::Json::decode(text)); }

UserInfo UserInfo::from(const base::Json& record) {
  // `nickName` wins whenever the key is present, even if its text is empty.
  return {.nickName = plainName(record[record.has("nickName") ? "nickName" : "name"].asString()),
          .icon = iconOf(record),
          .gender = record["gender"].asInt(),
          .vip = record["vip"].asInt(),
          .gift = record["gift"].asInt(),
          .exp = record["exp"].asInt64(),
          .money = record["money"].asInt64(),
          .gold = record["gold"].asInt64(),
          .gid = record["gid"].toInt()};
}

UserInfo UserInfo::own() {
  const PlayerManager& player = qv().player;
  return {.nickName = plainName(player.getName()),
          .icon = player.getIcon(),
          .gender = player.getGender(),
          .vip = player.getVip(),
          .gift = player.getGiftId(),
          .exp = player.getExp(),
          .money = player.getMoney(),
          .gold = player.getGold(),
          .gid = player.getGid()};
}

}  // namespace app
