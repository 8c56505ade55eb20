/*
 * Names each picture and particle effect of the drawer as a compile-time string over a literal, so
 * a name costs no allocation and stays valid for the whole run. Most are complete paths that go
 * straight to a sprite. Those with a %s are patterns that must be filled first, as the reel strips
 * do through base::fill and the big win's digits through slotDigits.
 */
#pragma once

#include <string_view>

// The pictures and effects of the small slot drawer. A %s takes a number or a glyph's name.
namespace smallslot::SmallSlotRes {

inline constexpr std::string_view bg = "image/popup/smallslot/slot_bg.png";
// This and helpTitle are the two entries under platform/; the others start at image/, so the
// prefix can't be added in one common place.
inline constexpr std::string_view title = "platform/image/popup/smallslot/slot_title.png";
inline constexpr std::string_view help = "image/popup/smallslot/slot_help.png";
inline constexpr std::string_view sideUp = "image/popup/smallslot/slot_side_btn_icon_up.png";
inline constexpr std::string_view sideDown = "image/popup/smallslot/slot_side_btn_icon_down.png";
// Filled with a symbol from 0 to 9: 7 gives slot_element_7.png.
inline constexpr std::string_view element = "image/popup/smallslot/logo/slot_element_%s.png";
inline constexpr std::string_view window = "image/popup/smallslot/bottom.png";
// No underscore stands before the %s, so 2 gives slot_bet_chip2.png.
inline constexpr std::string_view chip = "image/popup/smallslot/slot_bet_chip%s.png";
inline constexpr std::string_view chipSelected = "image/popup/smallslot/slot_bet_chip_selected.png";
inline constexpr std::string_view chipUnselected = "image/popup/smallslot/slot_bet_chip_unselected.png";
inline constexpr std::string_view CHIP_GRAY = "image/popup/smallslot/chip_gray.png";
inline constexpr std::string_view checkboxBg = "image/popup/smallslot/slot_checkbox_bg.png";
inline constexpr std::string_view checkboxFrame = "image/popup/smallslot/slot_checkbox_frame.png";
inline constexpr std::string_view checkboxIcon = "image/popup/smallslot/slot_checkbox_icon.png";
inline constexpr std::string_view ball = "image/popup/smallslot/slot_handler_ball.png";
inline constexpr std::string_view handle = "image/popup/smallslot/slot_handler_shake.png";
inline constexpr std::string_view handleMirror = "image/popup/smallslot/slot_handler_mirror.png";
inline constexpr std::string_view smallWin = "image/popup/smallslot/small_win.png";
inline constexpr std::string_view purpleDigits = "image/popup/smallslot/nums/purple_%s.png";
// This set lies in popup/slot, not popup/smallslot. Besides digits it needs the glyph names d for
// a comma and x for a point, which yellowGlyphs maps.
inline constexpr std::string_view yellowDigits = "image/popup/slot/nums/yellow_%s.png";
inline constexpr std::string_view goldBurst = "image/popup/smallslot/baojinbi_lajitong.particles";
inline constexpr std::string_view winBg = "image/popup/smallslot/win_bg.png";
inline constexpr std::string_view winLight1 = "image/popup/smallslot/win_light_1.png";
inline constexpr std::string_view winLight2 = "image/popup/smallslot/win_light_2.png";
inline constexpr std::string_view winText = "image/popup/smallslot/win_text.png";
inline constexpr std::string_view winTitle = "image/popup/smallslot/win_title.png";
inline constexpr std::string_view winSparks = "image/popup/smallslot/you_win_particle.particles";
// Lies in another room's folder, so a change to that folder reaches this drawer too.
inline constexpr std::string_view winBurst = "image/pokdengroom/particles.particles";
inline constexpr std::string_view ribbon = "image/popup/smallslot/potPrizeRibbon.png";
inline constexpr std::string_view helpTitle = "platform/image/popup/smallslot/help_title_text.png";
inline constexpr std::string_view helpContent = "image/popup/smallslot/help_content.png";

}  // namespace smallslot::SmallSlotRes
