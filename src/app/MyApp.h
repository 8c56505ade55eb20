#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sheet.h"

namespace app {

inline constexpr std::string_view kLoginScene = "LoginScene", kHallScene = "HallScene";
inline constexpr std::string_view kGoldLobbyScene = "GoldLobbyScene", kErrorScene = "ErrorScene";

// The application object (qv().app): where the player is, the change of scene, and the app's comings and goings.
class MyApp {
 public:
  MyApp();

  // Loads the shared sheets and enters the login scene.
  void run();
  // Reads texts, styles and pictures again after a patch. The services and their state stay as they are.
  void reloadResources();

  // Removes all popups, builds the scene and makes it the next.
  void enterScene(const std::function<std::unique_ptr<engine::Scene>()>& build);
  template <class Scene>
  void enterScene() {
    enterScene([] { return std::make_unique<Scene>(); });
  }
  // Enters that game's room, if it is built in.
  void enterRoom(int gameId, int tid);

  bool isInRoom() const { return name.ends_with("RoomScene"); }
  bool isInLobby() const { return name.ends_with("LobbyScene"); }

  // The running scene, or the lobby shown in the hall. It picks the command tables.
  std::string name;
  // The game and the table being entered or played.
  int gameId = 0, tid = 0;

 private:
  void onEnterBackground();
  void onEnterForeground();
  void onError(const std::string& message);
  void loadSharedSheets();

  std::vector<engine::Sheet> sharedSheets_;
  bool disconnectedInBackground_ = false;
};

}  // namespace app
