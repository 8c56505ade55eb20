/*
 * Lays the ordered games out as one big tile and up to three small ones, and puts the rest behind
 * a button that opens a popup. Tiles, popup and guide share the same two actions: one counts the
 * play and quick-starts the game, the other counts it and opens the lobby through the callback.
 * Requests from other screens arrive as an event and take the quick-start path too. The order is
 * read once, at construction, so plays counted later don't move the tiles of this instance.
 */
#include "features/hall/games/GameListManager.h"

#include <algorithm>

#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "engine/Sprite.h"
#include "features/hall/GiftbagPopup.h"
#include "features/hall/games/Guide.h"
#include "features/hall/games/ItemPopup.h"
#include "features/hall/games/TileOrder.h"
#include "lobby/Entrance.h"
#include "update/UpdateController.h"

namespace hall {
namespace {

using ui::Vec2;

// x from the screen's centre. The last is the more-games button's.
constexpr Vec2 kPlaces[] = {{123, 464}, {498, 464}, {-25, 234}, {225, 234}, {475, 234}};
// Five places less the button's leave four for tiles. The first two places form the upper row.
constexpr std::size_t kHallTiles = std::size(kPlaces) - 1, kUpperTiles = 2;
// A still life across the lower places that stay empty, by their number.
constexpr std::string_view kStillLife = "image/hall/still_life_%s.png";

// What the tiles take up to the right of their centre line, with a margin to the screen's edge.
constexpr float kReach = 660;

// Shifts the whole set left when the right half of the screen is narrower than kReach. On a screen
// from x 0 to 1280 the centre is 640 but 1280 - 660 is 620, so 620 is used; at 1600 wide the
// centre, 800, is the smaller and stays.
Vec2 onScreen(Vec2 place) {
  const ui::Rect screen = engine::screen();
  return place + Vec2{std::min(screen.center().x, screen.right() - kReach), 0};
}

// Ids up to kGoldGameOffset must be in the market's table. Higher ones count only as the gold
// lobby's corner game or as the game of one of its tabs.
bool isOffered(int gameId) {
  const update::UpdateConfig& market = qv().update.conf();
  if (gameId <= app::kGoldGameOffset) return market.m_configs.contains(gameId);
  return gameId == market.goldLobbyCorner ||
         std::ranges::count(market.gold_lobby_configs, gameId, &update::GoldLobbyTab::gameId) > 0;
}

}  // namespace

GameListManager::GameListManager(LobbyOpener enterLobby)
    : enterLobby_(std::move(enterLobby)),
      m_hallConfigs_(orderedGames()),
      actions_{[this](int gameId) { onHallItemRoomClicked(gameId); },
               [this](int gameId) { onHallConfigClicked(gameId); }},
      tiles_(add()) {
  showHallConfig();
  qv().bus.addListener(app::events::EVT_ENTER_ROOM, *this,
                       [this](const app::events::EnterRoom& event) { eventToEnterRoom(event.roomId); });
}

void GameListManager::showHallConfig() {
  const std::size_t shown = std::min(m_hallConfigs_.size(), kHallTiles);
  for (std::size_t place = 0; place < shown; ++place) {
    tiles_.add<GameTile>({.at = onScreen(kPlaces[place])}, m_hallConfigs_[place],
                         place == 0 ? GameTile::Form::big : GameTile::Form::small, actions_);
  }
  if (m_hallConfigs_.size() > kHallTiles) {
    tiles_.add<ui::UIButton>({.at = onScreen(kPlaces[kHallTiles]), .name = "tile.more"},
                             {.normal = base::fill(Res::Hall_center_item, 0), .popModel = true, .callback = [this] {
                                showOtherGameItems();
                              }});
    return;
  }
  // The upper row is never covered, even with one game or none: the picture then spans places 2 to
  // 4, centred at x (-25 + 475) / 2 = 225, and has the number 3. With four games only the last
  // place is free, and the number is 1.
  const std::size_t firstEmpty = std::max(shown, kUpperTiles);
  tiles_.add<ui::Sprite>({.at = onScreen((kPlaces[firstEmpty] + kPlaces[kHallTiles]) * 0.5f)},
                         base::fill(kStillLife, std::size(kPlaces) - firstEmpty));
}

void GameListManager::showOtherGameItems() {
  // Reached only through the button, so there are more than four games and the offset is within
  // the list. With six games the popup gets the last two.
  ui::show<ItemPopup>(std::span(m_hallConfigs_).subspan(kHallTiles), actions_);
}

void GameListManager::onHallItemRoomClicked(int gameId) {
  countPlay(gameId);
  releaseWelcomeGift();
  quickStart(gameId, enterLobby_);
}

void GameListManager::onHallConfigClicked(int gameId) {
  countPlay(gameId);
  enterLobby_(gameId);
}

void GameListManager::eventToEnterRoom(std::optional<int> roomId) {
  // A request that comes during a scene change is dropped, not kept for later. One without an id
  // means the big tile's game, and an id that is not on offer is ignored.
  if (qv().director.isChangingScene()) return;
  if (!roomId && !m_hallConfigs_.empty()) roomId = m_hallConfigs_.front();
  if (roomId && isOffered(*roomId)) onHallItemRoomClicked(*roomId);
}

void GameListManager::showGuideAnimation() {
  if (m_hallConfigs_.empty() || guide_) return;
  guide_ = add<Guide>({}, m_hallConfigs_.front(), onScreen(kPlaces[0]), actions_);
}

void GameListManager::playItemInAnim() {
  for (const auto& tile : tiles_.children()) lobby::playEntrance(*tile);
  // The guide is a child of this node and not of tiles_, so the loop above does not reach it.
  if (guide_) lobby::playEntrance(*guide_, {.scale = 1});
}

}  // namespace hall
