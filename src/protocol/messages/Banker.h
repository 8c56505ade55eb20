/*
 * Pairs the requests to join, leave or list the queue and to step down with their replies, and
 * adds the notice of a new banker. The order of calls in each fields() is the order on the wire,
 * so moving one changes the format for reading and writing alike.
 */
#pragma once

#include "protocol/messages/Room.h"

// The queue for the banker's seat, which Pok Deng and Hundred share. Uid 0 is the house.
namespace protocol::banker {

struct Grab {
  static constexpr int kCommand = CLI_POKDENG_GRAB_DEALER;
  static constexpr int kLeave = 0, kJoin = 1;
  int uid = 0, operType = 0;

  void fields(auto& io) { io("uid", uid)("operType", operType); }
};

struct GrabReply {
  static constexpr int kCommand = SVR_POKDENG_GRAB_DEALER;
  static constexpr int kLeft = 3, kQueueFull = 4;  // 1 and 2: too little money
  int ret = 0;
  int queueNum = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    // A refusal ends here: ret 4 travels as one byte, ret 0 as five with the queueNum. After a
    // refusal a reader leaves queueNum at 0, which says nothing about the queue.
    if (ret != 0) return;
    io("queueNum", queueNum);
  }
};

// The banker steps down. Hundred sends `uid` alone.
struct Quit {
  static constexpr int kCommand = CLI_POKDENG_NOT_BE_DEALER;
  int uid = 0, seatId = 0;

  void fields(auto& io) { io("uid", uid)("seatId", seatId); }
};

struct QuitReply {
  static constexpr int kCommand = SVR_POKDENG_NOT_BE_DEALER;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct GetQueue {
  static constexpr int kCommand = CLI_POKDENG_REQUEST_D_QUEUE;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct Candidate {
  int uid = 0;
  std::string userinfo;
  std::int64_t money = 0;

  // An overlong userinfo reads as empty while uid and money still arrive, so a candidate may lack
  // it.
  void fields(auto& io) { io("uid", uid).whole("userinfo", userinfo, kMostUserInfoBytes)("money", money); }
};

struct Queue {
  static constexpr int kCommand = SVR_POKDENG_D_QUEUE_RESPONSE;
  std::vector<Candidate> users;

  void fields(auto& io) { io.list("users", users, INT); }
};

struct Changed {
  static constexpr int kCommand = SVR_POKDENG_BROADCAST_CHG_DEALER;
  int uid = 0, seatId = 0;

  void fields(auto& io) { io("uid", uid)("seatId", seatId); }
};

}  // namespace protocol::banker
