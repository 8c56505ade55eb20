#include "features/login/UpdateWindow.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/Services.h"
#include "app/Util.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/ScrollText.h"

namespace login {
namespace {

using namespace ui;
using app::Const;

constexpr Vec2 kContentAt{0, 16};
constexpr Size kContentArea{540, 188};
constexpr engine::LabelStyle kContentStyle{.size = 24, .color = palette::kBody};

// The box and its label are one touch area.
constexpr Vec2 kRemindAt{-210, -142};
constexpr Size kRemindArea{160, 56};
constexpr float kBoxX = 19, kRemindLabelX = 42;
constexpr engine::LabelStyle kRemindStyle{.size = 15, .color = palette::kBody, .maxWidth = 116};

}  // namespace

UpdateWindow::UpdateWindow(const Options& options)
    : Dialog(kSmallFrame.withFlowers(), Res::update_title, {.name = "UpdateWindow", .at = engine::screen().center()},
             options.force ? CloseButton::None : CloseButton::Shown),
      options_(options) {
  add<ScrollText>({.at = kContentAt, .name = "update.text"}, kContentArea, options.content, kContentStyle);
  addBottomButton(Slot::Middle, "update.upgrade", Res::Common_btn_yellow_big_btn, poker::text("UPDATE", "BTNTXT"),
                  [this] { openStore(); });
  addRemindBox();
}

void UpdateWindow::addRemindBox() {
  auto& area =
      add<UIButton>({.at = kRemindAt, .name = "update.hide"}, {.size = kRemindArea, .pressLook = PressLook::Still});
  const float y = area.center().y;
  area.add<Sprite>({.at = {kBoxX, y}}, Res::smallpop_check_bg);
  area.add<Label>({.at = {kRemindLabelX, y}, .anchor = {0, 0.5f}}, poker::text("UPDATE", "NO_TIPS"), kRemindStyle);
  auto& tick =
      area.add<Sprite>({.at = {kBoxX, y}, .name = "update.tick", .visible = qv().state.getInt(Const::updateCheck) != 0},
                       Res::smallpop_check);
  area.setParam([&tick] {
    tick.setVisible(!tick.isVisible());
    qv().state.putInt(Const::updateCheck, tick.isVisible() ? 1 : 0);
  });
}

void UpdateWindow::openStore() {
  if (!options_.url.empty()) app::Util::openLink(options_.url);
  if (!options_.force) hide();
}

void UpdateWindow::onClearPopup() {
  stopAllActions();
  if (options_.force) return qv().director.end();
  qv().bus.pushEvent(app::events::EVT_HOT_UPDATE);
}

}  // namespace login
