#pragma once

#include "app/Const.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "protocol/messages/Connection.h"
#include "support/app/AllGames.h"
#include "support/app/Journey.h"

// A hall with every game on offer, in which table requests are noted, and answered only during a visit.
class HallJourneyBase : public support::Journey {
 protected:
  using Json = base::Json;
  using Names = std::vector<std::string>;

  struct Level {
    std::int64_t leastTake, above, upTo;
    int open = 1;
  };

  explicit HallJourneyBase(const char* market) : Journey({.market = market}) {
    support::offerAllGames(phone);
    server.game.faults.ignored.insert(protocol::CLI_DICE_GET_TABLEID);
  }

  // The table requests since the last look, each as "game/level".
  std::string tablesAsked() {
    player.wait(0.2s);
    Names asked;
    const auto requests = server.game.received<protocol::GetTable>();
    for (; tablesSeen_ < requests.size(); ++tablesSeen_) {
      EXPECT_EQ(requests[tablesSeen_].uid, account().uid);
      asked.push_back(base::fill("%d/%d", requests[tablesSeen_].gameId, requests[tablesSeen_].level));
    }
    return base::join(asked, " ");
  }

  void setBalances(std::int64_t chips, std::int64_t gold = 0) {
    account().money = chips;
    account().gold = gold;
    qv().player.requestUserInfo();
    player.wait(0.5s);
  }

  // Replaces the stored room list with one in which these games have these levels.
  void storeLevels(std::initializer_list<int> gameIds, const std::vector<Level>& levels) {
    Json rows = Json::array(), list;
    for (const Level& level : levels) {
      rows.push(Json::array({rows.size() + 1, level.leastTake, Json::array({level.above, level.upTo}), level.open}));
    }
    for (const int gameId : gameIds) list.set(std::to_string(gameId), rows);
    const Json map{{"level", 1}, {"least_take", 2}, {"base", 2}, {"quick_range", 3}, {"open", 4}};
    qv().state.putString(app::Const::KEY_ROOM_LIST_INFO, Json{{"list", list}, {"map", map}}.encode());
    app::events::refreshLobbies(app::events::LobbyUpdate::roomList);
  }

  void sendTo(std::optional<int> gameId) { qv().bus.pushEvent(app::events::EVT_ENTER_ROOM, {gameId}); }

  // Into a room by a tap on `way`, or else as quick start would to hold'em, and out again before a hand is dealt.
  void visitRoom(std::string_view way = {}) {
    server.game.faults.ignored.erase(protocol::CLI_DICE_GET_TABLEID);
    if (way.empty()) {
      qv().consts.isQuickStart = true;
      qv().socket.requestTable(400, 1);
    } else {
      player.tap(way);
    }
    player.waitFor("room.menu");
    player.waitUntil([this] { return server.tables.of(account().uid) != nullptr; });
    player.pressBack();
    player.wait(1s);
    server.game.faults.ignored.insert(protocol::CLI_DICE_GET_TABLEID);
    tablesAsked();
  }

  Names namesStarting(std::string_view prefix) {
    Names names;
    for (const auto* node : player.all([prefix](const engine::Node& any) { return any.name().starts_with(prefix); })) {
      names.push_back(node->name().substr(prefix.size()));
    }
    return names;
  }

  std::size_t callsOf(std::string_view command) { return server.web.calls(command).size(); }

 private:
  std::size_t tablesSeen_ = 0;
};
