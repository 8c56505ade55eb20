#pragma once

#include "protocol/MessageRef.h"
#include "protocol/messages/Room.h"

// The betting rounds and pots that hold'em, QiuQiu and Sangong share. Each game numbers them in its own table.
namespace protocol::betting {

inline constexpr int kFold = 1, kCheck = 2, kCall = 3, kRaise = 4;  // `ptype`

struct Turn {
  static constexpr int kCommand = kNumberedByTable;
  int uid = 0, seatId = 0, time = 0;
  std::int64_t call = 0;  // 0: may check
  std::int64_t raiseMin = 0, raiseMax = 0, maxBet = 0, potMoney = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("time", time)("call", call);
    io("raiseMin", raiseMin)("raiseMax", raiseMax)("maxBet", maxBet)("potMoney", potMoney);
  }
};

struct Action {
  static constexpr int kCommand = kNumberedByTable;
  int uid = 0, ptype = 0;
  std::int64_t money = 0;

  void fields(auto& io) { io("uid", uid)("ptype", ptype)("money", money); }
};

struct ActionReply {
  static constexpr int kCommand = kNumberedByTable;
  static constexpr int kRefused = 18;
  int ret = 0;
  int ptype = 0;
  std::int64_t betMoney = 0;  // what the action added
  std::int64_t money = 0, curry = 0;
  std::int64_t betAll = 0;  // the bet now in front of the seat

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("ptype", ptype)("betMoney", betMoney)("money", money)("curry", curry)("betAll", betAll);
  }
};

struct Acted {
  static constexpr int kCommand = kNumberedByTable;
  int uid = 0, seatId = 0, ptype = 0;
  std::int64_t betMoney = 0, money = 0, curry = 0, betAll = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("ptype", ptype)("betMoney", betMoney)("money", money)("curry", curry)("betAll",
                                                                                                           betAll);
  }
};

struct RoundEnd {
  static constexpr int kCommand = kNumberedByTable;
  std::vector<std::int64_t> pots;

  void fields(auto& io) { io.list("pots", pots, INT); }
};

// A player dealt into a hand, with the blind or ante paid.
struct Entrant {
  int uid = 0, seatId = 0;
  std::int64_t money = 0, curry = 0, betNum = 0;

  void fields(auto& io) { io("uid", uid)("seatId", seatId)("money", money)("curry", curry)("betNum", betNum); }
};

struct Pot {
  int id = 0;
  std::int64_t money = 0;

  void fields(auto& io) { io("id", id)("money", money); }
};

struct Winner {
  int uid = 0;
  std::int64_t money = 0;  // the stack once this pot is paid

  void fields(auto& io) { io("uid", uid)("money", money); }
};

struct PaidPot {
  int id = 0;
  std::int64_t money = 0;
  int betSelf = 0;
  std::vector<Winner> users;

  void fields(auto& io) { io("id", id, BYTE)("money", money)("betSelf", betSelf, BYTE).list("users", users, BYTE); }
};

struct PotsPaid {
  static constexpr int kCommand = kNumberedByTable;
  std::vector<PaidPot> pots;

  void fields(auto& io) { io.list("pots", pots, BYTE); }
};

}  // namespace protocol::betting
