/*
 * Builds the dummy lobby from a stored level list and checks what a player would see of it. The
 * fixture registers the game under its id, storeLevels writes the list into the saved state, and
 * openLobby then makes a lobby that shows it. That order matters, because the levels have to be
 * stored before the lobby is opened. The tests cover the tile grid, the stake texts and an empty
 * list.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/SignedIn.h"
#include "games/dummy/lobby/Lobby.h"
#include "lobby/LevelLobby.h"

namespace dummy {
namespace {

using base::Json;

constexpr int kChips = 500;

class DummyLobbyTest : public app::SignedIn {
 protected:
  DummyLobbyTest() {
    // Has to come before openLobby, which dereferences the result of looking this id up.
    qv().games.add({.id = kChips,
                    .lobbyName = "DummyLobbyScene",
                    .stakeColumn = "base",
                    .commands = &protocol::SOCKET_PROTOCOL(),
                    .makeLobby = lobby::maker(lobbyOptions(kChips))});
    qv().app.gameId = kChips;
  }

  // Levels with these bases, each of them open to any balance.
  void storeLevels(const std::vector<std::int64_t>& bases) {
    Json rows = Json::array();
    // The size is read before the push, so levels count from 1: a first base of 500 gives the row
    // [1, 500, 0, [-1, -1], 3].
    for (const std::int64_t base : bases) rows.push(Json::array({rows.size() + 1, base, 0, Json::array({-1, -1}), 3}));
    // Names the columns of those rows by position, counted from 1. It has to change together with
    // the order of the values in a row.
    const Json map{{"level", 1}, {"base", 2}, {"least_take", 3}, {"quick_range", 4}, {"people", 5}};
    qv().state.putString(app::Const::KEY_ROOM_LIST_INFO,
                         Json{{"list", Json{{std::to_string(kChips), rows}}}, {"map", map}}.encode());
  }

  void openLobby() {
    engine::Scene& scene = *qv().director.runningScene();
    // A test may open several lobbies in turn, and tiles left from the last one would be counted
    // again.
    scene.removeAllChildren();
    scene.adopt(qv().games.find(kChips)->makeLobby());
    player.wait(1s);
  }

  // Gives the distinct heights of the tiles, the topmost first. Tiles of one row have to share
  // exactly the same y, as the set compares floats without tolerance.
  std::vector<float> rowsOfTiles() {
    std::set<float, std::greater<>> rows;
    for (const engine::Node* tile :
         player.all([](const engine::Node& node) { return node.name().starts_with("lobby.level."); })) {
      rows.insert(tile->worldBoxWithChildren().center().y);
    }
    return {rows.begin(), rows.end()};
  }
};

TEST_F(DummyLobbyTest, EveryLevelHasATileThreeToARow) {
  for (int count = 1; count <= 12; ++count) {
    storeLevels(std::vector<std::int64_t>(static_cast<std::size_t>(count), 100));
    openLobby();
    EXPECT_EQ(player.all([](const engine::Node& node) { return node.name().starts_with("lobby.level."); }).size(),
              static_cast<std::size_t>(count));
    // Rounds the division up: 3 levels fill one row, 4 need two, and 12 need four.
    EXPECT_EQ(rowsOfTiles().size(), static_cast<std::size_t>((count + 2) / 3)) << count << " levels";
    EXPECT_TRUE(player.sees(base::fill("lobby.level.%s", count)));
  }
}

TEST_F(DummyLobbyTest, StakesReadInFullWithTheirPointAndLetters) {
  storeLevels({500, 1'000, 1'500, 2'500'000, 1'250'000'000});
  openLobby();
  // There is no letter above "m", so 1'250'000'000 stays in millions.
  const char* shown[] = {"500", "1k", "1.5k", "2.5m", "1250m"};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(player.waitFor(base::fill("lobby.level.%s", level)).find("level.stake")->shownText(), shown[level - 1]);
  }
}

TEST_F(DummyLobbyTest, ALobbyWithoutLevelsStillOffersTheWayBack) {
  storeLevels({});
  openLobby();
  EXPECT_FALSE(player.sees("lobby.level.1"));
  EXPECT_TRUE(player.canTap("lobby.back"));
  EXPECT_TRUE(player.sees("lobby.title"));
}

}  // namespace
}  // namespace dummy
