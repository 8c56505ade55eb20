#include "features/login/LoginPanelManager.h"

#include "engine/Sprite.h"
#include "features/login/LoginController.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace login {
namespace {

using namespace ui;

constexpr Vec2 kSocialButton{0, -18}, kGuestButton{0, -122};
constexpr Vec2 kBadgeInset{54, 4};

}  // namespace

LoginPanelManager::LoginPanelManager(LoginController& controller) {
  add<UIButton>(
      {.at = kGuestButton, .name = "login.guest"},
      {.normal = Res::Login_guestLogin, .popModel = true, .callback = [&controller] { controller.loginAsGuest(); }});
  auto& social = add<UIButton>({.at = kSocialButton, .name = "login.social"},
                               {.normal = Res::Login_fbLogin, .popModel = true, .callback = [&controller] {
                                  controller.loginThroughSocialNetwork();
                                }});
  social.add<Sprite>({.at = Vec2{social.width(), social.height()} - kBadgeInset}, Res::Login_fb_add);
}

}  // namespace login
