/*
 * Names the command numbers as compile-time integers that the tables pair with message layouts.
 * Two names on one line share a value because each direction has its own Formats, so a request and
 * its reply do not collide. Most games are told apart by a prefix; hold'em, Gaple and King have
 * namespaces. The values travel in the frame header, so changing one changes what the other side
 * receives.
 */
#pragma once

// Every command number. CLI_ travels to the server and SVR_ to the client. Games reuse numbers, so a number means
// something only together with a table.
namespace protocol {

// The connection.
inline constexpr int SVR_DICE_LOGIN = 0x0101;
inline constexpr int SVR_LAND_FALL = 0x010F;
// The halves of a line do not always differ in the prefix alone, so search by value as well as by
// name when looking for the other direction.
inline constexpr int CLI_DICE_GET_TABLEID = 0x0110, SVR_DICE_GET_TABLE = 0x0110;
inline constexpr int CLI_FOLLOW = 0x0112, SVR_FOLLOW = 0x0112;
// The first name serves both directions by its prefix; the second has the same value, so the two
// cannot be separate cases of one switch.
inline constexpr int CLISVR_HEART_BEAT = 0x0200, SVR_HEART_BEAT = 0x0200;
// Login does not share a number between directions: this goes out as 0x0201, while SVR_DICE_LOGIN
// is 0x0101 and the error is 0x1005.
inline constexpr int CLI_DICE_LOGIN = 0x0201;
inline constexpr int SVR_DICE_LOGIN_ERROR = 0x1005;
inline constexpr int SVR_DICE_RELOGIN = 0x1009;
inline constexpr int SVR_PHP_MESSAGE = 0x7001;

// Balances and what players tell their table.
inline constexpr int CLI_FRESH_MONEY = 0x0300, SVR_FRESH_MONEY = 0x0300;
// Hold'em and Gaple give 0x2100 a name of their own, SVR_TEXAS_FRESH_MONEY.
inline constexpr int SVR_REFRESH_MONEY = 0x2100;
// Hundred and King name this number too. In a table with its own entry for 0x2101, a fallback
// entry for it is left out.
inline constexpr int SVR_REFRESH_MONEY_UID = 0x2101;
inline constexpr int CLI_COMMON_BROADCAST = 0x2200, SVR_COMMON_BROADCAST = 0x2200;
inline constexpr int CLI_UPDATE_USERINFO = 0x2201;

// The slot machines.
inline constexpr int CLI_SLOT_BUY = 0x0203, SVR_SLOT_BUY = 0x0203;
inline constexpr int CLI_SLOT_PICKME = 0x0204, SVR_SLOT_PICKME = 0x0204;
inline constexpr int CLI_SLOT_CONFIG = 0x0205, SVR_SLOT_CONFIG = 0x0205;
// The small machines are not the big ones at a fixed distance: buy and config are 0x0203 and
// 0x0205 there, but 0x2300 and 0x2301 here.
inline constexpr int CLI_SMALL_SLOT_BUY = 0x2300, SVR_SMALL_SLOT_BUY = 0x2300;
inline constexpr int CLI_SMALL_SLOT_CONFIG = 0x2301, SVR_SMALL_SLOT_CONFIG = 0x2301;

// The dice games, whose table verbs the other games borrow.
inline constexpr int CLI_DICE_STANDUP = 0x1033;
inline constexpr int CLI_DICE_LOGIN_ROOM = 0x2001, SVR_DICE_LOGIN_ROOM = 0x2001;
// 0x2001 for entering and 0x2002 for leaving hold in each game block that names them. Most higher
// numbers give no such assurance.
inline constexpr int CLI_DICE_EXIT_ROOM = 0x2002, SVR_DICE_EXIT_ROOM = 0x2002;
inline constexpr int CLI_DICE_SEND_CHAT = 0x2003, SVR_DICE_SEND_CHAT = 0x2003;
inline constexpr int CLI_DICE_SEND_FACE = 0x2004, SVR_DICE_DEND_FACE = 0x2004;
inline constexpr int CLI_DICE_ADD_FRIEND = 0x2007, SVR_DICE_ADD_FRIEND = 0x2007;
inline constexpr int SVR_DICE_OUT_ROOM = 0x200E;
// Hundred, hold'em and Gaple also name 0x200F as their stop; the other blocks have no name for it.
inline constexpr int SVR_DICE_STOP = 0x200F;
inline constexpr int CLI_DICE_SITDOWN = 0x2010, SVR_DICE_SIT_DOWN = 0x2010;
inline constexpr int SVR_DICE_SIT_UP = 0x2011;
// A bet is 0x2012 only here. Pok Deng and Hundred bet with 0x2015, and in hold'em 0x2012 is a buy.
inline constexpr int CLI_DICE_BET = 0x2012, SVR_DICE_BET = 0x2012;
// Hold'em is the exception among the games with a dealer fee: it uses 0x2016, and its 0x2013 shows
// cards at the end.
inline constexpr int CLI_DICE_DEALER_FEE = 0x2013, SVR_DICE_DEALER_FEE = 0x2013;
inline constexpr int CLI_DICE_SEND_PRO = 0x2014, SVR_DICE_SEND_PRO = 0x2014;
// One of the most reused numbers: a rebet here, a bet in Pok Deng, an action in QiuQiu, Sangong
// and hold'em. Read through the wrong table, it still finds a format, only of another message.
inline constexpr int CLI_DICE_REBET = 0x2015, SVR_DICE_REBET = 0x2015;
// Games whose broadcasts lie in 0x40xx start with 0x4001; Hundred and hold'em start with 0x3009.
inline constexpr int SVR_DICE_START = 0x4001;
inline constexpr int SVR_DICE_BROADCAST_DOWN = 0x4002;
inline constexpr int SVR_DICE_OTHER_BET = 0x4003;
inline constexpr int SVR_DICE_GAME_END = 0x4004;
inline constexpr int SVR_DICE_START_BET = 0x4005;
// Separate from SVR_DICE_SIT_UP, 0x2011: a handler for one does not see the other.
inline constexpr int SVR_DICE_BROADCAST_STANDUP = 0x4006;
inline constexpr int SVR_DICE_PROP = 0x4007;

// Pok Deng.
inline constexpr int CLI_POKDENG_LOGIN_ROOM = 0x2001, SVR_POKDENG_LOGIN_ROOM = 0x2001;
inline constexpr int CLI_POKDENG_EXIT_ROOM = 0x2002, SVR_POKDENG_EXIT_ROOM = 0x2002;
inline constexpr int CLI_POKDENG_SEND_CHAT = 0x2003, SVR_POKDENG_SEND_CHAT = 0x2003;
inline constexpr int CLI_POKDENG_SEND_FACE = 0x2004, SVR_POKDENG_SEND_FACE = 0x2004;
// Dice and Hundred have no command for changing tables; the other games that name one agree on
// 0x2006.
inline constexpr int CLI_POKDENG_CHG_TABLE = 0x2006, SVR_POKDENG_CHG_TABLE = 0x2006;
inline constexpr int SVR_POKDENG_BROADCAST_LEAVE = 0x200E;
inline constexpr int CLI_POKDENG_REQUEST_SEAT = 0x2010, SVR_POKDENG_SEAT_RESPONSE = 0x2010;
// Here 0x2011 runs both ways, as in QiuQiu and Sangong. Dummy, Hundred and Gaple name it for the
// server only.
inline constexpr int CLI_POKDENG_REQ_STAND = 0x2011, SVR_POKDENG_SELF_STAND = 0x2011;
inline constexpr int CLI_POKDENG_DEALER_FEE = 0x2013, SVR_POKDENG_DEALER_FEE = 0x2013;
inline constexpr int CLI_POKDENG_SEND_PRO = 0x2014, SVR_POKDENG_SEND_PRO = 0x2014;
inline constexpr int CLI_POKDENG_BET = 0x2015, SVR_POKDENG_BET = 0x2015;
inline constexpr int CLI_POKDENG_OPER = 0x2017, SVR_POKDENG_OPER = 0x2017;
// Hundred's nearest counterpart, CLI_HUNDRED_GRAB_BANKER, is not this number but 0x201A, which in
// Pok Deng is the dealer queue.
inline constexpr int CLI_POKDENG_GRAB_DEALER = 0x2018, SVR_POKDENG_GRAB_DEALER = 0x2018;
inline constexpr int CLI_POKDENG_NOT_BE_DEALER = 0x2019, SVR_POKDENG_NOT_BE_DEALER = 0x2019;
inline constexpr int CLI_POKDENG_REQUEST_D_QUEUE = 0x201A, SVR_POKDENG_D_QUEUE_RESPONSE = 0x201A;
inline constexpr int SVR_POKDENG_BROADCAST_START = 0x4001;
inline constexpr int SVR_POKDENG_BROADCAST_DOWN = 0x4002;
inline constexpr int SVR_POKDENG_BROADCAST_BET = 0x4003;
inline constexpr int SVR_POKDENG_BROADCAST_GAME_OVER = 0x4004;
inline constexpr int SVR_POKDENG_BROADCAST_STANDUP = 0x4006;
inline constexpr int SVR_POKDENG_PROP = 0x4007;
// From 0x4008 on the games drift apart: a hand card here, a deal in QiuQiu and Sangong, an action
// in Gaple, and a drawn card in King.
inline constexpr int SVR_POKDENG_HANDCARD = 0x4008;
inline constexpr int SVR_POKDENG_BROADCAST_CUR_OPER = 0x4009;
// Three server commands speak of an operation: 0x2017 shares the request's number, 0x4009 is
// CUR_OPER and this one USER_OPER. Only the last two are named as broadcasts.
inline constexpr int SVR_POKDENG_BROADCAST_USER_OPER = 0x400A;
inline constexpr int SVR_POKDENG_BROADCAST_SHOWCARD = 0x400B;
inline constexpr int SVR_POKDENG_BROADCAST_CHG_DEALER = 0x400C;

// Dummy.
inline constexpr int CLI_DUMMY_LOGIN_ROOM = 0x2001, SVR_DUMMY_LOGIN_ROOM = 0x2001;
inline constexpr int CLI_DUMMY_EXIT_ROOM = 0x2002, SVR_DUMMY_EXIT_ROOM = 0x2002;
inline constexpr int CLI_DUMMY_CHG_TABLE = 0x2006, SVR_DUMMY_CHG_TABLE = 0x2006;
inline constexpr int SVR_DUMMY_BROADCAST_LEAVE = 0x200E;
inline constexpr int CLI_DUMMY_REQUEST_SEAT = 0x2010, SVR_DUMMY_SEAT_RESPONSE = 0x2010;
inline constexpr int SVR_DUMMY_SELF_STAND = 0x2011;
// From here to the knock at 0x2026, each request has its broadcast exactly 0x2000 higher: ready is
// 0x2020 and 0x4020, building cards 0x2022 and 0x4022.
inline constexpr int CLI_DUMMY_REQUEST_READY = 0x2020, SVR_DUMMY_READY_RESPONSE = 0x2020;
// Has no server name of the same value, and neither do saving a card and knocking; their
// counterparts are the broadcasts 0x4021, 0x4025 and 0x4026.
inline constexpr int CLI_DUMMY_REQUEST_GETCARD = 0x2021;
inline constexpr int CLI_DUMMY_REQUEST_BUILDCARD = 0x2022, SVR_DUMMY_BUILDCARD = 0x2022;
inline constexpr int CLI_DUMMY_REQUEST_FOLDCARD = 0x2023, SVR_DUMMY_FOLDCARD = 0x2023;
inline constexpr int CLI_DUMMY_REQUEST_SUITCARD = 0x2024, SVR_DUMMY_RESPONSE_SUITCARD = 0x2024;
inline constexpr int CLI_DUMMY_REQUEST_SAVECARD = 0x2025;
inline constexpr int CLI_DUMMY_REQUEST_KNOCK = 0x2026;
inline constexpr int CLI_DUMMY_ONCE_KNOCK = 0x2027, SVR_DUMMY_ONCE_KNOCK = 0x2027;
// The direction changes the meaning: the client cancels automatic play with the number under which
// the server reports it.
inline constexpr int CLI_DUMMY_CANCEL_AUTO = 0x2028, SVR_DUMMY_AUTO = 0x2028;
inline constexpr int SVR_DUMMY_GAME_START = 0x4001;
inline constexpr int SVR_DUMMY_BROADCAST_DOWN = 0x4002;
inline constexpr int SVR_DUMMY_GAME_OVER = 0x4004;
inline constexpr int SVR_DUMMY_BROADCAST_STANDUP = 0x4006;
inline constexpr int SVR_DUMMY_BROADCAST_READY = 0x4020;
inline constexpr int SVR_DUMMY_BROADCAST_GET_CARD = 0x4021;
inline constexpr int SVR_DUMMY_BROADCAST_BUILD_CARD = 0x4022;
inline constexpr int SVR_DUMMY_BROADCAST_FOLD_CARD = 0x4023;
inline constexpr int SVR_DUMMY_BROADCAST_SUITCARD = 0x4024;
inline constexpr int SVR_DUMMY_BROADCAST_SAVECARD = 0x4025;
inline constexpr int SVR_DUMMY_BROADCAST_KNOCK = 0x4026;
// The step of 0x2000 ends before this line: 0x2027 is ONCE_KNOCK, but 0x4027 is an operation.
inline constexpr int SVR_DUMMY_OPERATION = 0x4027;
inline constexpr int SVR_DUMMY_FLOWER_CARD = 0x4028;
inline constexpr int SVR_DUMMY_WIN_TIMES = 0x4029;
// The numbers are hexadecimal, so 0x402A directly follows 0x4029.
inline constexpr int SVR_DUMMY_COUNT_DOWN = 0x402A;

// QiuQiu.
inline constexpr int CLI_QIUQIU_LOGIN_ROOM = 0x2001, SVR_QIUQIU_LOGIN_ROOM = 0x2001;
inline constexpr int CLI_QIUQIU_EXIT_ROOM = 0x2002, SVR_QIUQIU_EXIT_ROOM = 0x2002;
inline constexpr int CLI_QIUQIU_CHG_TABLE = 0x2006, SVR_QIUQIU_CHG_TABLE = 0x2006;
inline constexpr int SVR_QIUQIU_BROADCAST_LEAVE = 0x200E;
inline constexpr int CLI_QIUQIU_REQUEST_SEAT = 0x2010, SVR_QIUQIU_REQUEST_SEAT = 0x2010;
inline constexpr int CLI_QIUQIU_REQ_STAND = 0x2011, SVR_QIUQIU_REQ_STAND = 0x2011;
inline constexpr int CLI_QIUQIU_DEALER_FEE = 0x2013, SVR_QIUQIU_DEALER_FEE = 0x2013;
inline constexpr int CLI_QIUQIU_SEND_PRO = 0x2014, SVR_QIUQIU_SEND_PRO = 0x2014;
inline constexpr int CLI_QIUQIU_ACTION = 0x2015, SVR_QIUQIU_ACTION = 0x2015;
// Another number to read by game: 0x2016 is the dealer fee in hold'em, pot information in Hundred,
// a pass in Gaple and GET_CARD in King.
inline constexpr int CLI_QIUQIU_SWITCH_CARD = 0x2016, SVR_QIUQIU_SWITCH_CARD = 0x2016;
inline constexpr int SVR_QIUQIU_GAME_START = 0x4001;
inline constexpr int SVR_QIUQIU_BROADCAST_DOWN = 0x4002;
inline constexpr int SVR_QIUQIU_BROADCAST_ACTION = 0x4003;
// Not to be confused with the round end at 0x400B or the showing of cards at 0x400C, which have
// numbers and names of their own.
inline constexpr int SVR_QIUQIU_END = 0x4004;
inline constexpr int SVR_QIUQIU_STAND_UP = 0x4006;
inline constexpr int SVR_QIUQIU_PROP = 0x4007;
// The run from here to 0x400F has no free number, so an addition to this group must go elsewhere.
inline constexpr int SVR_QIUQIU_DEAL_CARD = 0x4008;
inline constexpr int SVR_QIUQIU_BROADCAST_BET = 0x4009;
inline constexpr int SVR_QIUQIU_FORTH_CARD = 0x400A;
inline constexpr int SVR_QIUQIU_BROADCAST_ROUND_END = 0x400B;
inline constexpr int SVR_QIUQIU_GAME_END_SHOW_CARD = 0x400C;
inline constexpr int SVR_QIUQIU_DIVIDE_POOL = 0x400D;
inline constexpr int SVR_QIUQIU_BROADCAST_SWITCH_CARD = 0x400E;
inline constexpr int SVR_QIUQIU_BROADCAST_SWITCH_RESULT = 0x400F;

// Sangong, on QiuQiu's numbers.
inline constexpr int CLI_SANGONG_LOGIN_ROOM = 0x2001, SVR_SANGONG_LOGIN_ROOM = 0x2001;
// These are separate constants, not aliases, so a change to a QiuQiu number does not carry over
// and has to be made here too.
inline constexpr int CLI_SANGONG_EXIT_ROOM = 0x2002, SVR_SANGONG_EXIT_ROOM = 0x2002;
inline constexpr int CLI_SANGONG_CHG_TABLE = 0x2006, SVR_SANGONG_CHG_TABLE = 0x2006;
inline constexpr int SVR_SANGONG_BROADCAST_LEAVE = 0x200E;
inline constexpr int CLI_SANGONG_REQUEST_SEAT = 0x2010, SVR_SANGONG_REQUEST_SEAT = 0x2010;
inline constexpr int CLI_SANGONG_REQ_STAND = 0x2011, SVR_SANGONG_REQ_STAND = 0x2011;
inline constexpr int CLI_SANGONG_DEALER_FEE = 0x2013, SVR_SANGONG_DEALER_FEE = 0x2013;
inline constexpr int CLI_SANGONG_SEND_PRO = 0x2014, SVR_SANGONG_SEND_PRO = 0x2014;
inline constexpr int CLI_SANGONG_ACTION = 0x2015, SVR_SANGONG_ACTION = 0x2015;
inline constexpr int CLI_SANGONG_SWITCH_CARD = 0x2016, SVR_SANGONG_SWITCH_CARD = 0x2016;
inline constexpr int SVR_SANGONG_GAME_START = 0x4001;
inline constexpr int SVR_SANGONG_BROADCAST_DOWN = 0x4002;
inline constexpr int SVR_SANGONG_BROADCAST_ACTION = 0x4003;
inline constexpr int SVR_SANGONG_END = 0x4004;
inline constexpr int SVR_SANGONG_STAND_UP = 0x4006;
inline constexpr int SVR_SANGONG_PROP = 0x4007;
inline constexpr int SVR_SANGONG_DEAL_CARD = 0x4008;
inline constexpr int SVR_SANGONG_BROADCAST_BET = 0x4009;
// The one place where the names part: QiuQiu calls 0x400A its FORTH_CARD.
inline constexpr int SVR_SANGONG_THIRD_CARD = 0x400A;
inline constexpr int SVR_SANGONG_BROADCAST_ROUND_END = 0x400B;
inline constexpr int SVR_SANGONG_GAME_END_SHOW_CARD = 0x400C;
inline constexpr int SVR_SANGONG_DIVIDE_POOL = 0x400D;
inline constexpr int SVR_SANGONG_BROADCAST_SWITCH_CARD = 0x400E;
inline constexpr int SVR_SANGONG_BROADCAST_SWITCH_RESULT = 0x400F;

// Hundred.
inline constexpr int CLI_HUNDRED_LOGIN_ROOM = 0x2001, SVR_HUNDRED_LOGIN_ROOM = 0x2001;
inline constexpr int CLI_HUNDRED_EXIT_ROOM = 0x2002, SVR_HUNDRED_EXIT_ROOM = 0x2002;
// Only the server side is named for chat, faces and SEND_PRO; the client constants with these
// values are in the dice block.
inline constexpr int SVR_HUNDRED_SEND_CHAT = 0x2003;
inline constexpr int SVR_HUNDRED_SEND_FACE = 0x2004;
inline constexpr int SVR_HUNDRED_BROADCAST_USER_EXIT = 0x200E;
inline constexpr int SVR_HUNDRED_STOP = 0x200F;
inline constexpr int CLI_HUNDRED_SITDOWN = 0x2010, SVR_HUNDRED_SITDOWN = 0x2010;
inline constexpr int SVR_HUNDRED_STAND_UP = 0x2011;
inline constexpr int CLI_HUNDRED_DEALER_FEE = 0x2013, SVR_HUNDRED_DEALER_FEE = 0x2013;
inline constexpr int SVR_HUNDRED_SEND_PRO = 0x2014;
inline constexpr int CLI_HUNDRED_USER_BET = 0x2015, SVR_HUNDRED_USER_BET = 0x2015;
inline constexpr int CLI_HUNDRED_GET_POT_INFO = 0x2016, SVR_HUNDRED_GET_POT_INFO = 0x2016;
inline constexpr int CLI_HUNDRED_GRAB_BANKER = 0x201A, SVR_HUNDRED_GRAB_BANKER = 0x201A;
inline constexpr int CLI_HUNDRED_QUIT_BANKER = 0x201B, SVR_HUNDRED_QUIT_BANKER = 0x201B;
inline constexpr int CLI_HUNDRED_BANKER_CANDIDATES = 0x201C, SVR_HUNDRED_BANKER_CANDIDATES = 0x201C;
inline constexpr int CLI_HUNDRED_GET_PLAYER_LIST = 0x201D, SVR_HUNDRED_GET_PLAYER_LIST = 0x201D;
inline constexpr int SVR_HUNDRED_REFRESH_MONEY = 0x2101;
// Hundred broadcasts in 0x30xx, like hold'em, but they agree only on standing up, sitting down and
// starting. 0x3013, for example, is a bet here and the river there.
inline constexpr int SVR_HUNDRED_BROADCAST_UP = 0x3001;
inline constexpr int SVR_HUNDRED_BROADCAST_DOWN = 0x3002;
inline constexpr int SVR_HUNDRED_BROADCAST_PRO = 0x3004;
inline constexpr int SVR_HUNDRED_BROADCAST_START = 0x3009;
inline constexpr int SVR_HUNDRED_BROADCAST_USER_BET = 0x3013;
inline constexpr int SVR_HUNDRED_BROADCAST_GAME_OVER = 0x3015;
inline constexpr int SVR_HUNDRED_BROADCAST_OTHER_GAME_OVER = 0x3016;
inline constexpr int SVR_HUNDRED_BROADCAST_BANKER = 0x3017;
// The OTHER form does not always follow its plain form: for game over they are 0x3015 and 0x3016,
// for bets 0x3013 and this.
inline constexpr int SVR_HUNDRED_BROADCAST_OHTER_USER_BET = 0x3019;

namespace texas {
inline constexpr int CLI_TEXAS_LOGIN_ROOM = 0x2001, SVR_TEXAS_LOGIN_ROOM = 0x2001;
// The namespace is needed because Gaple declares many of the same names, some with other values.
// Opening both namespaces in one scope makes those names ambiguous.
inline constexpr int CLI_TEXAS_OUT_ROOM = 0x2002, SVR_TEXAS_EXIT_ROOM = 0x2002;
inline constexpr int SVR_TEXAS_SEND_CHAT = 0x2003;
inline constexpr int SVR_TEXAS_DEND_FACE = 0x2004;
inline constexpr int CLI_TEXAS_CHG_TABLE = 0x2006, SVR_TEXAS_CHG_TABLE = 0x2006;
inline constexpr int SVR_TEXAS_BROADCAST_LEAVE = 0x200E;
inline constexpr int SVR_TEXAS_STOP = 0x200F;
inline constexpr int CLI_TEXAS_SITDOWN = 0x2010, SVR_TEXAS_SITDOWN = 0x2010;
inline constexpr int CLI_TEXAS_BUY = 0x2012, SVR_TEXAS_BUY = 0x2012;
inline constexpr int CLI_TEXAS_END_SHOW_CARD = 0x2013, SVR_TEXAS_END_SHOW_CARD = 0x2013;
// Two client names for one value, so a table can list only one of them. The server's 0x2014 is the
// SELF form; SVR_TEXAS_STAND_UP is 0x3001.
inline constexpr int CLI_TEXAS_STAND_UP = 0x2014, CLI_TEXAS_REQ_STAND = 0x2014, SVR_TEXAS_STAND_UP_SELF = 0x2014;
inline constexpr int CLI_TEXAS_ACTION = 0x2015, SVR_TEXAS_ACTION = 0x2015;
inline constexpr int CLI_TEXAS_DEALER_FEE = 0x2016, SVR_TEXAS_DEALER_FEE = 0x2016;
inline constexpr int CLI_TEXAS_SEND_PRO = 0x2017, SVR_TEXAS_SEND_PRO = 0x2017;
inline constexpr int SVR_TEXAS_FRESH_MONEY = 0x2100;
inline constexpr int SVR_TEXAS_STAND_UP = 0x3001;
inline constexpr int SVR_TEXAS_BROADCAST_SIT_DOWN = 0x3002;
inline constexpr int SVR_TEXAS_GAME_START = 0x3009;
// The four deals are numbered in playing order, from 0x3010 before the flop to 0x3013 for the
// river.
inline constexpr int SVR_TEXAS_DEAL_PREFLOP = 0x3010;
inline constexpr int SVR_TEXAS_FLOP = 0x3011;
inline constexpr int SVR_TEXAS_TURN = 0x3012;
inline constexpr int SVR_TEXAS_RIVER = 0x3013;
inline constexpr int SVR_TEXAS_BROADCAST_BET = 0x3014;
inline constexpr int SVR_TEXAS_BROADCAST_ACTION = 0x3015;
inline constexpr int SVR_TEXAS_BROADCAST_ROUND_END = 0x3016;
inline constexpr int SVR_TEXAS_GAME_END_SHOW_CARD = 0x3017;
inline constexpr int SVR_TEXAS_FRESH_AUTO_BUY = 0x3018;
inline constexpr int SVR_TEXAS_RESULT = 0x3019;
inline constexpr int SVR_TEXAS_END = 0x301A;
inline constexpr int SVR_TEXAS_PROP = 0x3023;
}  // namespace texas

// Gaple grew out of hold'em and kept many of its names, not always with their numbers.
namespace gaple {
inline constexpr int CLI_TEXAS_LOGIN_ROOM = 0x2001, SVR_GAPLE_LOGIN_ROOM = 0x2001;
inline constexpr int CLI_TEXAS_OUT_ROOM = 0x2002, SVR_TEXAS_EXIT_ROOM = 0x2002;
inline constexpr int SVR_TEXAS_SEND_CHAT = 0x2003;
inline constexpr int SVR_TEXAS_DEND_FACE = 0x2004;
inline constexpr int CLI_GAPLE_CHANGE_TABLE = 0x2006, SVR_GAPLE_CHANGE_TABLE = 0x2006;
inline constexpr int SVR_TEXAS_BROADCAST_LEAVE = 0x200E;
inline constexpr int SVR_TEXAS_STOP = 0x200F;
inline constexpr int CLI_TEXAS_SITDOWN = 0x2010, SVR_TEXAS_SITDOWN = 0x2010;
// Hold'em has 0x3001 under this very name.
inline constexpr int SVR_TEXAS_STAND_UP = 0x2011;
// In hold'em this name is 0x2016, which is a pass here. The wrong namespace still compiles, and
// sends another command.
inline constexpr int CLI_TEXAS_DEALER_FEE = 0x2013, SVR_TEXAS_DEALER_FEE = 0x2013;
inline constexpr int CLI_TEXAS_SEND_PRO = 0x2014, SVR_TEXAS_SEND_PRO = 0x2014;
// The reply is named OUT_OF_CARD; SVR_GAPLE_ACTION is a different message, 0x4008.
inline constexpr int CLI_GAPLE_ACTION = 0x2015, SVR_GAPLE_OUT_OF_CARD = 0x2015;
inline constexpr int CLI_GAPLE_PASS = 0x2016, SVR_TEXAS_PASS = 0x2016;
// No shared number this time: the server's command of that name is 0x4011.
inline constexpr int CLI_GAPLE_CANCEL_TRUSTSHIP = 0x2019;
inline constexpr int SVR_TEXAS_FRESH_MONEY = 0x2100;
inline constexpr int SVR_GAPLE_START = 0x4001;
inline constexpr int SVR_TEXAS_BROADCAST_SIT_DOWN = 0x4002;
inline constexpr int SVR_GAPLE_BROADCAST_OUT_CARD = 0x4003;
// One of several names that moved from hold'em's 0x30xx: the result was 0x3019 there, sitting down
// 0x3002 and the prop 0x3023.
inline constexpr int SVR_TEXAS_RESULT = 0x4004;
inline constexpr int SVR_GAPLE_BROADCAST_STANDUP = 0x4006;
inline constexpr int SVR_TEXAS_PROP = 0x4007;
inline constexpr int SVR_GAPLE_ACTION = 0x4008;
inline constexpr int SVR_GAPLE_READY_TIME = 0x4009;
inline constexpr int SVR_TEXAS_BROADCAST_PASS = 0x400A;
inline constexpr int SVR_GAPLE_SHOW_CARD = 0x400C;
inline constexpr int SVR_GAPLE_CANCEL_TRUSTSHIP = 0x4011;
inline constexpr int SVR_DEALER_ACTION = 0x4013;
}  // namespace gaple

// King shares its other numbers with Gaple.
namespace king {
// Replaces Gaple's pass, so a table that combines the two must list King's entries as its own and
// Gaple's as the fallback.
inline constexpr int CLI_KING_GET_CARD = 0x2016, SVR_KING_GET_CARD = 0x2016;
inline constexpr int CLI_KING_OUT_CARD = 0x2017, SVR_KING_OUT_CARD = 0x2017;
inline constexpr int CLI_KING_PK = 0x2018, SVR_KING_PK = 0x2018;
// One above Gaple's SVR_TEXAS_FRESH_MONEY, which is 0x2100.
inline constexpr int SVR_KING_FRESH_MONEY = 0x2101;
// The broadcasts are shuffled against Gaple's: 0x4003 is an action here but a played card there,
// King's played card is 0x4005, and Gaple's action, 0x4008, is GET_CARD here.
inline constexpr int SVR_KING_BROADCAST_ACTION = 0x4003;
inline constexpr int SVR_KING_BROADCAST_OUT_CARD = 0x4005;
inline constexpr int SVR_KING_BROADCAST_GET_CARD = 0x4008;
}  // namespace king

}  // namespace protocol
