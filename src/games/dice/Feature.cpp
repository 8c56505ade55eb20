/*
 * Registers Hi-Lo and fish-prawn-crab in the app's game catalogue. install() fetches one streak
 * store and passes it to add() for each game, which stores factories that build the room and the
 * lobby later, on demand.
 */
#include "games/dice/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/dice/DiceRoomScene.h"
#include "lobby/LevelLobby.h"
#include "protocol/Tables.h"

namespace dice {
namespace {

constexpr std::string_view kHiLoTitle = "platform/image/lobby/lobby_hilo_title.png";
constexpr std::string_view kFishPrawnCrabTitle = "platform/image/lobby/lobby_fish_title.png";

// makeRoom keeps `variant` and `streaks` by reference and may run long after this call, so both
// must live as long as the catalogue entry; a temporary Variant would leave it dangling. The names
// are copied into strings of their own.
void add(const Variant& variant, rules::WinStreaks& streaks, bool hasGold, std::string_view title,
         lobby::Columns columns, poker::Event<app::events::LobbyUpdate> update) {
  qv().games.add({.id = variant.gameId,
                  .hasGoldVariant = hasGold,
                  .roomName = std::string(variant.roomName),
                  .lobbyName = std::string(variant.lobbyName),
                  .stakeColumn = "chips",
                  .commands = &protocol::SOCKET_PROTOCOL(),
                  .makeRoom = [&variant, &streaks] { return std::make_unique<DiceRoomScene>(variant, streaks); },
                  .makeLobby = lobby::maker({.gameId = variant.gameId,
                                             .title = title,
                                             .art = lobby::TileArt::dice,
                                             .columns = columns,
                                             .updateEvent = update})});
}

}  // namespace

void install() {
  // The win streaks carry over from one room to the next for the whole run of the app.
  rules::WinStreaks& streaks = qv().keep<rules::WinStreaks>();
  add(hiLo(), streaks, true, kHiLoTitle, lobby::Columns::three, app::events::DICE_LOBBY_UPDATE);
  add(fishPrawnCrab(), streaks, false, kFishPrawnCrabTitle, lobby::Columns::four, app::events::YXX_LOBBY_UPDATE);
}

}  // namespace dice
