/*
 * Names the picture and particle files of the Gaple table as compile-time constants. The using
 * directive also makes the shared turn-room names reachable through DiceRes, so a caller can write
 * DiceRes::Gaple_count_down although that name is not declared here. Entries with %s are patterns
 * and must be filled before they are loaded.
 */
#pragma once

#include "room/turns/TurnsRes.h"

// The pictures and effects of the Gaple room. A %s takes a number or a glyph's name.
namespace gaple::DiceRes {

using namespace room::TurnsRes;

inline constexpr std::string_view Gaple_room_bg = "image/gaple/room_background.jpg";
inline constexpr std::string_view Gaple_table_title = "platform/image/gaple/table_title.png";
inline constexpr std::string_view Gaple_rule_content = "platform/image/gaple/rule_content.png";
inline constexpr std::string_view Gaple_room_pot_bg = "image/gaple/room_pot_bg.png";
inline constexpr std::string_view Gaple_room_coin = "image/gaple/room_coin.png";
inline constexpr std::string_view Gaple_room_card_small = "image/gaple/room_card_small.png";
inline constexpr std::string_view Gaple_shuffle = "image/gaple/shuffle.png";
inline constexpr std::string_view Gaple_card_tip = "image/gaple/card_tip.png";
// Rates 2, 3 and 4 have a constant each instead of one pattern, so a further rate needs a new name
// here.
inline constexpr std::string_view Gaple_show_rate2 = "image/gaple/show_rate2.png";
inline constexpr std::string_view Gaple_show_rate3 = "image/gaple/show_rate3.png";
inline constexpr std::string_view Gaple_show_rate4 = "image/gaple/show_rate4.png";

inline constexpr std::string_view Gaple_room_lewat = "platform/image/gaple/room_lewat.png";
inline constexpr std::string_view Gaple_room_pass_bg = "image/gaple/room_pass_bg.png";
inline constexpr std::string_view Gaple_room_pass = "platform/image/gaple/room_pass.png";
inline constexpr std::string_view Gaple_rest_bg = "image/gaple/rest_bg.png";
// A pattern: 3 gives image/gaple/gaple_point_3.png.
inline constexpr std::string_view Gaple_point = "image/gaple/gaple_point_%s.png";
inline constexpr std::string_view Gaple_point_dian = "platform/image/gaple/gaple_point_dian.png";
inline constexpr std::string_view Gaple_coin_light = "image/gaple/coin_light_user.png";
// A particle file, played through room::playParticles and not shown as a sprite.
inline constexpr std::string_view Gaple_coin_particle = "image/gaple/gaple_dian.particles";

inline constexpr std::string_view Gaple_victory_header = "image/gaple/victory/header.png";
inline constexpr std::string_view Gaple_victory_body_bg = "image/gaple/victory/body_bg.png";
inline constexpr std::string_view Gaple_victory_circle = "image/gaple/victory/circle.png";
// The number follows the word directly, without an underscore: 2 gives star2.png.
inline constexpr std::string_view Gaple_victory_star = "image/gaple/victory/star%s.png";
inline constexpr std::string_view Gaple_victory_num = "image/gaple/victory/num_%s.png";
// Lies under platform/, unlike the num_%s pictures, so the two patterns cannot share a folder
// prefix.
inline constexpr std::string_view Gaple_victory_mul = "platform/image/gaple/victory/mul_%s.png";
inline constexpr std::string_view Gaple_victory_lig_particle = "image/gaple/victory/light.particles";
inline constexpr std::string_view Gaple_victory_lig_particle2 = "image/gaple/victory/light2.particles";

}  // namespace gaple::DiceRes
