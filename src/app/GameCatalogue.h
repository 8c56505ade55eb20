#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "update/GoldGames.h"

namespace engine {
class Node;
}
namespace protocol {
struct CommandTable;
}

namespace app {

class BaseScene;

using update::kGoldGameOffset;

constexpr bool isGoldGame(int gameId) { return gameId >= kGoldGameOffset; }
constexpr int baseGameId(int gameId) { return isGoldGame(gameId) ? gameId - kGoldGameOffset : gameId; }

// All that the rest of the app knows of one table game.
struct Game {
  struct Leaving {
    // The question that a player in a hand must confirm; without one the game never asks.
    std::string_view confirmSection, confirmKey;
    bool backKeyConfirms = true;
    // The room stays until the server's exit reply, or a few seconds without one.
    bool waitsForReply = false;
    // The back key goes to the oldest popup instead of the top one.
    bool backKeyClosesOldestPopup = false;
  };

  int id = 0;
  bool hasGoldVariant = false;
  // The names of its places; a game without a lobby has none for it.
  std::string roomName, lobbyName;
  // The room list's column whose amount stands for a level, in its own lobby and in the gold lobby.
  std::string_view stakeColumn;
  const protocol::CommandTable* commands = nullptr;
  // Its lobby decodes with its table instead of the hall's.
  bool lobbyUsesCommands = false;
  // In the background its room drops the connection instead of holding packets back.
  bool disconnectsInBackground = false;
  // A room login after a reconnection sets the player's re-entry flag.
  bool marksReentry = false;
  Leaving leaving;
  std::function<std::unique_ptr<BaseScene>()> makeRoom;
  std::function<std::unique_ptr<engine::Node>()> makeLobby;
};

// The games that are built in (qv().games). main/ fills it.
class GameCatalogue {
 public:
  void add(Game game) { games_.push_back(std::move(game)); }

  // Each is null when there is no such game. A gold variant's id finds its game.
  const Game* find(int gameId) const;
  const Game* withRoom(std::string_view place) const;
  const Game* withLobby(std::string_view place) const;
  const std::deque<Game>& all() const { return games_; }

  // The tables that a place decodes and builds its packets with.
  const protocol::CommandTable& decodingTable(std::string_view place) const;
  const protocol::CommandTable& buildingTable(std::string_view place) const;

 private:
  std::deque<Game> games_;
};

}  // namespace app
