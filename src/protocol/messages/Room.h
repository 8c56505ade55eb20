#pragma once

#include "protocol/Fields.h"

// What the rooms have in common. Each is one type in every game, so that it is handled once; where a game numbers it or
// lays it out in its own way, its table sees to that. `money` is a balance, `curry` the stack at a betting table
// (hold'em, QiuQiu, Sangong); a member that a game's layout lacks keeps its default.
namespace protocol {

inline constexpr int kNoSeat = -1;  // in a request: any free seat

// A player's user info is the JSON that their own client wrote, and the server passes it on as it came. This is far
// more than any client writes of itself: a client reads no longer one.
inline constexpr std::size_t kMostUserInfoBytes = 16 << 10;

// Why a room login or a seat is refused.
namespace refusal {
inline constexpr int kLoginError = 3, kNoTable = 4, kTableFull = 6, kSeatTaken = 8, kTooPoor = 14, kTooRich = 15;
}

// Why the server stands a player up.
namespace stand_reason {
inline constexpr int kAsked = 0, kIdle = 1, kOutOfMoney = 2, kNotice = 3;
}

// Answered by the game's own LoginReply.
struct LoginRoom {
  static constexpr int kCommand = CLI_DICE_LOGIN_ROOM;
  int uid = 0, gameId = 0, tid = 0;
  std::string userinfo;

  void fields(auto& io) { io("uid", uid)("gameId", gameId)("tid", tid)("userinfo", userinfo); }
};

struct ExitRoom {
  static constexpr int kCommand = CLI_DICE_EXIT_ROOM;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

// The dice games send `money` alone.
struct ExitReply {
  static constexpr int kCommand = SVR_DICE_EXIT_ROOM;
  int ret = 0;
  std::int64_t money = 0, curry = 0, gold = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("money", money)("gold", gold);
  }
};

struct PlayerLeft {
  static constexpr int kCommand = SVR_DICE_OUT_ROOM;
  int uid = 0, seatId = 0;

  void fields(auto& io) { io("uid", uid)("seatId", seatId); }
};

struct ServerStop {
  static constexpr int kCommand = SVR_DICE_STOP;
  int ret = 0;

  void fields(auto& io) { io("ret", ret); }
};

struct ChangeTable {
  static constexpr int kCommand = CLI_POKDENG_CHG_TABLE;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct ChangeTableReply {
  static constexpr int kCommand = SVR_POKDENG_CHG_TABLE;
  static constexpr int kRefused = 1, kTooPoor = 3;
  int ret = 0;
  int tid = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("tid", tid);
  }
};

struct SitDown {
  static constexpr int kCommand = CLI_DICE_SITDOWN;
  int uid = 0, seatId = kNoSeat;

  void fields(auto& io) { io("uid", uid)("seatId", seatId); }
};

struct SitReply {
  static constexpr int kCommand = SVR_DICE_SIT_DOWN;
  int ret = 0;
  int seatId = 0;
  std::int64_t money = 0, curry = 0;
  std::int64_t gold = 0;  // Pok Deng and Hundred

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("seatId", seatId)("money", money);
  }
};

// A player sat down. The dice games send no `gold`, the betting tables no `gameinfo`.
struct SatDown {
  static constexpr int kCommand = SVR_DICE_BROADCAST_DOWN;
  int uid = 0, seatId = 0;
  std::int64_t money = 0, curry = 0, gold = 0;
  std::string userinfo, gameinfo;
  int state = 0;  // the betting tables, Dummy and Hundred

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("money", money)("gold", gold).whole("userinfo", userinfo, kMostUserInfoBytes);
    io("gameinfo", gameinfo);
  }
};

struct StandUp {
  static constexpr int kCommand = CLI_DICE_STANDUP;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

// The own player stood up. The betting tables send it only in reply to StandUp, without seat and reason.
struct SelfStood {
  static constexpr int kCommand = SVR_DICE_SIT_UP;
  int ret = 0;
  int seatId = kNoSeat, reason = 0;
  std::int64_t money = -1;  // negative: unchanged, as always in King
  std::int64_t curry = 0;

  void fields(auto& io) { io("ret", ret, BYTE)("seatId", seatId)("reason", reason)("money", money); }
};

// A player stood up. Only the betting tables and Hundred send `reason` and `money`.
struct StoodUp {
  static constexpr int kCommand = SVR_DICE_BROADCAST_STANDUP;
  int uid = 0, seatId = 0, reason = 0;
  std::int64_t money = -1;

  void fields(auto& io) { io("uid", uid)("seatId", seatId); }
};

struct SendChat {
  static constexpr int kCommand = CLI_DICE_SEND_CHAT;
  int uid = 0;
  std::string chatInfo;

  void fields(auto& io) { io("uid", uid)("chatInfo", chatInfo); }
};

// The server passes the line on as its sender wrote it.
struct Chat {
  static constexpr int kCommand = SVR_DICE_SEND_CHAT;
  // The most that the chat's input takes, 224 characters, of 4 bytes at most.
  static constexpr std::size_t kMostMessageBytes = 224 * 4;
  int uid = 0;
  std::string message;

  void fields(auto& io) { io("uid", uid).cut("message", message, kMostMessageBytes); }
};

// Travels both ways.
struct Face {
  static constexpr int kCommand = CLI_DICE_SEND_FACE;
  // Far more than the number of any expression: a client keeps no more of another's.
  static constexpr std::size_t kMostInfoBytes = 16;
  int uid = 0;
  std::string info;  // the expression's number

  void fields(auto& io) { io("uid", uid)("info", info); }
};

// Travels both ways.
struct AddFriend {
  static constexpr int kCommand = CLI_DICE_ADD_FRIEND;
  int sendUid = 0, toUid = 0;

  void fields(auto& io) { io("sendUid", sendUid)("toUid", toUid); }
};

struct SendProp {
  static constexpr int kCommand = CLI_DICE_SEND_PRO;
  int uid = 0, duid = 0, id = 0;
  std::int64_t money = 0;  // the fee

  void fields(auto& io) { io("uid", uid)("duid", duid)("id", id)("money", money); }
};

struct SendPropReply {
  static constexpr int kCommand = SVR_DICE_SEND_PRO;
  static constexpr int kTooPoor = 1;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct PropThrown {
  static constexpr int kCommand = SVR_DICE_PROP;
  int uid = 0, tuid = 0;
  std::int64_t curry = 0, money = 0;
  int id = 0;

  void fields(auto& io) { io("uid", uid)("tuid", tuid)("money", money)("id", id); }
};

// A tip for the dealer.
struct Tip {
  static constexpr int kCommand = CLI_DICE_DEALER_FEE;
  int uid = 0;
  std::int64_t money = 0;

  void fields(auto& io) { io("uid", uid)("money", money); }
};

// On success it goes to the whole table.
struct Tipped {
  static constexpr int kCommand = SVR_DICE_DEALER_FEE;
  int ret = 0;
  int uid = 0;
  std::int64_t curry = 0, money = 0, tips = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("uid", uid)("money", money)("tips", tips);
  }
};

// A JSON message to the whole table, such as a gift. Travels both ways, and the server passes it on as it came.
struct CommonBroadcast {
  static constexpr int kCommand = CLI_COMMON_BROADCAST;
  // Far more than any message that a client sends, such as a gift to every seat: a client reads no longer one.
  static constexpr std::size_t kMostMsgBytes = 16 << 10;
  int uid = 0;
  std::string msg;

  void fields(auto& io) { io("uid", uid)("msg", msg); }
};

struct UpdateUserInfo {
  static constexpr int kCommand = CLI_UPDATE_USERINFO;
  int uid = 0;
  std::string userinfo;

  void fields(auto& io) { io("uid", uid)("userinfo", userinfo); }
};

// A player's balances.
struct RefreshMoneyUid {
  static constexpr int kCommand = SVR_REFRESH_MONEY_UID;
  int uid = 0;
  std::int64_t money = 0, gold = 0, safebox = 0;

  void fields(auto& io) { io("uid", uid)("money", money)("gold", gold)("safebox", safebox); }
};

// Asks for the own balances. Only Gaple and hold'em have a format for it and for its reply.
struct FreshMoney {
  static constexpr int kCommand = CLI_FRESH_MONEY;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct FreshMoneyReply {
  static constexpr int kCommand = SVR_FRESH_MONEY;
  int uid = 0;
  std::int64_t money = 0, safebox = 0, gold = 0;

  void fields(auto& io) { io("uid", uid)("money", money)("safebox", safebox)("gold", gold); }
};

// Seconds until the next game of Gaple, King or Dummy.
struct ReadyTime {
  static constexpr int kCommand = gaple::SVR_GAPLE_READY_TIME;
  int time = 0;

  void fields(auto& io) { io("time", time, BYTE); }
};

// Whether the server plays for the own seat in Gaple, King or Dummy.
struct AutoPlay {
  static constexpr int kCommand = gaple::SVR_GAPLE_CANCEL_TRUSTSHIP;
  int isAuto = 0;  // 1 on, 0 off

  void fields(auto& io) { io("isAuto", isAuto, BYTE); }
};

struct CancelAutoPlay {
  static constexpr int kCommand = gaple::CLI_GAPLE_CANCEL_TRUSTSHIP;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

}  // namespace protocol
