#pragma once

#include <string_view>

// The pictures and effects that the Gaple and King rooms share; Hundred and Hi-Lo draw their amounts in their digits
// too.
namespace room::TurnsRes {

inline constexpr std::string_view Gaple_count_down = "image/gaple/count_down.png";
inline constexpr std::string_view Gaple_room_dealer = "image/gaple/room_dealer.png";
inline constexpr std::string_view Gaple_trans = "image/gaple/trans.png";
inline constexpr std::string_view Gaple_trustship = "platform/image/gaple/trustship.png";
inline constexpr std::string_view Gaple_seat_move_anim = "image/gaple/seat_move_anim.png";
inline constexpr std::string_view Gaple_seat_move_anim1 = "image/gaple/seat_move_anim1.png";
inline constexpr std::string_view Gaple_room_circle2 = "image/gaple/room_circle2.png";
inline constexpr std::string_view Gaple_winner_bg = "image/gaple/winner_bg.png";
inline constexpr std::string_view Gaple_winner = "platform/image/gaple/winner.png";
inline constexpr std::string_view Gpale_star = "image/gaple/star.particles";
inline constexpr std::string_view Gaple_winner_partical = "image/gaple/winner.particles";
inline constexpr std::string_view Gaple_result_light = "image/gaple/result_light.particles";

// Glyph sets
inline constexpr std::string_view winNumberPath = "image/gaple/win_%s.png";
inline constexpr std::string_view loseNumberPath = "image/gaple/lose_%s.png";

}  // namespace room::TurnsRes
