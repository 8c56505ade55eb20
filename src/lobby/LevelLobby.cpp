/*
 * Shows a game's levels and keeps them up to date. On entry it uses the room list if there is one
 * and otherwise requests it; a later update event then goes through updatePlayer to
 * showRoomConfigList. That method stores the levels in roomLists_, which the grid and the
 * quick-start button both work from.
 */
#include "lobby/LevelLobby.h"

#include "app/Catalogues.h"
#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "lobby/Entrance.h"
#include "lobby/LevelGrid.h"
#include "lobby/Levels.h"
#include "room/views/SelfMiniInfoView.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace lobby {
namespace {

using namespace engine::actions;
using app::events::LobbyUpdate;

// Between the loudspeaker bar and the tiles.
constexpr float kTitleY = engine::kDesignHeight - 66;
constexpr float kQuickY = 67;
constexpr ui::Vec2 kTitleLift{0, 1};
// The quick-start button and the player's own info rise this far into their places.
constexpr float quickBtnOffset = 107;
constexpr base::Seconds kRise = 0.53s;

}  // namespace

LevelLobby::LevelLobby(const LobbyOptions& options)
    : BaseLayer(qv().games.find(options.gameId)->lobbyName),
      options_(options),
      titleBg_(add<ui::Sprite>({.at = {center().x, kTitleY}, .z = 1, .name = "lobby.title"}, Res::lobby_title_bg)),
      quickBtn_(add<ui::UIButton>(
          {.at = {center().x, kQuickY - quickBtnOffset}, .z = 1, .name = "lobby.quick", .visible = false},
          {.normal = Res::lobby_quick_play, .popModel = true, .callback = [this] { quickStart(); }})),
      myInfoView_(add<room::SelfMiniInfoView>({.at = {0, -quickBtnOffset}, .z = 1, .visible = false})) {
  titleBg_.add<ui::Sprite>({.at = titleBg_.center() + kTitleLift}, options.title);
  qv().bus.addListener(options.updateEvent, *this, [this](LobbyUpdate mtype) { updatePlayer(mtype); });
}

void LevelLobby::onEnter() {
  playEntrance(backButton());
  playEntrance(titleBg_);
  myInfoView_.playShowAnim(quickBtnOffset);
  if (const auto list = app::catalogues::roomList()) {
    showRoomConfigList(*list);
  } else {
    app::catalogues::getRoomInfo();
  }
  outRoomLogic();
  if (options_.refreshesUser) qv().player.requestUserInfo();
  if (options_.reconnects) reconnectIfDown();
}

void LevelLobby::updatePlayer(LobbyUpdate mtype) {
  // A new balance redraws only the chips; other updates rebuild the tiles, provided that a list is
  // there.
  if (mtype == LobbyUpdate::balance) return myInfoView_.updateChips();
  if (const auto list = app::catalogues::roomList()) showRoomConfigList(*list);
}

void LevelLobby::showRoomConfigList(const app::RoomList& list) {
  // Stored before the grid is made, since getQuickStartId reads roomLists_. The old grid goes even
  // when the new list is empty, which leaves no tiles.
  roomLists_ = list.levels(options_.gameId);
  grid_.remove();
  if (roomLists_.empty()) return;
  grid_ = add<LevelGrid>({}, options_, roomLists_, getQuickStartId(),
                         [gameId = options_.gameId](const app::RoomLevel& level) { goToRoom(gameId, level); });
  // The button rises with the first list that has levels, from y = 67 - 107 = -40 to 67, and later
  // lists leave it where it is.
  if (quickBtn_.isVisible()) return;
  quickBtn_.setVisible(true);
  quickBtn_.run(moveTo(kRise, {center().x, kQuickY}).eased(backOut));
}

// Falls back to the first level when none suits, so an index of 0 does not prove that a level
// exists.
std::size_t LevelLobby::getQuickStartId() const { return firstSuiting(roomLists_, qv().player.getMoney()).value_or(0); }

void LevelLobby::quickStart() {
  // The level is chosen again at each tap, from the balance at that moment.
  if (!roomLists_.empty()) goToRoom(options_.gameId, roomLists_[getQuickStartId()]);
}

}  // namespace lobby
