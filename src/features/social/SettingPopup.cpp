/*
 * Builds the whole settings dialog in its constructor, from fixed heights counted from the centre.
 * The music and sound switches start from the stored volumes, and each later change goes both to
 * the sound manager and to the stored state, so it holds for the next opening. Switching the
 * account only sets a flag and hides the dialog; the sign-out itself waits for onClearPopup.
 */
#include "features/social/SettingPopup.h"

#include "app/Const.h"
#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/Util.h"
#include "app/bridge/NativeBridge.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/Audio.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/SlidingButton.h"
#include "ui/UIButton.h"

namespace social {
namespace {

using app::Const;
using engine::LabelStyle;
using ui::Label;
using ui::Vec2;

constexpr ui::Size kRowSize{900, 66}, kAccountButton{220, 58}, kFanRow{900, 66};
constexpr float kLeft = -430, kRight = 430, kSectionLeft = -450;
constexpr float kAccountSection = 200, kAccountRow = 136, kFunctionSection = 72, kMusicRow = 18, kSoundRow = -54;
constexpr float kOthersSection = -118, kVersionRow = -172, kFanPageRow = -244;
// kSwitchX is the centre of a switch; the sliding button is placed there near the right end of a
// row, which ends at 450.
constexpr float kAvatarSize = 70, kNameAfterAvatar = 46, kNameAfterSign = 22, kSwitchX = 370;
constexpr int kNameWidth = 16, kNameFontSize = 28;

constexpr LabelStyle kSectionStyle{.size = 24, .color = ui::palette::kGold, .bold = true};
constexpr LabelStyle kRowStyle{.size = 26, .maxWidth = 520};
constexpr LabelStyle kNameStyle{.size = 28, .bold = true, .maxWidth = 420};

std::string text(std::string_view key) { return poker::text("SETTING", key); }

// With nothing stored yet, music and sound count as switched on.
int stored(std::string_view key) { return qv().state.getInt(key, ui::SoundManager::kSwitchedOn); }

}  // namespace

SettingPopup::SettingPopup()
    : Dialog(ui::kLargeFrame, Res::set_pop_title,
             {.name = "SettingPopup", .at = engine::screen().center() - Vec2{0, 4}}) {
  addSection(kAccountSection, "USER_TITLE");
  addAccount(kAccountRow);

  addSection(kFunctionSection, "FUNCTION");
  auto& music = addSwitch(kMusicRow, "settings.music", "MUSIC_TITLE");
  const int musicVolume = stored(Const::SET_MUSIC);
  // The state is set before the callbacks are attached, so opening the dialog can't run the
  // handlers, which would write the state and restart the music.
  music.setChecked(musicVolume > 0);
  // Passed on here as well, so that what is heard agrees with the switch from the moment the
  // dialog opens.
  qv().sound.setMusicVolume(musicVolume);
  music.setCheckOnCallback([this] { onMusicSwitchBtnClicked(true); });
  music.setCheckOffCallback([this] { onMusicSwitchBtnClicked(false); });

  auto& sound = addSwitch(kSoundRow, "settings.sound", "VOLUME_TITLE");
  const int soundVolume = stored(Const::SET_VOLUME);
  sound.setChecked(soundVolume > 0);
  qv().sound.setSoundVolume(soundVolume);
  sound.setCheckOnCallback([this] { onVolumeSwitchBtnClicked(true); });
  sound.setCheckOffCallback([this] { onVolumeSwitchBtnClicked(false); });

  addSection(kOthersSection, "OTHERS");
  addOthers(kVersionRow);
}

void SettingPopup::addSection(float y, std::string_view key) {
  add<Label>({.at = {kSectionLeft, y}, .anchor = ui::anchors::kLeft}, text(key), kSectionStyle);
}

// Adds only the plate and returns the dialog itself, not a node for the row. The contents are
// placed on the dialog with the same y, so moving a row means moving both.
ui::Node& SettingPopup::addRow(float y) {
  add<ui::NineSlice>({.at = {0, y}}, Res::hall_popup_item_bg, kRowSize);
  return *this;
}

void SettingPopup::addAccount(float y) {
  addRow(y);
  const app::UserInfo own = app::UserInfo::own();
  add<app::Avatar>({.at = {kLeft + kAvatarSize / 2, y}, .name = "settings.avatar"}, kAvatarSize,
                   app::Avatar::Ring::none)
      .show(own.icon, own.gender);
  // Laid out from the left edge: the avatar fills -430 to -360, the gender sign is centred at -337
  // and the name starts at -315.
  const float signX = kLeft + kAvatarSize + kNameAfterAvatar / 2;
  add<ui::Sprite>({.at = {signX, y}, .name = "settings.gender"},
                  own.gender == app::UserRecord::SEX_BOY ? Res::common_male_icon : Res::common_female_icon);
  add<Label>({.at = {signX + kNameAfterSign, y}, .anchor = ui::anchors::kLeft, .name = "settings.name"},
             app::NameUtil::getNewSplitName(own.nickName, kNameWidth, kNameFontSize), kNameStyle);
  add<ui::UIButton>({.at = {kRight - kAccountButton.width / 2, y}, .name = "settings.switchAccount"},
                    {.normal = Res::Common_btn_blue_2,
                     .size = kAccountButton,
                     .text = text("CLERR_ACCOUNT_TITLE"),
                     .textSize = 24,
                     .callback = [this] {
                       // Has to be set before hide, because onClearPopup decides by this flag
                       // whether to sign out. Closing the dialog in any other way leaves it false.
                       m_clearAccountFlag = true;
                       hide();
                     }});
}

// Returns the switch without state or callbacks; the caller sets the state first and attaches the
// callbacks after.
ui::SlidingButton& SettingPopup::addSwitch(float y, std::string_view name, std::string_view titleKey) {
  addRow(y);
  add<Label>({.at = {kLeft, y}, .anchor = ui::anchors::kLeft}, text(titleKey), kRowStyle);
  return add<ui::SlidingButton>({.at = {kSwitchX, y}, .name = name});
}

void SettingPopup::addOthers(float y) {
  addRow(y);
  add<Label>({.at = {kLeft, y}, .anchor = ui::anchors::kLeft}, text("VERSION_TITLE"), kRowStyle);
  add<Label>({.at = {kRight, y}, .anchor = ui::anchors::kRight, .name = "settings.version"}, "v" + qv().consts.version,
             kRowStyle);

  // y places only the version row; the fan page row has a fixed height of its own, 72 below it.
  addRow(kFanPageRow);
  // On iOS the link, its text and the arrow are all left out.
  if (qv().native.isIos()) return;
  // Shared by the row-wide button and the arrow, so a press on either opens the same page. The
  // address is read at the press, not when the dialog is built.
  const auto open = [] { app::Util::openLink(qv().consts.fbIndex); };
  add<ui::UIButton>({.at = {0, kFanPageRow}, .name = "settings.fanPage"},
                    {.size = kFanRow, .pressLook = ui::PressLook::Still, .callback = open});
  add<Label>({.at = {kLeft, kFanPageRow}, .anchor = ui::anchors::kLeft}, text("FANS_SITE"), kRowStyle);
  add<ui::UIButton>({.at = {kSwitchX + 30, kFanPageRow}, .name = "settings.fanArrow"},
                    {.normal = Res::set_arrow, .callback = open});
}

void SettingPopup::onMusicSwitchBtnClicked(bool on) {
  const int volume = on ? ui::SoundManager::kSwitchedOn : 0;
  qv().sound.setMusicVolume(volume);
  // This is the value that stored reads at the next opening, 0 for off.
  qv().state.putInt(Const::SET_MUSIC, volume);
  // Switching on stops the music first and so starts the lobby track anew; switching off only
  // pauses it.
  if (qv().sound.getMusicVolume() > 0) {
    qv().sound.stopMusic();
    qv().sound.playMusic(Audio::LOBBY_MUSIC);
  } else {
    qv().sound.pauseMusic();
  }
}

// Effects are short sounds with no track to restart, so setting and storing the volume is enough.
void SettingPopup::onVolumeSwitchBtnClicked(bool on) {
  const int volume = on ? ui::SoundManager::kSwitchedOn : 0;
  qv().sound.setSoundVolume(volume);
  qv().state.putInt(Const::SET_VOLUME, volume);
}

void SettingPopup::onClearPopup() {
  if (!m_clearAccountFlag) return;
  // Signing out drops the game connection for good before the login scene comes.
  qv().player.clearAccount();
}

}  // namespace social
