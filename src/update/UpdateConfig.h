#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace update {

// A game that a market offers.
struct GameConfig {
  int gameId = 0;
  std::string name;
  bool needDownload = false;
  std::variant<std::string, int> version;  // the name of its version module, or the number itself
  std::string game;                        // its folder
};

struct GoldLobbyTab {
  int gameId = 0;
  std::string name;
  bool open = false;
};

// Where patches live, and which games the market has. Folder paths end with "/".
struct UpdateConfig {
  static constexpr const char* UPDATE_LIST_FILE_NAME = "ResList";
  static constexpr const char* UPDATE_LIST_FILE_NAME_TEMP = "ResListTemp";

  // The market is "th", "id", "en" or "cn".
  UpdateConfig(const std::string& writablePath, std::string_view market);

  std::string GamePath(int gameId) const { return UpdateBasePath + std::to_string(gameId) + "/"; }
  std::string GamePath_RES(int gameId) const { return GamePath(gameId) + "res/"; }
  std::string GamePath_RES_TMP(int gameId) const { return GamePath(gameId) + "restmp/"; }
  std::string Game_List_File(int gameId) const { return GamePath(gameId) + UPDATE_LIST_FILE_NAME; }

  std::string UpdateBasePath;
  std::string UpdatePath = UpdateBasePath + "hall/";
  std::string Lobby_List_file = UpdatePath + UPDATE_LIST_FILE_NAME;
  std::string UpdatePath_RES = UpdatePath + "res/";
  std::string UpdatePath_RES_TMP = UpdatePath + "restmp/";
  // A patch gathers here, and takes the place of UpdatePath once it is whole.
  std::string stagingPath = UpdateBasePath + "incoming/";

  std::map<int, GameConfig> m_configs;
  std::vector<GoldLobbyTab> gold_lobby_configs;  // empty where the market has none
};

}  // namespace update
