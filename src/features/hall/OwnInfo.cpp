#include "features/hall/OwnInfo.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/bridge/NativeBridge.h"
#include "app/views/Avatar.h"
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
constexpr ui::Size kVipArea{100, 40};
// From the chip box's bottom left corner.
constexpr Vec2 kCoinAt{21, 21}, kPlusAt{36, 11}, kChipsAt{54, 21};
constexpr int kTextSize = 28, kNameRoom = 120;
constexpr float kChipsRoom = 106;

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
                            {.normal = Res::Hall_top_text_bg, .callback = [] { qv().routes.openShop(); }});
  box.add<Sprite>({.at = kCoinAt}, Res::Hall_top_coin_new);
  box.add<Sprite>({.at = kPlusAt}, Res::Hall_top_coin_add);
  chips_ = &box.add<ui::Label>(
      {.at = kChipsAt, .anchor = ui::anchors::kLeft, .name = "hall.chips"}, "",
      engine::LabelStyle{.size = kTextSize, .color = ui::palette::kGold, .bold = true, .maxWidth = kChipsRoom});
  refresh();
}

void OwnInfo::refresh() {
  const auto own = app::UserInfo::own();
  avatar_->show(own.icon, own.gender);
  name_->setText(qv().native.getFixedWidthText("", kTextSize, own.nickName, kNameRoom));
  vipLogo_->setPicture(base::fill(Res::vip_logo, std::clamp(own.vip, 0, app::Avatar::kHighestVip)));
  chips_->setText(app::MoneyUtil::splitMoney(own.money));
}

}  // namespace hall
