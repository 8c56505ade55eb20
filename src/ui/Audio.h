/*
 * Gives each sound a compile-time name for its path, so a misspelt name fails to compile, while a
 * wrong path shows only when the file is loaded. The constants are inline and view string
 * literals, so the header can be included anywhere and the views stay valid for the whole run.
 * hddjSounds picks a path by number instead of by name, and preload repeats a few of the constants
 * from above, which therefore have to be declared before it.
 */
#pragma once

#include <array>
#include <string_view>

// The paths of every sound and piece of music.
namespace Audio {

namespace Effects {
// These three sit in a nested namespace and need the Effects:: qualifier even inside Audio, as
// preload shows.
inline constexpr std::string_view CLICK_BUTTON = "sounds/effects/clickButton.ogg";
inline constexpr std::string_view GEAR_TICK = "sounds/effects/gearTick.ogg";
inline constexpr std::string_view CHIP_ON_TABLE = "sounds/effects/chipontable.ogg";
}  // namespace Effects

// Names without a game's prefix share the sounds/common folder. Several of them, such as ALL_IN,
// RAISE, LOSE and WIN, have a counterpart with a prefix further down that points to another file,
// so the two are not interchangeable.
inline constexpr std::string_view CHECK = "sounds/common/check.ogg";
inline constexpr std::string_view SOUND_CHIPS = "sounds/common/sound_chips.ogg";
inline constexpr std::string_view CALL = "sounds/common/call.ogg";
inline constexpr std::string_view ALL_IN = "sounds/common/allin.ogg";
// The prefix does not tell the folder: this one and DICE_MUSIC lie in sounds/common.
inline constexpr std::string_view DICE_TIMEWARNING = "sounds/common/audio_timewarning.ogg";
inline constexpr std::string_view BOX_SHAKE = "sounds/common/boxshake.ogg";
// The constant and its file differ in name, so search for the constant to find its uses and for
// dealCard to find the path. The dummy and gaple groups have dealing sounds of their own.
inline constexpr std::string_view DELIVER_CARD = "sounds/common/dealCard.ogg";
inline constexpr std::string_view FLIP_CARD = "sounds/common/flipCard.ogg";
inline constexpr std::string_view LOBBY_MUSIC = "sounds/common/lobby.ogg";
inline constexpr std::string_view LOSE = "sounds/common/lose.ogg";
inline constexpr std::string_view MOVE_CHIPS = "sounds/common/moveChip.ogg";
inline constexpr std::string_view OPEN_BOX = "sounds/common/openbox.ogg";
inline constexpr std::string_view RAISE = "sounds/common/raise.ogg";
inline constexpr std::string_view REWARD = "sounds/common/reward.ogg";
inline constexpr std::string_view DICE_MUSIC = "sounds/common/roombackground.ogg";
inline constexpr std::string_view SHOW_CARD = "sounds/common/showcard.ogg";
// The capitals are part of the path: where file names are case-sensitive, a different spelling
// would not find the file.
inline constexpr std::string_view SHOW_HAND_CARD = "sounds/common/ShowHandCard.ogg";
inline constexpr std::string_view SLIDE_RAISE = "sounds/common/slide_raise.ogg";
inline constexpr std::string_view TAP_TABLE = "sounds/common/tapTable.ogg";
inline constexpr std::string_view VICTORY = "sounds/common/victory.ogg";
inline constexpr std::string_view WIN = "sounds/common/win.ogg";
// The qiuqiu path for QIUQIU_TURN is spelled youturn, without the r, so one cannot be derived from
// the other by swapping folders.
inline constexpr std::string_view YOUR_TURN = "sounds/common/yourturn.ogg";

inline constexpr std::string_view HILO_DING = "sounds/hilo/dingding.ogg";

inline constexpr std::string_view YXX_MUSIC = "sounds/yxx/yxxbg.ogg";

// The files here repeat the folder's name as a prefix, and those for gaple and king do too.
inline constexpr std::string_view DUMMY_DEAL = "sounds/dummy/dummy_dealCard.ogg";
inline constexpr std::string_view DUMMY_FOLD = "sounds/dummy/dummy_foldCard.ogg";
inline constexpr std::string_view DUMMY_GET = "sounds/dummy/dummy_getCard.ogg";
inline constexpr std::string_view DUMMY_KNOCK = "sounds/dummy/dummy_knock.ogg";
inline constexpr std::string_view DUMMY_MAKEUP = "sounds/dummy/dummy_makeup.ogg";
inline constexpr std::string_view DUMMY_MINUS = "sounds/dummy/dummy_minus.ogg";
inline constexpr std::string_view DUMMY_MYTURN = "sounds/dummy/dummy_myturn.ogg";
inline constexpr std::string_view DUMMY_PLUS = "sounds/dummy/dummy_plus.ogg";
inline constexpr std::string_view DUMMY_MUSIC = "sounds/dummy/dummy_music.ogg";

// These files carry no prefix, so allin.ogg and raise.ogg have the same file names as in
// sounds/common; only the folder tells them apart.
inline constexpr std::string_view QIUQIU_ALLIN = "sounds/qiuqiu/allin.ogg";
inline constexpr std::string_view QIUQIU_ALLINSLIDER = "sounds/qiuqiu/allin_slider.ogg";
inline constexpr std::string_view QIUQIU_FOLD = "sounds/qiuqiu/fold.ogg";
inline constexpr std::string_view QIUQIU_SLIDER = "sounds/qiuqiu/huakuai.ogg";
inline constexpr std::string_view QIUQIU_MOVECHIPS = "sounds/qiuqiu/movingChips.ogg";
inline constexpr std::string_view QIUQIU_RAISE = "sounds/qiuqiu/raise.ogg";
inline constexpr std::string_view QIUQIU_SWITCH = "sounds/qiuqiu/switchPage.ogg";
inline constexpr std::string_view QIUQIU_TURN = "sounds/qiuqiu/youturn.ogg";

inline constexpr std::string_view GAPLE_NOTICE = "sounds/gaple/gaple_notice.ogg";
// Capitals vary within this group (GameOver, dealCard, CountDown), so a path cannot be built from
// the constant's name.
inline constexpr std::string_view GAPLE_GAME_OVER = "sounds/gaple/gaple_GameOver.ogg";
inline constexpr std::string_view GAPLE_DEALCARD = "sounds/gaple/gaple_dealCard.ogg";
inline constexpr std::string_view GAPLE_COUNTDOWN = "sounds/gaple/gaple_CountDown.ogg";
inline constexpr std::string_view GAPLE_CHIPSFLY = "sounds/gaple/gaple_chipsFly.ogg";

inline constexpr std::string_view KING_CALL = "sounds/king/king_call.ogg";
inline constexpr std::string_view KING_COLLECTPOKER = "sounds/king/king_collectpoker.ogg";
inline constexpr std::string_view KING_KAIPAI = "sounds/king/king_kaipai.ogg";
inline constexpr std::string_view KING_LOSE = "sounds/king/king_lose.ogg";
inline constexpr std::string_view KING_SHOWCARDS = "sounds/king/king_showcards.ogg";
inline constexpr std::string_view KING_WIN = "sounds/king/king_win.ogg";
inline constexpr std::string_view KING_WIN_SPECIAL = "sounds/king/king_win_special.ogg";
inline constexpr std::string_view KING_CHANGE_CHIPS = "sounds/king/king_changechips.ogg";

inline constexpr std::string_view HUNDRED_MOVE_CARD = "sounds/hundred/hundred_move_card.ogg";
inline constexpr std::string_view HUNDRED_OPEN_CARD = "sounds/hundred/hundred_open_card.ogg";
inline constexpr std::string_view HUNDRED_CROWD = "sounds/hundred/hundred_crowd.ogg";
inline constexpr std::string_view HUNDRED_START_BET = "sounds/hundred/hundred_start_bet.ogg";
inline constexpr std::string_view HUNDRED_END_BET = "sounds/hundred/hundred_end_bet.ogg";
inline constexpr std::string_view HUNDRED_WIN = "sounds/hundred/hundred_win.ogg";
inline constexpr std::string_view HUNDRED_LOSE = "sounds/hundred/hundred_lose.ogg";
inline constexpr std::string_view HUNDRED_POT_PRIZE = "sounds/hundred/hundred_pot_prize.ogg";
// Breaks the hundred_ pattern of its neighbours, in the prefix as well as the capitals.
inline constexpr std::string_view HUNDRED_MUSIC = "sounds/hundred/hundredRoomBgMusic.ogg";

inline constexpr std::string_view SLOT_BIGWIN = "sounds/slot/bigwin.ogg";
inline constexpr std::string_view SLOT_JACKPOT = "sounds/slot/jackpotpopup.ogg";
// Not the same file as SLOT_FREE below: this path ends in freespins_popup, that one in freespins.
inline constexpr std::string_view SLOT_FREESPINS = "sounds/slot/freespins_popup.ogg";
inline constexpr std::string_view SLOT_START = "sounds/slot/stot_start.ogg";
inline constexpr std::string_view SLOT_FREE = "sounds/slot/freespins.ogg";
inline constexpr std::string_view SLOT_PICKME = "sounds/slot/pickme.ogg";
inline constexpr std::string_view SLOT_LINE = "sounds/slot/slot_line.ogg";
inline constexpr std::string_view SLOT_STOP = "sounds/slot/slot_stop.ogg";
inline constexpr std::string_view SLOT_RUNNING = "sounds/slot/slot_running.ogg";

inline constexpr std::string_view SMALL_SLOT_SMALL_WIN = "sounds/small_slot/small_win.ogg";
inline constexpr std::string_view SMALL_SLOT_BIG_WIN = "sounds/small_slot/big_win.ogg";
inline constexpr std::string_view SMALL_SLOT_AUTO = "sounds/small_slot/auto.ogg";
inline constexpr std::string_view SMALL_SLOT_BET_CHIP = "sounds/small_slot/bet_chip.ogg";
inline constexpr std::string_view SMALL_SLOT_OPEN = "sounds/small_slot/slot_open.ogg";
inline constexpr std::string_view SMALL_SLOT_HANDLER = "sounds/small_slot/handler.ogg";
// Belongs to the small_slot folder although its name lacks the SLOT part of its neighbours.
inline constexpr std::string_view SMALL_SCROLL_END = "sounds/small_slot/scroll_end.ogg";
inline constexpr std::string_view SMALL_SLOT_SCROLL = "sounds/small_slot/scroll.ogg";

// The sound of the thrown prop with this id (1 to 6); empty for any other id.
constexpr std::string_view hddjSounds(int propId) {
  // The position is the id less 1. Ids 3 and 4 share one file, and the repeated entry keeps 5 and
  // 6 in their places; dropping it would shift them.
  constexpr std::array<std::string_view, 6> kByProp{"sounds/hddj/Kiss.ogg",  "sounds/hddj/rose.ogg",
                                                    "sounds/hddj/eggs.ogg",  "sounds/hddj/eggs.ogg",
                                                    "sounds/hddj/chess.ogg", "sounds/hddj/Bomb.ogg"};
  // ssize is signed, so a negative id compares correctly. Id 6 reads the last entry; 0 and 7 give
  // an empty view, which the caller has to expect.
  return propId >= 1 && propId <= std::ssize(kByProp) ? kByProp[propId - 1] : std::string_view{};
}

// Loaded ahead, once the login scene is up.
inline constexpr std::array preload{Effects::CLICK_BUTTON, Effects::CHIP_ON_TABLE, DELIVER_CARD, SLIDE_RAISE, REWARD};

}  // namespace Audio
