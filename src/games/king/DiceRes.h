/*
 * Gives the King room's code one set of names for its picture and sheet paths. Each name is a
 * compile-time view of a string literal, so it lives as long as the program and can be kept
 * without copying. The shared names of room::TurnsRes are pulled in as well, so code that writes
 * DiceRes:: reaches both sets. A name declared here hides one spelled the same there.
 */
#pragma once

#include "room/turns/TurnsRes.h"

// The pictures of the King room. A %s takes a number or a glyph's name.
namespace king::DiceRes {

using namespace room::TurnsRes;

// Some paths start with image/ and others with platform/image/. The prefix is part of the path, so
// a picture moved from one tree to the other needs its constant changed too.
inline constexpr std::string_view King_room_bg = "image/king/room_background.jpg";
// Despite its Gaple prefix this path lies in the king folder, as does Gaple_other_money_bg below,
// so changing either picture does not touch a file of another folder.
inline constexpr std::string_view Gaple_table_title = "image/king/table_title.png";
inline constexpr std::string_view King_rule_content = "platform/image/king/rule_content.png";
inline constexpr std::string_view King_waiting_to_start = "platform/image/king/waiting_to_start.png";
inline constexpr std::string_view King_waiting_to_start_dian = "image/king/waiting_to_start_dian.png";
inline constexpr std::string_view Gaple_other_money_bg = "image/king/other_money_bg.png";

inline constexpr std::string_view King_pokers = "image/king/pokers.png";
inline constexpr std::string_view King_pokers_num_bg = "image/king/pokers_num_bg.png";
inline constexpr std::string_view King_other_poker_back = "image/king/other_poker_back.png";
inline constexpr std::string_view King_shuffle = "image/king/shuffle.png";
// Thinner than Gaple's, since the stake lies just above it.
inline constexpr std::string_view King_count_down = "image/king/count_down.png";

inline constexpr std::string_view King_btn_yellow = "image/king/btn_yellow.png";
inline constexpr std::string_view King_btn_blue = "image/king/btn_blue.png";
inline constexpr std::string_view King_btn_green = "image/king/btn_green.png";
inline constexpr std::string_view King_text_pk = "platform/image/king/text_pk.png";
inline constexpr std::string_view King_text_get = "platform/image/king/text_get.png";
inline constexpr std::string_view King_text_call = "platform/image/king/text_call.png";
inline constexpr std::string_view King_text_fold = "platform/image/king/text_fold.png";
inline constexpr std::string_view King_point_num = "image/king/point_num.png";
inline constexpr std::string_view King_point_num_text = "platform/image/king/point_num_text.png";

inline constexpr std::string_view King_tip_pk = "image/king/tip_pk.png";
inline constexpr std::string_view King_pk_font = "platform/image/king/pk_font.png";
inline constexpr std::string_view King_pk_win = "image/king/pk_win.png";
inline constexpr std::string_view King_pk_win_font = "platform/image/king/pk_win_font.png";
inline constexpr std::string_view King_pk_lose = "platform/image/king/pk_lose.png";
inline constexpr std::string_view King_card_type_knock = "image/king/card_type_knock.png";
inline constexpr std::string_view King_card_type_knock_light = "platform/image/king/card_type_knock_light.png";
inline constexpr std::string_view King_card_type_win_call = "image/king/card_type_win_call.png";
inline constexpr std::string_view King_card_type_win_call_light = "platform/image/king/card_type_win_call_light.png";
inline constexpr std::string_view King_card_type_lose_call = "platform/image/king/card_type_lose_call.png";
inline constexpr std::string_view King_tip_call = "image/king/tip_call.png";
inline constexpr std::string_view King_call_line = "image/king/call_line.png";
inline constexpr std::string_view King_call_light = "image/king/call_light.png";
inline constexpr std::string_view King_call_font = "platform/image/king/call_font.png";
inline constexpr std::string_view King_special_card = "image/king/special_card.png";
// A pattern, not a path: the %s must be filled before use. With 3 it becomes
// platform/image/king/special_card_type_3.png.
inline constexpr std::string_view King_special_card_type = "platform/image/king/special_card_type_%s.png";
inline constexpr std::string_view King_special_card_light_bg = "image/king/special_card_light_bg.png";
inline constexpr std::string_view King_special_card_light = "image/king/special_card_light.png";
inline constexpr std::string_view King_special_card_top_light = "image/king/special_card_top_light.png";
inline constexpr std::string_view King_star = "image/king/king_star.png";
// Ends in .sheet, as do the two pk animations, the knock and the win call below, while the star
// above is a plain .png. The two kinds of file cannot be swapped under a name without changing the
// code that loads it.
inline constexpr std::string_view King_flash = "image/king/king_flash.sheet";
inline constexpr std::string_view King_pk_anim = "platform/image/king/pk_anim.sheet";
inline constexpr std::string_view King_pk_win_anim = "platform/image/king/pk_win_anim.sheet";
inline constexpr std::string_view King_knock = "platform/image/king/king_knock.sheet";
inline constexpr std::string_view King_win_call = "platform/image/king/king_win_call.sheet";
// Also a pattern, here without an underscore before the %s: 2 gives image/king/firework2.png.
inline constexpr std::string_view King_firework = "image/king/firework%s.png";

// Glyph sets
inline constexpr std::string_view poker_num = "image/king/pokernum/poker_num_%s.png";

}  // namespace king::DiceRes
