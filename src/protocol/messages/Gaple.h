#pragma once

#include "protocol/messages/Room.h"

// Gaple. A tile is a two-digit number, one half in the tens and the other in the units.
namespace protocol::gaple {

inline constexpr int kFirstTile = 0, kLeftEnd = 1, kRightEnd = 2;  // `direction`
inline constexpr int kPlaying = 1;                                 // `tstatus` of a table, `state` of a player

struct Player {
  int uid = 0, seatId = 0;
  std::int64_t money = 0, gold = 0, betmoney = 0;
  std::string userinfo, gameinfo;
  int state = 0, cardNum = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("money", money)("gold", gold)("betmoney", betmoney);
    io.whole("userinfo", userinfo, kMostUserInfoBytes)("gameinfo", gameinfo)("state", state)("cardNum", cardNum, BYTE);
  }
};

// With a game running it is also the snapshot that the table is restored from.
struct LoginReply {
  static constexpr int kCommand = SVR_GAPLE_LOGIN_ROOM;
  int ret = 0;
  int tid = 0, level = 0, tstatus = 0, seatId = kNoSeat;
  std::int64_t money = 0, gold = 0, betmoney = 0;
  std::string gameinfo;
  int state = 0, dealerId = kNoSeat;  // a seat
  int preBet = 0;                     // the ante
  std::vector<int> cards;
  std::vector<Player> users;  // the others
  int time = 0, actionSeatId = kNoSeat;
  int centerCard = -1;  // -1 before the first move
  int leftCard = 0, rightCard = 0;
  std::vector<int> leftCards, rightCards;  // from the centre outward

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("tid", tid)("level", level)("tstatus", tstatus)("seatId", seatId)("money", money)("gold", gold);
    io("betmoney", betmoney)("gameinfo", gameinfo)("state", state)("dealerId", dealerId)("preBet", preBet);
    io.list("cards", cards, BYTE, BYTE).list("users", users, BYTE);
    if (tstatus != kPlaying) return;
    io("time", time)("actionSeatId", actionSeatId)("centerCard", centerCard, BYTE);
    io("leftCard", leftCard, BYTE)("rightCard", rightCard, BYTE);
    io.list("leftCards", leftCards, BYTE, BYTE).list("rightCards", rightCards, BYTE, BYTE);
  }
};

struct Ante {
  int uid = 0;
  std::int64_t money = 0, baseMoney = 0;  // the balance after it, the ante

  void fields(auto& io) { io("uid", uid)("money", money)("baseMoney", baseMoney); }
};

struct Start {
  static constexpr int kCommand = SVR_GAPLE_START;
  int dealerUid = 0, time = 0;
  std::int64_t money = 0, betmoney = 0;
  std::vector<int> cards;  // empty for a watcher
  std::vector<Ante> users;

  void fields(auto& io) {
    io("dealerUid", dealerUid)("time", time)("money", money)("betmoney", betmoney);
    io.list("cards", cards, BYTE, BYTE).list("users", users, INT);
  }
};

// The first turn of a game: any tile may be played.
struct DealerTurn {
  static constexpr int kCommand = SVR_DEALER_ACTION;
  int uid = 0, time = 0;

  void fields(auto& io) { io("uid", uid)("time", time); }
};

struct Turn {
  static constexpr int kCommand = SVR_GAPLE_ACTION;
  int uid = 0, seatId = 0, time = 0;

  void fields(auto& io) { io("uid", uid)("seatId", seatId)("time", time); }
};

struct Play {
  static constexpr int kCommand = CLI_GAPLE_ACTION;
  int uid = 0, cardid = 0, direction = 0;

  void fields(auto& io) { io("uid", uid)("cardid", cardid)("direction", direction); }
};

struct PlayReply {
  static constexpr int kCommand = SVR_GAPLE_OUT_OF_CARD;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct Played {
  static constexpr int kCommand = SVR_GAPLE_BROADCAST_OUT_CARD;
  int uid = 0, cardid = 0, direction = 0, card = 0;
  int leftpoint = 0, rightpoint = 0;  // the open ends after the play
  int leaveNum = 0;                   // tiles left in the hand

  void fields(auto& io) {
    io("uid", uid)("cardid", cardid, BYTE)("direction", direction, BYTE)("card", card, BYTE);
    io("leftpoint", leftpoint, BYTE)("rightpoint", rightpoint, BYTE)("leaveNum", leaveNum, BYTE);
  }
};

struct Pass {
  static constexpr int kCommand = CLI_GAPLE_PASS;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct PassReply {
  static constexpr int kCommand = SVR_TEXAS_PASS;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

// `uid` passed and pays `touid`.
struct PassPaid {
  static constexpr int kCommand = SVR_TEXAS_BROADCAST_PASS;
  int uid = 0;
  std::int64_t money = 0, losemoney = 0;
  int touid = 0;
  std::int64_t tomoney = 0, winmoney = 0;

  void fields(auto& io) {
    io("uid", uid)("money", money)("losemoney", losemoney)("touid", touid)("tomoney", tomoney)("winmoney", winmoney);
  }
};

struct Hand {
  int uid = 0;
  std::vector<int> cards;

  void fields(auto& io) { io("uid", uid).list("cards", cards, BYTE, BYTE); }
};

struct ShowCards {
  static constexpr int kCommand = SVR_GAPLE_SHOW_CARD;
  static constexpr int kWentOut = 0, kBlocked = 1;
  int ret = 0;
  std::vector<Hand> users;
  int rate = 0;

  void fields(auto& io) { io("ret", ret, BYTE).list("users", users, INT)("rate", rate); }
};

struct Outcome {
  int uid = 0, exp = 0, losetimes = 0, wintimes = 0, changeexp = 0;
  std::int64_t money = 0, gold = 0;
  std::int64_t gamemoney = 0;  // won or lost

  void fields(auto& io) {
    io("uid", uid)("exp", exp)("losetimes", losetimes)("wintimes", wintimes)("changeexp", changeexp);
    io("money", money)("gold", gold)("gamemoney", gamemoney);
  }
};

struct Result {
  static constexpr int kCommand = SVR_TEXAS_RESULT;
  int rate = 0;
  std::vector<Outcome> users;

  void fields(auto& io) { io("rate", rate).list("users", users, INT); }
};

}  // namespace protocol::gaple
