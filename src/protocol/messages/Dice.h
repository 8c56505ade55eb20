/*
 * Describes the messages of the dice table as plain structs, each walking its members through a
 * visitor, io, that the caller hands to fields. The order of the io calls is the order of the
 * message, so members can't be reordered there freely. Structs with a kCommand are whole messages;
 * Stake, Player, Roll, SettledBet and Outcome have none and travel as list elements inside
 * LoginReply and GameEnd.
 */
#pragma once

#include "protocol/messages/Room.h"

// Hi-Lo and fish-prawn-crab.
namespace protocol::dice {

struct Stake {
  int type = 0, param = 0;
  std::int64_t money = 0;

  void fields(auto& io) { io("type", type)("param", param)("money", money); }
};

struct Player {
  int uid = 0, seatId = 0;
  std::int64_t money = 0, gold = 0;
  std::string userinfo, gameinfo;
  std::vector<Stake> betinfo;

  void fields(auto& io) {
    // userinfo goes through whole with a byte limit, gameinfo through the plain call without one.
    io("uid", uid)("seatId", seatId)("money", money)("gold", gold)
        .whole("userinfo", userinfo, kMostUserInfoBytes)("gameinfo", gameinfo);
    io.list("betinfo", betinfo, INT);
  }
};

struct Roll {
  int p1 = 0, p2 = 0, p3 = 0;

  void fields(auto& io) { io("p1", p1, BYTE)("p2", p2, BYTE)("p3", p3, BYTE); }
};

struct LoginReply {
  static constexpr int kCommand = SVR_DICE_LOGIN_ROOM;
  static constexpr int kSettling = 3;
  int ret = 0;
  int tid = 0, level = 0, state = 0;
  std::vector<Player> users;
  int time = 0;
  std::vector<Roll> points;
  // Optional, so that a reply without the field can be told from a last win of 0.
  std::optional<std::int64_t> lastwinmoney;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    // A refusal ends the message after ret: with ret 1 nothing below is visited, and in a fresh
    // struct state stays 0 and the lists stay empty.
    if (ret != 0) return;
    io("tid", tid)("level", level)("state", state).list("users", users, BYTE)("time", time).list("points", points, INT);
    // This test needs state to have been visited first, so a visitor that fills the struct decides
    // by the received value: 3 adds the field, 2 leaves it empty.
    if (state == kSettling) io("lastwinmoney", lastwinmoney);
  }
};

struct Bet {
  static constexpr int kCommand = CLI_DICE_BET;
  int uid = 0, type = 0, param = 0;
  std::int64_t money = 0;

  void fields(auto& io) { io("uid", uid)("type", type)("param", param)("money", money); }
};

struct BetReply {
  static constexpr int kCommand = SVR_DICE_BET;
  int ret = 0;
  int type = 0, param = 0;
  std::int64_t money = 0, allmoney = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("type", type)("param", param)("money", money)("allmoney", allmoney);
  }
};

struct Rebet {
  static constexpr int kCommand = CLI_DICE_REBET;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct RebetReply {
  static constexpr int kCommand = SVR_DICE_REBET;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct Start {
  static constexpr int kCommand = SVR_DICE_START;

  // The command alone is the message; the empty method lets it be visited like the others.
  void fields(auto&) {}
};

struct StartBet {
  static constexpr int kCommand = SVR_DICE_START_BET;
  int time = 0;

  void fields(auto& io) { io("time", time); }
};

struct OtherBet {
  static constexpr int kCommand = SVR_DICE_OTHER_BET;
  int uid = 0, seatId = 0, type = 0, param = 0;
  std::int64_t money = 0, allmoney = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("type", type)("param", param)("money", money)("allmoney", allmoney);
  }
};

struct SettledBet {
  int type = 0, point = 0, multiple = 0;
  std::int64_t chip = 0, win = 0;

  void fields(auto& io) {
    // chip and win name ULONG outright, while the other 64-bit amounts at this table leave the
    // width to io.
    io("type", type)("point", point)("multiple", multiple)("chip", chip, ULONG)("win", win, ULONG);
  }
};

struct Outcome {
  int uid = 0, seatId = 0, exp = 0, wintimes = 0, losetimes = 0, changeExp = 0;
  std::int64_t allmoney = 0, gold = 0;
  std::vector<SettledBet> betInfo;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("exp", exp)("wintimes", wintimes)("losetimes", losetimes)("changeExp", changeExp);
    io("allmoney", allmoney)("gold", gold).list("betInfo", betInfo, INT);
  }
};

struct GameEnd {
  static constexpr int kCommand = SVR_DICE_GAME_END;
  // Same layout as Roll, but spelled out, so a change to Roll does not reach this message.
  int p1 = 0, p2 = 0, p3 = 0;
  std::vector<Outcome> user;

  void fields(auto& io) { io("p1", p1, BYTE)("p2", p2, BYTE)("p3", p3, BYTE).list("user", user, INT); }
};

}  // namespace protocol::dice
