#pragma once

#include "features/hall/LoginPopupQueue.h"

namespace hall {

class BottomManager;
class GameListManager;
class HeaderManager;

// The hall's views. They are children of the scene and live as long as it does.
struct HallContext {
  BottomManager& bottomManager;
  GameListManager& gameListManager;
  HeaderManager& headerManager;
};

// Brings the server's configuration, its switches and the news of the bus to the hall's views.
class HallController : base::Lifetime {
 public:
  HallController(const base::Owner& scene, const HallContext& ctx);

  // Asks for the configuration and the switches, until the switches have once arrived after this sign-in.
  void getConfig();
  void showBadges();
  void resumeLoginPopups() { loginPop_.resume(); }

 private:
  void listen();
  void parseConfig(const base::Json& info);
  void showRedPoints(const base::Json& redPoint);
  void setSwitch(const base::Json& info);
  void onLoginPopupsEnded();
  void requestOwnRecord();

  HallContext ctx_;
  LoginPopupQueue loginPop_;
};

}  // namespace hall
