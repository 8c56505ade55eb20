// The hall's configuration. Features add their switches, badges and login popups with WebHost::extend.
#include "base/Digest.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Levels.h"

namespace sandbox {
namespace {

using base::Json;

Json broadcastTemplates(Market market) {
  // In the order of Market.
  constexpr const char* kBigWin[] = {"ยินดีด้วย! %s ชนะ %s ชิป", "Selamat! %s memenangkan %s chip",
                                     "Congratulations! %s has won %s chips"};
  return {{"playerSay", "%s"}, {"notice", "%s"}, {"bigWin", kBigWin[static_cast<int>(market)]}};
}

// The gold lobby offers whatever has levels, so a gold game that is not served has none.
Json offeredRooms(const Sandbox& sandbox) {
  Json rooms = roomList(), list = Json::object();
  for (const auto& [key, rows] : rooms["list"].members()) {
    const int gameId = Json(key).asInt();
    if (gameId < kGoldGames || sandbox.tables.listedGames.contains(gameId)) list.set(key, rows);
  }
  return rooms.set("list", list);
}

// A catalogue's version follows its content, so a client's copy never goes stale.
Reply configuration(const Call& call) {
  const Json version{{"roomlist", base::md5Hex(offeredRooms(call.sandbox).encode())},
                     {"broadcast", base::md5Hex(broadcastTemplates(call.account.market()).encode())}};
  return Json{{"version", version},         {"bankrupt", kBankruptcyLine},
              {"face", kPropFee},           {"fb", Json{{"fbIndex", call.sandbox.options.webUrl + "/fans"}}},
              {"redPoint", Json::object()}, {"pop", Json::array({Json{{"name", "registerReward"}}})}};
}

// A switch that no area turns on is off.
Reply switches(const Call& call) {
  Json info = Json::object();
  for (const Json& field : call.param["field"].items()) info.set(field.asString(), 0);
  info.set("winGrade", int{!call.account.extra["rated"].has("winGrade")});
  info.set("goldShow", int{call.sandbox.tables.listedGames.contains(kGoldGames)});
  return info;
}

}  // namespace

void addHall(Sandbox& sandbox) {
  WebHost& web = sandbox.web;
  web.on("Config-load", configuration);
  web.on("Config-switchs", switches);
  // The sandbox sends no notifications, so it keeps nothing of these.
  for (const char* report : {"Push-updateToken", "Push-uploadData"}) {
    web.on(report, [](const Call&) { return Json::object(); });
  }
  web.on("Config-broadcast", [](const Call& call) { return broadcastTemplates(call.account.market()); });
  web.on("Room-getAllRoomList", [](const Call& call) { return offeredRooms(call.sandbox); });
}

}  // namespace sandbox
