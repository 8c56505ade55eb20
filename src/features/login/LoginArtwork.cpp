/*
 * Composes the still and moving scenery of the login screen, from the background up to the logos.
 * Nodes are added from back to front, and initLogo comes last to choose logos by edition id and
 * market. The edition id must therefore be set before this node is built.
 */
#include "features/login/LoginArtwork.h"

#include "app/Const.h"
#include "app/Firework.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "core/NodeHelpers.h"
#include "engine/Sprite.h"
#include "ui/Res.h"
#include "ui/Spine.h"

namespace login {
namespace {

using namespace engine;

struct FireworkPlace {
  int number;
  Vec2 offset;  // from the middle of the screen
  base::Seconds wait;
};

constexpr FireworkPlace kFireworks[] = {
    {1, {-500, 130}, 0s},
    {2, {-90, 230}, 0.8s},
    {3, {540, 230}, 0.4s},
    {4, {-30, 40}, 0s},
};

// By the edition id's hundreds.
constexpr std::pair<int, std::string_view> kGameLogos[] = {
    {3, Res::Login_pokdeng}, {5, Res::Login_dummy}, {6, Res::Login_dice}, {7, Res::Login_gaple}, {9, Res::Login_king},
};
constexpr std::string_view kEditionLogo = "image/login/logo.png";
constexpr Vec2 kGameLogoOffset{kPanelOffset.x, 250}, kEditionLogoInset{100, 80};
constexpr float kHostessOffset = -320;

// The edition's name counts only together with its market: hilo and dummy need LANG_TH, zivurid
// needs LANG_ID.
bool hasEditionLogo(const app::Settings& settings) {
  if (settings.LANG == app::LANG_TH) return settings.edition == "hilo" || settings.edition == "dummy";
  return settings.LANG == app::LANG_ID && settings.edition == "zivurid";
}

}  // namespace

LoginArtwork::LoginArtwork() : Node(services().screen) {
  poker::checkScaleBg(add<Sprite>({.at = center()}, Res::Login_bg));
  for (const auto& [number, offset, wait] : kFireworks) add<app::Firework>({.at = center() + offset}, number, wait);
  add<ui::Spine>({.at = {center().x + kHostessOffset, 0}, .name = "login.hostess"}).play("spine/Assistor", "ldie");
  Sprite& frame = add<Sprite>({.at = {0, height()}, .anchor = {0, 1}}, Res::hall_frame);
  // Stretches the frame to the full width of the screen and keeps its height; the anchor {0, 1}
  // holds it to the top left corner.
  frame.setSize({width(), frame.height()});
  add<Sprite>({.at = center() + kPanelOffset}, Res::Login_panel_bg);
  initLogo();
}

void LoginArtwork::initLogo() {
  for (const auto& [family, logo] : kGameLogos) {
    // Integer division drops the last two digits, so editions 700, 710 and 720 all give 7 and
    // share a logo. A family that is not in the table gets none.
    if (family == qv().consts.GID / 100)
      add<Sprite>({.at = center() + kGameLogoOffset, .name = "login.gameLogo"}, logo);
  }
  if (hasEditionLogo(qv().settings)) {
    add<Sprite>({.at = {kEditionLogoInset.x, height() - kEditionLogoInset.y}, .name = "login.editionLogo"},
                kEditionLogo);
  }
}

}  // namespace login
