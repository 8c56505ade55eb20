/*
 * Describes the slot machine's requests for its configuration, for a spin and for a pick among
 * areas, together with their replies. Each struct lists its members to `io` in message order. The
 * replies to Buy and PickMe stop after a nonzero `ret`, while Config has no `ret` and is visited
 * in full.
 */
#pragma once

#include "protocol/Fields.h"

// The five-reel slot machine. Only the hall table decodes its replies.
namespace protocol::slot {

struct GetConfig {
  static constexpr int kCommand = CLI_SLOT_CONFIG;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct Config {
  static constexpr int kCommand = SVR_SLOT_CONFIG;
  std::int64_t pot = 0;
  std::string config;  // JSON
  int freeNum = 0;

  void fields(auto& io) { io("pot", pot)("config", config)("freeNum", freeNum); }
};

struct Buy {
  static constexpr int kCommand = CLI_SLOT_BUY;
  int uid = 0, gid = 0, type = 1, num = 0;
  std::int64_t money = 0;

  void fields(auto& io) { io("uid", uid)("gid", gid)("type", type)("num", num)("money", money); }
};

// `freeMoney` is optional so that an amount that was not sent stays distinct from an amount of 0.
struct BuyReply {
  static constexpr int kCommand = SVR_SLOT_BUY;
  int ret = 0;
  std::int64_t totlePot = 0, premoney = 0, money = 0, gold = 0;
  int num = 0;
  std::int64_t bet = 0, totleBet = 0, addMoney = 0, reward = 0;
  int freeNum = 0, winNum = 0, isWin = 0, isBigWin = 0, isFreeEnd = 0;
  std::optional<std::int64_t> freeMoney;
  int row = 0, col = 0;
  std::vector<int> ids;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("totlePot", totlePot)("premoney", premoney)("money", money)("gold", gold)("num", num)("bet", bet)("totleBet",
                                                                                                         totleBet);
    io("addMoney", addMoney)("reward", reward)("freeNum", freeNum)("winNum", winNum);
    io("isWin", isWin, BYTE)("isBigWin", isBigWin, BYTE)("isFreeEnd", isFreeEnd, BYTE);
    // `isFreeEnd` has to be visited first, as it decides what comes next. With 1, `freeMoney`
    // stands between it and `row`; with 0, `row` follows at once and `freeMoney` stays empty.
    if (isFreeEnd == 1) io("freeMoney", freeMoney);
    io("row", row, BYTE)("col", col, BYTE).list("ids", ids, INT, BYTE);
  }
};

struct PickMe {
  static constexpr int kCommand = CLI_SLOT_PICKME;
  int uid = 0, area = 0;

  void fields(auto& io) { io("uid", uid)("area", area); }
};

// On refusal the areas and counts keep their 0, so `ret` must be looked at before `area0` to
// `area2` are used.
struct PickMeReply {
  static constexpr int kCommand = SVR_SLOT_PICKME;
  int ret = 0;
  int area0 = 0, area1 = 0, area2 = 0, selectArea = 0, num = 0, freenums = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("area0", area0)("area1", area1)("area2", area2)("selectArea", selectArea)("num", num)("freenums", freenums);
  }
};

}  // namespace protocol::slot
