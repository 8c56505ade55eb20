/*
 * Enters two games in the catalogue through one builder, so that they differ only by their
 * Variant: its ids, names, commands, title and kind of pieces.
 */
#include "games/qiuqiu/Feature.h"

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "games/qiuqiu/QiuQiuRoomScene.h"
#include "lobby/LevelLobby.h"

namespace qiuqiu {
namespace {

// makeRoom keeps a reference to the variant and runs later, when a room is opened, so the variant
// must live as long as the catalogue's entry.
void add(const Variant& variant) {
  qv().games.add({.id = variant.gameId,
                  .hasGoldVariant = true,
                  .roomName = std::string(variant.roomName),
                  .lobbyName = std::string(variant.lobbyName),
                  .stakeColumn = "baseChip",
                  .commands = &variant.commands(),
                  .lobbyUsesCommands = true,
                  .leaving = {.confirmSection = "QIUQIU", .confirmKey = "EXITTIPS", .waitsForReply = true},
                  .makeRoom = [&variant] { return std::make_unique<QiuQiuRoomScene>(variant); },
                  .makeLobby = lobby::maker(
                      {.gameId = variant.gameId,
                       .title = variant.lobbyTitle,
                       // QiuQiu's levels lie on domino tiles, Sangong's on cards.
                       .art = variant.pieces == Pieces::tiles ? lobby::TileArt::dominoes : lobby::TileArt::poker})});
}

}  // namespace

void install() {
  add(qiuQiu());
  add(sangong());
}

}  // namespace qiuqiu
