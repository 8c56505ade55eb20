#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace update {

// The most that a reply of the hot-update host may hold, as sent, but for a patch file: a patch list, a version file or
// the address that its head request answers. Beyond it the request fails before it is read. The host's largest, a list
// of every resource that a build has, is some 450 KB; one of this size of whatever shape reads within about a second
// unoptimised. Patch files keep the transport's limit, since their digests check them.
inline constexpr std::size_t kLargestListing = 1 << 20;

// How the hall shows a game and starts it. Its pictures are numbered by its id.
struct HallTile {
  std::string_view key;       // names its tile "tile.<key>" and the button to its lobby "rooms.<key>"
  bool artByEdition = false;  // its pictures are numbered by the edition as well
  bool animatedLogo = false;  // the big tile plays the frames of its logo
  std::string_view badge;     // "hot", "new" or none
  bool smallTileOpensLobby = true;
  // A quick start takes the lowest level that suits the balance, not the highest.
  bool startsLow = false;
  // With too little gold for its gold variant, a quick start shows its levels in the gold lobby.
  bool showsGoldLevelsWhenShort = true;
};

// A game that a market offers.
struct GameConfig {
  int gameId = 0;
  std::string name;
  bool needDownload = false;
  std::variant<std::string, int> version;  // the name of its version module, or the number itself
  std::string game;                        // its folder
  HallTile tile;
  bool hasStatistics = true;  // the own profile lists the player's record of it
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
  // The gold variant that the gold lobby offers from its corner, when the server lists it, and not on a tab.
  int goldLobbyCorner = 11300;

  // The market's row for a game, or for the game of a gold variant; null when the market has none.
  const GameConfig* rowOf(int gameId) const;
};

// Whether a speaker invitation to a table of this game, or of its gold variant, takes the player there, in any
// market: the room list decides whether the table is there.
bool takesInvitations(int gameId);

}  // namespace update
