#pragma once

#include "engine/Node.h"

namespace login {

// The middle of the login panel, from the middle of the screen.
inline constexpr engine::Vec2 kPanelOffset{266, -55};

// All that the login scene shows behind its buttons: background, fireworks, hostess, panel and the edition's logos.
class LoginArtwork : public engine::Node {
 public:
  LoginArtwork();

 private:
  void initLogo();
};

}  // namespace login
