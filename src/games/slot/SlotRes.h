/*
 * Names the picture files of the five-reel slot as compile-time constants. An entry without %s is
 * a finished path, while one with %s is a pattern that base::fill completes at the place of use,
 * as TurningContent does for the symbols. The views point at string literals, which live as long
 * as the program, so they can be copied and kept freely.
 */
#pragma once

#include <string_view>

// The pictures of the five-reel slot. A %s takes a number or a glyph's name.
namespace slot::SlotRes {

// The only JPEG in the list. The format carries no transparency, so this picture covers whatever
// lies behind it.
inline constexpr std::string_view bg = "image/popup/slot/slot_bg.jpg";
inline constexpr std::string_view ballWheel = "image/popup/slot/slot_ball_wheel.png";
inline constexpr std::string_view machine = "image/popup/slot/slot.png";
inline constexpr std::string_view flash1 = "image/popup/slot/slot_flash_1.png";
inline constexpr std::string_view flash2 = "image/popup/slot/slot_flash_2.png";
inline constexpr std::string_view laba = "image/popup/slot/slot_laba.png";
inline constexpr std::string_view back = "image/popup/slot/slot_back.png";
inline constexpr std::string_view help = "image/popup/slot/slot_help.png";
inline constexpr std::string_view mall = "image/popup/slot/slot_mall.png";
inline constexpr std::string_view coin = "image/popup/slot/slot_coin.png";
inline constexpr std::string_view coinBg = "image/popup/slot/slot_coin_bg.png";
// TurningContent makes its clipping node from this picture and puts the reels inside, so the
// picture's shape decides how much of the strips can be seen.
inline constexpr std::string_view window = "image/popup/slot/bottom.png";
// Minus and plus of the lines; %s is "" for the lines and "_1" for the bet step.
inline constexpr std::string_view reduceNormal = "image/popup/slot/slot_reduce_normal%s.png";
inline constexpr std::string_view reducePressed = "image/popup/slot/slot_reduce_pressed%s.png";
inline constexpr std::string_view reduceDisable = "image/popup/slot/slot_reduce_disable%s.png";
// Filled with "_1" this gives slot_add_normal_1.png. The three states of a button must be filled
// with the same suffix, or it changes its look when pressed or disabled.
inline constexpr std::string_view addNormal = "image/popup/slot/slot_add_normal%s.png";
inline constexpr std::string_view addPressed = "image/popup/slot/slot_add_preeed%s.png";
inline constexpr std::string_view addDisable = "image/popup/slot/slot_add_disable%s.png";
inline constexpr std::string_view optBottom = "image/popup/slot/slot_opt_btn_bottom%s.png";

// One pattern stands for a whole set of glyph pictures, so a further character needs its own
// picture named after the same pattern.
inline constexpr std::string_view yellowDigits = "image/popup/slot/nums/yellow_%s.png";
inline constexpr std::string_view purpleDigits = "image/popup/slot/nums/purple_%s.png";
inline constexpr std::string_view spinDigits = "image/popup/slot/nums/spin_num_%s.png";
inline constexpr std::string_view numBottom = "image/popup/slot/num_bottom.png";

// The number is a symbol's id from 0 to 12: id 7 gives logo_7.png. The same id is kept as the tag
// of the picture on the strip.
inline constexpr std::string_view logo = "image/popup/slot/logo/logo_%s.png";
// One sheet for each symbol, filled with the same id as the resting picture. It is loaded when the
// symbol first plays its animation.
inline constexpr std::string_view logoAnim = "image/popup/slot/anim/logo_%s.sheet";
// The name of a frame inside a sheet, not a path. The first %s is the symbol and the second the
// frame, counted from 1, so symbol 4 begins with logo_4_1.png.
inline constexpr std::string_view logoFrame = "logo_%s_%s.png";

// One value fills all three lengths: 3 gives line_3_small.png, line_3_big.png and line_3_long.png.
inline constexpr std::string_view lineSmall = "image/popup/slot/line/line_%s_small.png";
inline constexpr std::string_view lineBig = "image/popup/slot/line/line_%s_big.png";
inline constexpr std::string_view lineLong = "image/popup/slot/line/line_%s_long.png";
inline constexpr std::string_view lineFrame = "image/popup/slot/line/top_%s.png";
inline constexpr std::string_view lineStencil = "image/popup/slot/line/slot_black_stencil.png";

inline constexpr std::string_view spinNormal = "image/popup/slot/slot_spin_normal.png";
inline constexpr std::string_view spinPressed = "image/popup/slot/slot_spin_pressed.png";
inline constexpr std::string_view spinDisabled = "image/popup/slot/slot_spin_disableed.png";
// The automatic look has a normal and a pressed picture but no disabled one, unlike the plain spin
// button above.
inline constexpr std::string_view spinAutoNormal = "image/popup/slot/slot_spin_auto_normal.png";
inline constexpr std::string_view spinAutoPressed = "image/popup/slot/slot_spin_auto_pressed.png";
inline constexpr std::string_view spinsText = "image/popup/slot/slot_spins_text.png";
inline constexpr std::string_view stopText = "image/popup/slot/slot_autocheck_btn_stop_text.png";
inline constexpr std::string_view remaining = "image/popup/slot/slot_spin_remaining.png";
inline constexpr std::string_view btnBottom = "image/popup/slot/slot_btn_bottom.png";

inline constexpr std::string_view ball = "image/popup/slot/slot_ball.png";
inline constexpr std::string_view handle = "image/popup/slot/slot_handler_shake.png";

inline constexpr std::string_view bigWinBg = "image/popup/slot/slot_bigwin_bg.png";
inline constexpr std::string_view lightBg = "image/popup/slot/slot_light_bg.png";
inline constexpr std::string_view lightBottom = "image/popup/slot/slot_light_bottom.png";
inline constexpr std::string_view lightTop = "image/popup/slot/slot_light_top.png";
inline constexpr std::string_view bigWinLogo = "image/popup/slot/slot_bigwin_logo.png";
inline constexpr std::string_view jackpotBg = "image/popup/slot/slot_jackpot_bg.png";
inline constexpr std::string_view jackpotLogo = "image/popup/slot/slot_jack_pot_logo.png";
inline constexpr std::string_view freeSpinsBg = "image/popup/slot/freespins_bg.png";
inline constexpr std::string_view freeSpinsLogo = "image/popup/slot/freespins_logo.png";
inline constexpr std::string_view pickMe = "image/popup/slot/slot_pickme.png";
inline constexpr std::string_view freeSpinsText = "image/popup/slot/slot_freespins_text.png";
inline constexpr std::string_view completeText = "image/popup/slot/freespin_complete_text.png";
inline constexpr std::string_view completeMoneyBg = "image/popup/slot/freespins_complete_money_bg.png";
inline constexpr std::string_view completeBtn = "image/popup/slot/freespins_complete_btn.png";

inline constexpr std::string_view helpBg = "image/popup/slot/slot_help_bg.png";
inline constexpr std::string_view helpPage1 = "image/popup/slot/slot_help_page1.png";
inline constexpr std::string_view helpDivider = "image/popup/slot/slot_help_page2_line.png";
// The two dots differ by state and not by page, so one pair serves any number of pages.
inline constexpr std::string_view helpDot = "image/popup/slot/slot_help_dian_normal.png";
inline constexpr std::string_view helpDotSelected = "image/popup/slot/slot_help_dian_selected.png";
inline constexpr std::string_view helpClose = "image/popup/slot/help_close.png";

}  // namespace slot::SlotRes
