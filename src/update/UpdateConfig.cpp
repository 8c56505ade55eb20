#include "update/UpdateConfig.h"

#include "update/GoldGames.h"

namespace update {
namespace {

struct GameRow {
  int gameId;
  const char* name;
  const char* module;  // none for the gold lobby, which is no game of its own
  std::string_view markets;
  HallTile tile;
  std::string_view newIn = "";  // the markets where its tile carries the badge "new"
  bool hasStatistics = true;
  std::string_view invitations = "";  // where a speaker invitation takes the player: "chips", "gold", both or none
};

constexpr GameRow kGames[] = {
    {600,
     "ไฮโล",
     "diceroom",
     "th id en cn",
     {.key = "dice", .startsLow = true, .showsGoldLevelsWhenShort = false},
     "",
     true,
     "gold"},
    {200,
     "น้ำเต้า ปู ปลา",
     "yxxroom",
     "th id en cn",
     {.key = "yxx", .startsLow = true, .showsGoldLevelsWhenShort = false}},
    {300, "ป๊อกเด้ง", "pokdengroom", "th id cn", {.key = "pokdeng"}, "id", true, "gold"},
    {400, "ไพ่เท็กซัส", "texasroom", "th id en cn", {.key = "texas"}, "", true, "gold"},
    {500, "ดัมมี่", "dummyroom", "th cn", {.key = "dummy", .animatedLogo = true}, "", true, "chips gold"},
    {700, "domino", "gaple", "th id en cn", {.key = "gaple", .artByEdition = true}},
    {800, "qiuqiu", "qiuqiuroom", "th id en cn", {.key = "qiuqiu"}, "", true, "gold"},
    {1000, "sangong", "sangongroom", "th", {.key = "sangong"}, "", true, "gold"},
    {900, "king", "king", "th", {.key = "king"}},
    {1300, "hundred", "hundred", "th id", {.key = "hundred", .smallTileOpensLobby = false}, "", false},
    {10000, "gold", nullptr, "th id cn", {.key = "gold", .badge = "hot", .smallTileOpensLobby = false}, "", false},
};

struct GoldTabRow {
  std::string_view market;
  int gameId;
  const char* name;
  bool open;
};

constexpr GoldTabRow kGoldTabs[] = {
    {"th", 10300, "ป๊อกเด้ง", true},  {"th", 10500, "ดัมมี่", true},      {"th", 10600, "ไฮโล", true},
    {"th", 11000, "เก้าเก", true},   {"id", 10800, "QiuQiu", true},   {"id", 10400, "Texas Poker", true},
    {"id", 10600, "Sic Bo", false}, {"id", 10600, "Pokdeng", false},
};

GameConfig configOf(const GameRow& row, const std::string& writablePath, std::string_view market) {
  HallTile tile = row.tile;
  if (row.newIn.find(market) != std::string_view::npos) tile.badge = "new";
  if (!row.module) {
    return {.gameId = row.gameId,
            .name = row.name,
            .version = 1,
            .game = writablePath,
            .tile = tile,
            .hasStatistics = row.hasStatistics};
  }
  const std::string module = row.module;
  return {.gameId = row.gameId,
          .name = row.name,
          .version = "app.module." + module + ".version",
          .game = writablePath + "src/app/module/" + module + "/",
          .tile = tile,
          .hasStatistics = row.hasStatistics};
}

}  // namespace

UpdateConfig::UpdateConfig(const std::string& writablePath, std::string_view market)
    : UpdateBasePath(writablePath + "upd/") {
  for (const auto& row : kGames) {
    if (row.markets.find(market) != std::string_view::npos) m_configs[row.gameId] = configOf(row, writablePath, market);
  }
  for (const auto& row : kGoldTabs) {
    if (row.market == market) gold_lobby_configs.push_back({row.gameId, row.name, row.open});
  }
}

const GameConfig* UpdateConfig::rowOf(int gameId) const {
  auto found = m_configs.find(gameId);
  if (found == m_configs.end() && gameId > kGoldGameOffset) found = m_configs.find(gameId - kGoldGameOffset);
  return found == m_configs.end() ? nullptr : &found->second;
}

bool takesInvitations(int gameId) {
  const bool gold = gameId > kGoldGameOffset;
  const int id = gold ? gameId - kGoldGameOffset : gameId;
  for (const auto& row : kGames) {
    if (row.gameId == id) return row.invitations.find(gold ? "gold" : "chips") != std::string_view::npos;
  }
  return false;
}

}  // namespace update
