/*
 * Builds the player's avatar, name and chip plate on one inner node and keeps avatar and name in
 * step with the user info event. Taps on the avatar open the profile, and taps on the plate open
 * the shop. The chips are refreshed only through updateChips, which the event handler here does
 * not call.
 */
#include "room/views/SelfMiniInfoView.h"

#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/views/Avatar.h"
#include "app/views/ChipPlate.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/PressTint.h"
#include "ui/Res.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr Vec2 kAvatarAt{74, 68}, kNameAt{140, 83}, kPlateAt{222, 44};
constexpr float kAvatarDiameter = 92, kHeadBgScale = 0.83f;
constexpr engine::LabelStyle kNameStyle{.size = 30, .maxWidth = 260};
constexpr base::Seconds kSlide = 0.53s;

}  // namespace

SelfMiniInfoView::SelfMiniInfoView()
    : myHeaderNode_(add()),
      headerImage_(myHeaderNode_.add<app::Avatar>({.at = kAvatarAt, .name = "mini.avatar"}, kAvatarDiameter,
                                                  app::Avatar::Ring::none)),
      chipPlate_(myHeaderNode_.add<app::ChipPlate>({.at = kPlateAt, .name = "mini.chips"}, engine::kWhite)),
      name_(myHeaderNode_.add<Label>({.at = kNameAt, .anchor = anchors::kLeft, .name = "mini.name"}, "", kNameStyle)) {
  headerImage_.add<Sprite>({.at = headerImage_.center(), .scale = kHeadBgScale}, Res::Hall_header_playerBg);
  ui::onTapWithTint(headerImage_, [] { qv().routes.openProfile(); });
  ui::onTapWithTint(chipPlate_, [] { qv().routes.openShop(); });
  // Fills the view at once, since the event reports only later changes.
  updateUserInfo();
  qv().bus.addListener(app::events::EVT_USERINFO_UPDATE, *this, [this] { updateUserInfo(); });
}

void SelfMiniInfoView::updateChips() { chipPlate_.updateChips(); }

void SelfMiniInfoView::updateUserInfo() {
  const auto own = app::UserInfo::own();
  headerImage_.show(own.icon, own.gender);
  name_.setText(own.nickName);
}

void SelfMiniInfoView::playShowAnim(float upOffset) {
  setVisible(true);
  myHeaderNode_.stopAllActions();
  // Moves the inner node, so the view's own position stays as its owner set it. The slide starts
  // from wherever the node stands and overshoots a little before it settles.
  myHeaderNode_.run(moveTo(kSlide, {0, upOffset}).eased(backOut));
}

}  // namespace room
