#pragma once

#include "app/BaseScene.h"
#include "features/hall/HallController.h"

namespace hall {

// The scene that follows the login and that every room returns to. A game's lobby is a layer inside it, shown in place
// of the hall's own views.
class HallScene : public app::BaseScene {
 public:
  HallScene();

  // A game without a lobby leaves the hall as it is.
  void enterLobby(int gameId);
  void outLobby();

 private:
  void onEnterTransitionFinish() override;
  void onCleanup() override;
  void addDecorations();
  void reopenLobby();
  void greetOnce();
  void showHall(bool shown);
  void enterSceneAnim();

  engine::Node& bg1_;  // the lobbies' background
  engine::Node& bg2_;  // the hall's
  engine::Node& groups_;
  engine::Node& leftNode_;
  HallContext ctx_;
  HallController hallController_;
  engine::Ref<engine::Node> lobbyLayer_;
};

}  // namespace hall
