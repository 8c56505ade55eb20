#include "room/views/SelfMiniInfoView.h"

#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "room/views/PressTint.h"
#include "ui/Res.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr Vec2 kAvatarAt{74, 68}, kNameAt{140, 83}, kPlateAt{222, 44};
constexpr float kAvatarDiameter = 92, kHeadBgScale = 0.83f;
constexpr float kCoinX = 22, kChipTextX = 54, kChipTextMargin = 10;
constexpr Vec2 kPlusFromCoin{13, -12};
constexpr engine::LabelStyle kNameStyle{.size = 30, .maxWidth = 260};
constexpr base::Seconds kSlide = 0.53s;

}  // namespace

SelfMiniInfoView::SelfMiniInfoView()
    : myHeaderNode_(add()),
      headerImage_(myHeaderNode_.add<app::Avatar>({.at = kAvatarAt, .name = "mini.avatar"}, kAvatarDiameter,
                                                  app::Avatar::Ring::none)),
      gameCoinText_(addChipPlate()) {
  headerImage_.add<Sprite>({.at = headerImage_.center(), .scale = kHeadBgScale}, Res::Hall_header_playerBg);
  onTapWithTint(headerImage_, [] { qv().routes.openProfile(); });
  myHeaderNode_.add<Label>({.at = kNameAt, .anchor = anchors::kLeft, .name = "mini.name"},
                           app::UserInfo::own().nickName, kNameStyle);
  updateChips();
  updateUserInfo();
  qv().bus.addListener(app::events::EVT_USERINFO_UPDATE, *this, [this] { updateUserInfo(); });
}

Label& SelfMiniInfoView::addChipPlate() {
  auto& plate = myHeaderNode_.add<Sprite>({.at = kPlateAt}, Res::Hall_top_text_bg);
  const Vec2 coinAt{kCoinX, plate.height() / 2};
  plate.add<Sprite>({.at = coinAt}, Res::Hall_top_coin_new);
  plate.add<Sprite>({.at = coinAt + kPlusFromCoin}, Res::Hall_top_coin_add);
  onTapWithTint(plate, [] { qv().routes.openShop(); });
  return plate.add<Label>({.at = {kChipTextX, coinAt.y}, .anchor = anchors::kLeft, .name = "mini.chips"}, "",
                          engine::LabelStyle{.size = 28, .maxWidth = plate.width() - kChipTextX - kChipTextMargin});
}

void SelfMiniInfoView::updateChips() { gameCoinText_.setText(app::MoneyUtil::splitMoney(qv().player.getMoney())); }

void SelfMiniInfoView::updateUserInfo() { headerImage_.show(qv().player.getIcon(), qv().player.getGender()); }

void SelfMiniInfoView::playShowAnim(float upOffset) {
  setVisible(true);
  myHeaderNode_.stopAllActions();
  myHeaderNode_.run(moveTo(kSlide, {0, upOffset}).eased(backOut));
}

}  // namespace room
