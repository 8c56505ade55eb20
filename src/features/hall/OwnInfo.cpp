/*
 * Builds three buttons and a name label once, then fills them from the player's current data. The
 * constructor keeps plain pointers to the four parts that change, and refresh() rereads the own
 * user info and writes it through them. A caller that knows the data has changed calls refresh()
 * again; no node is rebuilt.
 */
#include "features/hall/OwnInfo.h"

#include <algorithm>

#include "app/Routes.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/bridge/NativeBridge.h"
#include "app/views/Avatar.h"
#include "app/views/ChipPlate.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace hall {
namespace {

using ui::Sprite;
using ui::UIButton;
using ui::Vec2;

constexpr Vec2 kAvatarAt{74, 58}, kNameAt{140, 63}, kVipAt{304, 63}, kChipBoxAt{220, 25};
constexpr float kAvatarSize = 92, kFrameScale = 0.83f;
constexpr ui::Size kVipArea{100, 40}, kChipBoxArea{170, 42};
constexpr int kTextSize = 28, kNameRoom = 120;

}  // namespace

OwnInfo::OwnInfo() {
  auto& profile =
      add<UIButton>({.at = kAvatarAt, .name = "hall.avatar"},
                    {.size = ui::Size{kAvatarSize, kAvatarSize}, .callback = [] { qv().routes.openProfile(); }});
  avatar_ = &profile.add<app::Avatar>({.at = profile.center()}, kAvatarSize, app::Avatar::Ring::none);
  profile.add<Sprite>({.at = profile.center(), .scale = kFrameScale}, Res::Hall_header_playerBg);

  name_ = &add<ui::Label>({.at = kNameAt, .anchor = ui::anchors::kLeft, .name = "hall.name"}, "",
                          engine::LabelStyle{.size = kTextSize, .bold = true, .maxWidth = kNameRoom});

  auto& vip =
      add<UIButton>({.at = kVipAt, .name = "hall.vip"}, {.size = kVipArea, .callback = [] { qv().routes.openVip(); }});
  vipLogo_ = &vip.add<Sprite>({.at = vip.center()});

  auto& box = add<UIButton>({.at = kChipBoxAt, .name = "hall.chipBox"},
                            {.size = kChipBoxArea, .callback = [] { qv().routes.openShop(); }});
  chips_ = &box.add<app::ChipPlate>({.at = box.center(), .name = "hall.chips"}, ui::palette::kGold);
  // Comes last because refresh() writes through all four pointers set above. Until it runs, the
  // label is blank and the VIP sprite has no picture.
  refresh();
}

void OwnInfo::refresh() {
  const auto own = app::UserInfo::own();
  avatar_->show(own.icon, own.gender);
  name_->setText(qv().native.getFixedWidthText("", kTextSize, own.nickName, kNameRoom));
  // The level becomes part of the picture's name, so it is held between 0 and kHighestVip: a level
  // of -1 shows logo 0, and one above the top shows the top logo.
  vipLogo_->setPicture(base::fill(Res::vip_logo, std::clamp(own.vip, 0, app::Avatar::kHighestVip)));
  chips_->updateChips();
}

}  // namespace hall
