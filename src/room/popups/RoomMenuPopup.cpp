/*
 * Builds the corner menu from four rows and holds back the chosen row's action until the popup is
 * being removed. The constructor takes a skin's constant Look, then lays out three text rows and a
 * music switch, each placed by addRow. Pressing a text row stores its handler in chosen_ and calls
 * hide; onRemovePopup runs that handler if the scene is still alive. The switch acts on the spot
 * instead: it changes the volume, saves the setting and leaves the menu open.
 */
#include "room/popups/RoomMenuPopup.h"

#include <array>

#include "app/Const.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/Services.h"
#include "ui/SlidingButton.h"
#include "ui/UIButton.h"

namespace room {
namespace {

// Numbered from the top down. The number sets a row's height in addRow and picks its picture from
// Look::icons, so the icons must be listed in this order.
enum Row { kBack, kRules, kFeedback, kMusic, kRowCount };

constexpr float kRowHeight = 64, kIconWidth = 44, kTextGap = 14, kTextSize = 28;
constexpr float kHighlightScale = 0.95f;
constexpr float kSwitchHalfWidth = 58, kMarkScale = 0.8f, kMarkOffset = 34;

// Saves the same number it applies, and addMusicSwitch reads it back when the menu is next built.
// 0 stands for off.
void switchMusic(int setting) {
  ui::kit().sound.setMusicVolume(setting);
  ui::kit().state.putInt(app::Const::SET_MUSIC, setting);
}

}  // namespace

struct RoomMenuPopup::Look {
  std::string_view name, frame;
  Size size;
  Vec2 topLeft;  // from the screen's
  float rowPitch, rowWidth;
  std::array<std::string_view, kRowCount> icons;
  Color textColor;
  std::string_view highlight, divider;
  float dividerStretch, dividerOpacity;
  bool markedSwitch;

  // Turns the offset of the top left corner into the popup's centre. The common look is 268 by 340
  // with an offset of 17 and -20, so x is 134 + 17 = 151 and y is top - 170 - 20 = top - 190.
  Vec2 center() const { return Vec2{size.width / 2, engine::screen().top() - size.height / 2} + topLeft; }
};

// Both looks are static, so the reference kept in look_ stays valid as long as the popup lives.
const RoomMenuPopup::Look& RoomMenuPopup::lookOf(RoomSkin skin) {
  static constexpr Look kCommon{.name = "RoomMenuPopup_2",
                                .frame = Res::Common_bubble_2,
                                .size = {268, 340},
                                .topLeft = {17, -20},
                                .rowPitch = 80,
                                .rowWidth = 226,
                                .icons = {Res::Common_room_menu_back_2, Res::Common_room_menu_rule_2,
                                          Res::Common_room_menu_feedback_2, Res::Common_room_menu_sound_2},
                                .textColor = {190, 210, 255},
                                .divider = Res::Common_line_2,
                                .dividerStretch = 1,
                                .dividerOpacity = 255,
                                .markedSwitch = true};
  static constexpr Look kDummy{.name = "RoomMenuPopup",
                               .frame = Res::dummy_pop_bg,
                               .size = {338, 378},
                               .topLeft = {0, 5},
                               .rowPitch = 85,
                               .rowWidth = 246,
                               .icons = {Res::menu_back, Res::menu_cardtype, Res::menu_feedback, Res::menu_sound},
                               .textColor = {255, 232, 170},
                               .highlight = Res::menu_select,
                               .divider = Res::menu_divider,
                               .dividerStretch = 1.18f,
                               .dividerOpacity = 38,
                               .markedSwitch = false};
  return skin == RoomSkin::dummy ? kDummy : kCommon;
}

// The base class is built before look_, so its arguments have to call lookOf themselves.
RoomMenuPopup::RoomMenuPopup(const base::Owner& scene, const MenuOptions& options, const Handlers& clickEvent)
    : CornerPopup(lookOf(options.skin).name, lookOf(options.skin).size, lookOf(options.skin).frame,
                  lookOf(options.skin).center()),
      look_(lookOf(options.skin)),
      scene_(scene) {
  const bool cardTypes = options.rulesRow == RulesRow::cardTypes;
  addTextRow(kBack, "menu.back", poker::text("COMMON", "BACK"), clickEvent.back);
  addTextRow(kRules, "menu.rules",
             cardTypes ? poker::text("QIUQIU", "CARDTYPE_TEXT") : poker::text("DICE", "RULE_TITLE"), clickEvent.rules);
  addTextRow(kFeedback, "menu.feedback", poker::text("FEEDBACK", "TITLE"), clickEvent.feedback);
  addMusicSwitch(options.music);
}

// Gives the point where the row's text begins.
Vec2 RoomMenuPopup::addRow(int row) {
  // Spreads the rows evenly about the popup's centre. A pitch of 80 gives y = 120, 40, -40, -120;
  // a width of 226 puts the left edge at -113, the icon's centre at -91 and the text at -55.
  const float y = ((kRowCount - 1) / 2.f - row) * look_.rowPitch, left = -look_.rowWidth / 2;
  add<Sprite>({.at = {left + kIconWidth / 2, y}, .z = 1}, look_.icons[row]);
  if (row + 1 < kRowCount) {
    auto& divider = add<Sprite>({.at = {0, y - look_.rowPitch / 2}}, look_.divider);
    divider.setScale(look_.dividerStretch, 1);
    divider.setOpacity(look_.dividerOpacity);
  }
  return {left + kIconWidth + kTextGap, y};
}

void RoomMenuPopup::addTextRow(int row, std::string_view name, std::string text, std::function<void()> handler) {
  const Vec2 textAt = addRow(row), middle{0, textAt.y};
  auto& highlight = add<Sprite>({.at = middle, .scale = kHighlightScale, .visible = false}, look_.highlight);
  // The choice must be stored before hide, because onRemovePopup tells a choice from a plain close
  // by whether chosen_ is set.
  const auto choose = [this, &highlight, handler = std::move(handler)] {
    highlight.setVisible(false);
    chosen_ = handler;
    hide();
  };
  auto& button = add<ui::UIButton>({.at = middle, .name = name},
                                   {.size = Size{look_.rowWidth, kRowHeight},
                                    .callback = choose,
                                    .precallback = [&highlight] { highlight.setVisible(true); },
                                    .releaseCallback = [&highlight] { highlight.setVisible(false); }});
  const engine::LabelStyle style{
      .size = kTextSize, .color = look_.textColor, .maxWidth = look_.rowWidth - kIconWidth - kTextGap};
  // The button's children are placed from its own corner, so its centre is added to an x that
  // addRow measured from the popup's centre.
  button.add<Label>({.at = button.center() + Vec2{textAt.x, 0}, .anchor = anchors::kLeft}, std::move(text), style);
}

void RoomMenuPopup::addMusicSwitch(std::string_view music) {
  ui::SlidingButton::Options pictures;
  if (look_.markedSwitch) {
    pictures.onImg = pictures.offImg = Res::Common_room_menu_sound_check_2;
    pictures.btnImgOn = pictures.btnImgOff = Res::Common_room_menu_sound_btn_2;
  }
  auto& toggle =
      add<ui::SlidingButton>({.at = addRow(kMusic) + Vec2{kSwitchHalfWidth, 0}, .name = "menu.music"}, pictures);
  if (look_.markedSwitch) {
    for (const auto& [half, mark, side] : {std::tuple{"switch.on", Res::Common_room_menu_check_on, -1},
                                           std::tuple{"switch.off", Res::Common_room_menu_check_off, 1}}) {
      Node& node = *toggle.find(half);
      // Sets each mark kMarkOffset in from the outer edge of its half. In a half 116 wide, the
      // "on" mark lands at x = 58 - (34 - 58) = 82 and the "off" mark at 58 + (34 - 58) = 34.
      node.add<Sprite>({.at = node.center() + Vec2{side * (kMarkOffset - node.width() / 2), 0}, .scale = kMarkScale},
                       mark);
    }
  }
  // Set before the callbacks are attached, so opening the menu does not restart the music.
  toggle.setChecked(ui::kit().state.getInt(app::Const::SET_MUSIC, ui::SoundManager::kSwitchedOn) > 0);
  // Starts the room's music afresh rather than resuming what was paused; with an empty name
  // nothing plays. The name is captured as a view, so its characters must outlive the popup.
  toggle.setCheckOnCallback([music] {
    switchMusic(ui::SoundManager::kSwitchedOn);
    ui::kit().sound.stopMusic();
    if (!music.empty()) ui::kit().sound.playMusic(music);
  });
  toggle.setCheckOffCallback([] {
    switchMusic(0);
    ui::kit().sound.pauseMusic();
  });
}

void RoomMenuPopup::onRemovePopup(std::function<void()> removeFunc) {
  if (!chosen_) return CornerPopup::onRemovePopup(std::move(removeFunc));
  // A choice skips the base class's way of closing. The handler runs before removeFunc because it
  // is held in a member of this popup.
  if (scene_.alive()) chosen_();
  removeFunc();
}

}  // namespace room
