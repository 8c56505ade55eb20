/*
 * Names the pictures, particle effects and glyph patterns of the hold'em room as compile-time
 * strings over literals, shared by all code that includes them. Plain paths are used as they
 * stand, while a name with a %s must be filled with a glyph first. The strings are not checked
 * when compiled, so a wrong path shows up only when the picture is loaded.
 */
#pragma once

#include <string_view>

// The pictures of the hold'em room.
namespace texas::DiceRes {

inline constexpr std::string_view Dice_room_bg = "image/texasroom/room_bg.jpg";
inline constexpr std::string_view gold_room_bg = "image/texasroom/gold_room_bg.jpg";
// Paths under platform/ and under image/ are mixed through the list, so the prefix is part of each
// name.
inline constexpr std::string_view desk_gold_icon = "platform/image/texasroom/desk_gold_icon.png";
inline constexpr std::string_view Texas_cardType_bg = "platform/image/texasroom/card_types.png";
inline constexpr std::string_view Texas_room_logo = "platform/image/texasroom/logo.png";
inline constexpr std::string_view Texas_room_fold = "image/texasroom/fold.png";
inline constexpr std::string_view Texas_room_call = "image/texasroom/call.png";
inline constexpr std::string_view Texas_room_raise = "image/texasroom/raise.png";
inline constexpr std::string_view Texas_raise_disable = "image/texasroom/raise_disable.png";
inline constexpr std::string_view Texas_room_raise_wait_n = "image/texasroom/wait_n.png";
inline constexpr std::string_view Texas_room_raise_wait_d = "image/texasroom/wait_d.png";
// This and the gray one after it are a pair of separate files; a change to the look of one needs
// the same change in the other.
inline constexpr std::string_view Texas_room_raise_bet = "image/texasroom/raise_bet.png";
inline constexpr std::string_view Texas_room_raise_bet_gray = "image/texasroom/raise_bet_gray.png";
inline constexpr std::string_view Texas_fold_text = "platform/image/texasroom/fold_text.png";
inline constexpr std::string_view Texas_call_any = "platform/image/texasroom/call_any.png";
inline constexpr std::string_view Texas_room_banker = "image/texasroom/banker.png";
inline constexpr std::string_view Texas_room_money_bg = "image/texasroom/money_bg.png";
inline constexpr std::string_view Texas_win_poker_bg = "image/texasroom/win_poker_bg.png";
// Each picture here whose file name ends in _text lies under platform/, and so must a new word.
inline constexpr std::string_view kCheckWord = "platform/image/texasroom/check_text.png";
inline constexpr std::string_view kCallWord = "platform/image/texasroom/call_text.png";
inline constexpr std::string_view kAllInWord = "platform/image/texasroom/allin_text.png";
inline constexpr std::string_view kRaiseWord = "platform/image/texasroom/raise_text.png";
// The wait words are files of their own, not the call and all-in words above drawn again.
inline constexpr std::string_view kWaitCallWord = "platform/image/texasroom/wait_call_text.png";
inline constexpr std::string_view kWaitAllInWord = "platform/image/texasroom/wait_allin_text.png";
inline constexpr std::string_view Texas_fold_check = "platform/image/texasroom/fold_check.png";
inline constexpr std::string_view kSliderTrack = "image/texasroom/slider_track.png";
inline constexpr std::string_view kSliderFill = "image/texasroom/slider_fill.png";
inline constexpr std::string_view kSliderThumb = "image/texasroom/slider_thumb.png";
// The one slider piece under platform/; track, fill and thumb are under image/.
inline constexpr std::string_view kSliderAllIn = "platform/image/texasroom/slider_allin.png";
// The three all-in effects come from commonroom, not texasroom, so a change to those files isn't
// confined to this room.
inline constexpr std::string_view kAllInLight = "image/commonroom/allin_light2.png";
// This and the next are .particles files, which a sprite can't show.
inline constexpr std::string_view kAllInStars = "image/commonroom/allin_star_particle.particles";
inline constexpr std::string_view kAllInSparks = "image/commonroom/allin_slider_particle.particles";

// Glyph sets.
inline constexpr std::string_view raiseNumPath = "#pokdeng_add%s.png";
// Starts with # and has no folder, unlike the file paths above. A fill of 5 gives #room_g_5.png.
inline constexpr std::string_view roomGreenPath = "#room_g_%s.png";
inline constexpr std::string_view roomYellowPath = "#room_y_%s.png";

}  // namespace texas::DiceRes
