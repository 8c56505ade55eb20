#pragma once

#include <string>

#include "app/BaseScene.h"
#include "app/Events.h"
#include "features/login/LoginController.h"

namespace login {

class HallUpdateView;
class LoginPanelManager;

// The first scene. It asks the market's web host where everything is, and then leads through the notice or the update
// window and the hot update to the sign-in.
class LoginScene : public app::BaseScene {
 public:
  LoginScene();

 private:
  void onEnterTransitionFinish() override;
  void createNodes();

  void requestLTips();
  void onRequestLTipsCallBack(const base::Json& reply);
  void showUpdateWindow(const base::Json& info);
  void hotUpdate();
  void serverSet(app::events::ServerSet kind);

  LoginController loginController_;
  LoginPanelManager* loginPanel_ = nullptr;
  HallUpdateView* updateView_ = nullptr;
  engine::Node* feedbackBtn_ = nullptr;
  // The pending bootstrap request and its guard: whichever comes first ends the other.
  base::Lifetime firstRequest_{base::Owner(*this)};
};

}  // namespace login
