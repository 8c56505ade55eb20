#pragma once

#include "protocol/Fields.h"

// The messages of the connection itself, which mean the same in every place.
namespace protocol {

struct ServerLogin {
  static constexpr int kCommand = CLI_DICE_LOGIN;
  int uid = 0;
  std::string token, version, channel;
  int deviceId = 0;

  void fields(auto& io) {
    io("uid", uid).secret("token", token)("version", version)("channel", channel)("deviceId", deviceId);
  }
};

struct ServerLoginReply {
  static constexpr int kCommand = SVR_DICE_LOGIN;
  static constexpr int kNotSeated = 0, kStillSeated = 1, kUnknownUser = 2, kBadToken = 3;
  int ret = 0;
  int table = 0, GameId = 0;
  std::string IP;
  int port = 0, level = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != kNotSeated && ret != kStillSeated) return;
    io("table", table)("GameId", GameId)("IP", IP)("port", port)("level", level, SHORT);
  }
};

// The account has signed in elsewhere.
struct LandFall {
  static constexpr int kCommand = SVR_LAND_FALL;

  void fields(auto&) {}
};

struct HeartBeat {
  static constexpr int kCommand = CLISVR_HEART_BEAT;
  std::vector<int> random;

  void fields(auto& io) { io.list("random", random); }
};

struct HeartBeatReply {
  static constexpr int kCommand = SVR_HEART_BEAT;
  int random = 0;

  void fields(auto& io) { io("random", random); }
};

struct GetTable {
  static constexpr int kCommand = CLI_DICE_GET_TABLEID;
  int uid = 0, gameId = 0, level = 0;

  void fields(auto& io) { io("uid", uid)("gameId", gameId)("level", level); }
};

struct TableReply {
  static constexpr int kCommand = SVR_DICE_GET_TABLE;
  static constexpr int kNoTable = 1;
  int ret = 0;
  int tid = 0, gameId = 0, level = 0;
  std::string ip;
  int port = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("tid", tid)("gameId", gameId)("level", level)("ip", ip)("port", port);
  }
};

struct Follow {
  static constexpr int kCommand = CLI_FOLLOW;
  int uid = 0, gameId = 0, tid = 0;

  void fields(auto& io) { io("uid", uid)("gameId", gameId)("tid", tid); }
};

struct FollowReply {
  static constexpr int kCommand = SVR_FOLLOW;
  int uid = 0, gameId = 0, tid = 0;

  void fields(auto& io) { io("uid", uid)("gameId", gameId)("tid", tid); }
};

enum class PhpType {
  taskNews = 1,
  purchaseDelivered,
  hallNews,
  chipsFromFriend,
  purchaseRefused,
  feedbackAnswered,
  broadcast,
  invitation,
};

// News relayed from the web service.
struct ServerMessage {
  static constexpr int kCommand = SVR_PHP_MESSAGE;
  // Far more than any news holds, such as a broadcast or an invitation with the words and names of players in it: a
  // client reads no longer one.
  static constexpr std::size_t kMostMsgBytes = 16 << 10;
  std::string msg;  // JSON
  int phpType = 0;  // a PhpType

  void fields(auto& io) { io.whole("msg", msg, kMostMsgBytes)("phpType", phpType); }
};

// The own balances.
struct RefreshMoney {
  static constexpr int kCommand = SVR_REFRESH_MONEY;
  std::int64_t money = 0, gold = 0, safebox = 0;

  void fields(auto& io) { io("money", money)("gold", gold)("safebox", safebox); }
};

}  // namespace protocol
