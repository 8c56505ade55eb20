/*
 * Names the room's pictures by path, as compile-time views of string literals, which stay valid
 * for the whole run and need no owner. Two roots are in use, image/ and platform/image/, and each
 * path carries its own, so a picture moved from one to the other needs its entry changed here.
 */
#pragma once

#include <string_view>

// The pictures of the Pok Deng room that no other room shows.
namespace pokdeng::PokDengRes {

inline constexpr std::string_view PokDeng_room_bg = "image/pokdengroom/room_bg.jpg";
inline constexpr std::string_view gold_room_bg = "image/pokdengroom/gold_room_bg.jpg";
inline constexpr std::string_view PokDeng_logo = "platform/image/pokdengroom/logo.png";
inline constexpr std::string_view PokDeng_room_pokdeng8 = "platform/image/pokdengroom/pok_8.png";
inline constexpr std::string_view PokDeng_room_pokdeng9 = "platform/image/pokdengroom/pok_9.png";
// A pattern and not a path: the %s has to be filled in before it names a picture.
inline constexpr std::string_view PokDeng_mul = "image/pokdengroom/mul_%s.png";
inline constexpr std::string_view PokDeng_opertext2 = "platform/image/pokdengroom/text_get_card.png";
inline constexpr std::string_view PokDeng_opertext3 = "platform/image/pokdengroom/text_not_get_card.png";
// Lies in the commonroom folder, unlike the other entries, which are under pokdengroom.
inline constexpr std::string_view raiseWord = "platform/image/commonroom/add_text.png";
inline constexpr std::string_view PokDeng_dealer_icon = "platform/image/pokdengroom/dealer_icon.png";
inline constexpr std::string_view PokDeng_mybetBg = "image/pokdengroom/my_bet_bg.png";
inline constexpr std::string_view PokDeng_youwin = "image/pokdengroom/you_win.png";
inline constexpr std::string_view PokDeng_win_light = "image/pokdengroom/win_light.png";
inline constexpr std::string_view cardType = "platform/image/pokdengroom/card_type.png";
inline constexpr std::string_view pok_rule_img = "platform/image/pokdengroom/pok_rule_img.png";
// The card-type label's pictures: digits, the points mark and the type words.
inline constexpr std::string_view kCardTypeSheet = "platform/image/pokdengroom/pok_cardtype.sheet";
// Names a .sheet, as kCardTypeSheet does, and not a single picture.
inline constexpr std::string_view kWinFramesSheet = "image/pokdengroom/pok_win_img.sheet";

}  // namespace pokdeng::PokDengRes
