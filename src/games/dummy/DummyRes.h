/*
 * Holds the picture and particle paths of the Dummy room as compile-time constants, with the names
 * of room::TurnsRes reachable through the same namespace. Plain paths are used as they stand,
 * while those with %s are patterns to be filled before loading. A name declared here hides the
 * same name from TurnsRes when it is written as DummyRes::name.
 */
#pragma once

#include <string_view>

#include "room/turns/TurnsRes.h"

// The pictures of the Dummy room. A %s takes a number or a glyph's name.
namespace dummy::DummyRes {

using namespace room::TurnsRes;

inline constexpr std::string_view room_bg = "image/dummyroom/room_bg.jpg";
// The scene's options give this as the background for gold tables and room_bg as the ordinary one.
inline constexpr std::string_view vip_room_bg = "image/dummyroom/vip_room_bg.jpg";
// DummyRoomScene hands this to the ready count-down.
inline constexpr std::string_view shuffle = "image/dummyroom/shuffle.png";
// The rule popup shows this picture, with a width set in DummyRoomScene.cpp.
inline constexpr std::string_view rule_dummy = "platform/image/dummyroom/rule_dummy.png";

inline constexpr std::string_view remain_cards = "image/dummyroom/remain_cards.png";
inline constexpr std::string_view card_red_circle = "image/dummyroom/card_red_circle.png";
// PlayFlow fills in the view's number, counted from 0, so view 2 loads turn_2.png. The files
// follow the places on the screen, not the server's seats.
inline constexpr std::string_view dummy_turn = "image/dummyroom/turn_%s.png";

inline constexpr std::string_view remain_card = "image/dummyroom/remain_card_%s.png";
inline constexpr std::string_view remain_circle = "image/dummyroom/remain_circle_%s.png";
inline constexpr std::string_view score_bg = "image/dummyroom/score_bg.png";
inline constexpr std::string_view check_ok = "image/dummyroom/check_ok.png";
inline constexpr std::string_view not_ready = "image/dummyroom/not_ready.png";
inline constexpr std::string_view king_hat = "image/dummyroom/king_hat.png";
inline constexpr std::string_view king_hat_particle = "image/dummyroom/king_hat_particle.particles";

// On cards
inline constexpr std::string_view plus_50 = "image/dummyroom/plus_50.png";
// marksOf() names this frame and plus_50 by file name alone, so renaming either file means
// changing CardMarks.cpp too.
inline constexpr std::string_view flag_2_q = "image/dummyroom/flag_2_q.png";
inline constexpr std::string_view save_card_flag = "image/dummyroom/flag_%s.png";
inline constexpr std::string_view flash_star = "image/dummyroom/flash_star.png";
inline constexpr std::string_view build_card = "platform/image/dummyroom/label_build.png";
inline constexpr std::string_view suit_card = "platform/image/dummyroom/label_meld.png";
inline constexpr std::string_view save_card = "platform/image/dummyroom/label_layOff.png";

// Buttons and tips
inline constexpr std::string_view oper_btn = "image/dummyroom/btn_green.png";
inline constexpr std::string_view cancelBtn = "image/dummyroom/btn_yellow.png";
inline constexpr std::string_view btn_disable = "image/dummyroom/btn_disable.png";
inline constexpr std::string_view ready_btn = "image/dummyroom/ready_btn.png";
inline constexpr std::string_view ready_text = "platform/image/dummyroom/ready_text.png";
inline constexpr std::string_view knock_text = "platform/image/dummyroom/knock_text.png";
inline constexpr std::string_view once_knock_text = "platform/image/dummyroom/onceKnock_text.png";
inline constexpr std::string_view sort_btn = "image/dummyroom/sort_btn.png";
inline constexpr std::string_view sel_tips = "image/dummyroom/sel_tips.png";
inline constexpr std::string_view sel_tips2 = "image/dummyroom/sel_tips2.png";
inline constexpr std::string_view count_down_bg = "image/dummyroom/count_down_bg.png";
inline constexpr std::string_view count_down_load = "image/dummyroom/count_down_load.png";
// Auto play
inline constexpr std::string_view room_mask = "image/dummyroom/room_mask.png";
// The button that ends auto play, laid over room_mask by the controller's cover look.
inline constexpr std::string_view robot = "platform/image/dummyroom/robot.png";

// Flowers and the knock banner
inline constexpr std::string_view flower_bonus = "platform/image/dummyroom/flower/p_%s.png";
// Bonus and penalty frames are numbered apart, each from its own code range: code 65 belongs to
// p_1.png and code 81 to d_1.png.
inline constexpr std::string_view flower_penalty = "platform/image/dummyroom/flower/d_%s.png";
inline constexpr std::string_view flower_value = "image/dummyroom/flower/%s.png";
inline constexpr std::string_view knock_bg = "image/dummyroom/knock_bg.png";
inline constexpr std::string_view knock_light1 = "image/dummyroom/knock_light1.png";
inline constexpr std::string_view knock_light2 = "image/dummyroom/knock_light2.png";
inline constexpr std::string_view knock_star_plist = "image/dummyroom/knock_star.particles";

// Glyph sets: a score gained, a score lost
inline constexpr std::string_view numPath = "image/dummyroom/score/dummy_score_%s.png";
// Gains and losses have separate glyph files, so a glyph needed in both sets must exist under both
// patterns.
inline constexpr std::string_view numPath2 = "image/dummyroom/score/dummy_minus_%s.png";

}  // namespace dummy::DummyRes
