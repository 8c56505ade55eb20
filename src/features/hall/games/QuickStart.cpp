#include "features/hall/games/QuickStart.h"

#include "app/Catalogues.h"
#include "app/Const.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/RoomListNoMoneyPopup.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "lobby/Levels.h"
#include "update/UpdateController.h"

namespace hall {
namespace {

bool startsLow(int gameId) {
  const update::GameConfig* row = qv().update.conf().rowOf(gameId);
  return row && row->tile.startsLow;
}

// Too little gold for most games leads to their levels in the gold lobby.
bool showsLevelsWhenShort(int gameId) {
  const update::UpdateConfig& market = qv().update.conf();
  if (!app::isGoldGame(gameId) || gameId == market.goldLobbyCorner) return false;
  const update::GameConfig* row = market.rowOf(gameId);
  return !row || row->tile.showsGoldLevelsWhenShort;
}

// The highest open level that suits the balance, or else the lowest.
std::size_t getQuickStartId(std::span<const app::RoomLevel> levels, std::int64_t balance) {
  for (std::size_t index = levels.size(); index-- > 0;) {
    if (levels[index]["open"].asInt(1) == 1 && levels[index].suits(balance)) return index;
  }
  return 0;
}

}  // namespace

void quickStart(int gameId, const LobbyOpener& enterLobby) {
  const auto list = app::catalogues::roomList();
  // The gold lobby is no game, and has levels of many.
  if (!list || gameId == app::kGoldGameOffset) return enterLobby(gameId);

  qv().app.gameId = gameId;
  const auto levels = list->levels(gameId);
  const std::int64_t balance = qv().player.balanceFor(gameId);
  if (levels.empty() || balance < levels.front().leastTake()) {
    if (showsLevelsWhenShort(gameId)) return enterLobby(gameId);
    ui::show<app::RoomListNoMoneyPopup>();
    return;
  }

  const auto chosen = startsLow(gameId) ? lobby::firstSuiting(levels, balance) : getQuickStartId(levels, balance);
  if (!chosen) return;
  qv().consts.isQuickStart = true;
  lobby::requestTable(gameId, levels[*chosen]);
}

}  // namespace hall
