#include "features/login/ServerSetPopup.h"

#include "app/Const.h"
#include "app/Services.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/EditBox.h"
#include "ui/UIButton.h"

namespace login {
namespace {

using namespace ui;
using app::Const;
using app::events::ServerSet;

constexpr Size kSize{400, 500};
constexpr Vec2 kMargin{10, 25};  // from the screen's top left corner
constexpr float kTitleY = 205, kTestRowY = 125, kReleaseRowY = 55, kPromptY = -30, kFieldY = -85, kButtonsY = -180;
constexpr Size kRow{340, 60}, kField{310, 52}, kButton{160, 66};
constexpr float kMarkX = 20, kRowLabelX = 56, kButtonX = 90;
constexpr Vec2 kLeftMiddle{0, 0.5f};

Vec2 restingPlace() {
  return {kMargin.x + kSize.width / 2, engine::services().screen.height - kMargin.y - kSize.height / 2};
}

}  // namespace

ServerSetPopup::ServerSetPopup()
    : Panel(
          {.name = "ServerSetPopup", .size = kSize, .background = Res::Common_popup_bg_small_2, .at = restingPlace()}) {
  add<Label>({.at = {0, kTitleY}}, "Setting", engine::LabelStyle{.size = 32, .color = palette::kGold, .bold = true});
  addServerRow(kTestRowY, "servers.test", "Test Server", ServerSet::test);
  addServerRow(kReleaseRowY, "servers.release", "Release Server", ServerSet::release);
  addDeviceIdForm();
}

void ServerSetPopup::addServerRow(float y, std::string_view name, std::string text, ServerSet kind) {
  auto& row = add<UIButton>({.at = {0, y}, .name = name}, {.size = kRow, .pressLook = PressLook::Still});
  row.add<Label>({.at = {kRowLabelX, row.center().y}, .anchor = kLeftMiddle}, std::move(text),
                 engine::LabelStyle{.size = 26});
  Sprite* own = marks_.emplace_back(&row.add<Sprite>({.at = {kMarkX, row.center().y}}, Res::Common_checkbox_normal));
  row.setParam([this, own, kind] {
    for (Sprite* mark : marks_)
      mark->setPicture(mark == own ? Res::Common_checkbox_selected : Res::Common_checkbox_normal);
    qv().bus.pushEvent(app::events::EVT_SERVER_SET, kind);
  });
}

void ServerSetPopup::addDeviceIdForm() {
  add<Label>({.at = {-kRow.width / 2, kPromptY}, .anchor = kLeftMiddle},
             "set imei:", engine::LabelStyle{.color = palette::kBody});
  add<NineSlice>({.at = {0, kFieldY}}, Res::Common_pop_content).setSize({kRow.width, kField.height});
  deviceId_ = &add<EditBox>({.at = {-kField.width / 2, kFieldY}, .name = "servers.imei"},
                            {.size = kField, .placeHolder = "input imei"});
  deviceId_->setText(qv().state.getString(Const::KEY_TEST_IMEI));
  if (deviceId_->getText().empty()) qv().consts.imei.reset();

  add<UIButton>({.at = {-kButtonX, kButtonsY}, .name = "servers.save"},
                {.normal = Res::common_mid_green_btn, .size = kButton, .text = "保存", .callback = [this] { save(); }});
  add<UIButton>(
      {.at = {kButtonX, kButtonsY}, .name = "servers.clear"},
      {.normal = Res::common_btn_blue_mid, .size = kButton, .text = "清除IMEI", .callback = [this] { clear(); }});
}

void ServerSetPopup::save() {
  qv().consts.imei = deviceId_->getText();
  qv().state.putString(Const::KEY_TEST_IMEI, deviceId_->getText());
  hide();
}

void ServerSetPopup::clear() {
  qv().consts.imei.reset();
  qv().state.putString(Const::KEY_TEST_IMEI, "");
  deviceId_->setText("");
}

}  // namespace login
