#pragma once

#include "protocol/Fields.h"

// The three-reel drawer of the Gaple, hold'em and Dummy rooms.
namespace protocol::smallslot {

struct GetConfig {
  static constexpr int kCommand = CLI_SMALL_SLOT_CONFIG;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

// A bet and the most it can win.
struct BetLevel {
  int id = 0;
  std::int64_t max = 0;

  void fields(auto& io) { io("id", id)("max", max); }
};

struct Config {
  static constexpr int kCommand = SVR_SMALL_SLOT_CONFIG;
  std::vector<BetLevel> num;

  void fields(auto& io) { io.list("num", num, INT); }
};

struct Buy {
  static constexpr int kCommand = CLI_SMALL_SLOT_BUY;
  int uid = 0;
  int bet = 0;  // a chip's `id`

  void fields(auto& io) { io("uid", uid)("bet", bet); }
};

struct BuyReply {
  static constexpr int kCommand = SVR_SMALL_SLOT_BUY;
  int ret = 0;
  std::int64_t money = 0, winNum = 0;
  int rate = 0, area0 = 0, area1 = 0, area2 = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("money", money)("winNum", winNum)("rate", rate);
    io("area0", area0, BYTE)("area1", area1, BYTE)("area2", area2, BYTE);
  }
};

}  // namespace protocol::smallslot
