#pragma once

#include "engine/Node.h"

namespace login {

class LoginController;

// The two sign-in buttons, placed from the middle of the login panel.
class LoginPanelManager : public engine::Node {
 public:
  explicit LoginPanelManager(LoginController& controller);

  void showLoginButton() { setVisible(true); }
  void hideLoginButton() { setVisible(false); }
};

}  // namespace login
