/*
 * Describes the messages of a Hundred table, where seated players are named one by one and the
 * rest of the crowd is summed up. Each struct hands its members to a visitor, io, in message
 * order, and flags met on the way decide which later members are visited. LoginReply gives the
 * whole table, Start opens a game, the bet messages update region totals, and GameOver closes it
 * with results per player and per region. The pot and the list of unseated players are asked for
 * separately.
 */
#pragma once

#include "protocol/messages/Banker.h"

// Hundred. Seat 0 and region 0 are the banker's; uid 0 is the house.
namespace protocol::hundred {

struct Player {
  int uid = 0, seatId = 0;
  std::int64_t money = 0, gold = 0;
  std::string userinfo, gameinfo;
  int playerStatus = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("money", money)("gold", gold)
        .whole("userinfo", userinfo, kMostUserInfoBytes)("gameinfo", gameinfo)("playerStatus", playerStatus);
  }
};

struct Region {
  // betAmount and regionTotalBet are kept apart so that the own share can be shown within the
  // region's total.
  int regionId = 0;
  std::int64_t betAmount = 0;  // the own bets
  std::int64_t regionTotalBet = 0;
  int point = 0, cardType = 0;
  std::vector<int> cards;

  void fields(auto& io) {
    io("regionId", regionId)("betAmount", betAmount);
    io("regionTotalBet", regionTotalBet)("point", point)("cardType", cardType).list("cards", cards, INT, BYTE);
  }
};

// A past game: 1 where the region beat the banker.
struct Record {
  int spade = 0, heart = 0, club = 0, diamond = 0;

  void fields(auto& io) {
    io("spade", spade, BYTE)("heart", heart, BYTE)("club", club, BYTE)("diamond", diamond, BYTE);
  }
};

struct LoginReply {
  static constexpr int kCommand = SVR_HUNDRED_LOGIN_ROOM;
  int ret = 0;
  int tid = 0, level = 0, seatId = kNoSeat;
  std::int64_t money = 0, gold = 0;
  std::string gameinfo;
  int playerStatus = 0;
  int isQueue = 0;  // a refusal carries it too
  std::vector<Player> sitPlayers;
  // The zeros are meaningful: dealerUid 0 is the house and dealerSeatId 0 the banker's seat. The
  // own seatId therefore starts as kNoSeat instead.
  int tableStatus = 0, leftTime = 0, dealerUid = 0, dealerSeatId = 0;
  std::int64_t totalPot = 0;
  std::vector<Region> regions;
  std::vector<Record> records;  // oldest first
  int otherPlayerCount = 0;
  std::int64_t totalLimit = 0;  // -1: none
  std::int64_t selfLimit = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    // With no braces, the condition covers the single chained statement that ends at playerStatus.
    if (ret == 0)
      io("tid", tid)("level", level)("seatId", seatId)("money", money)("gold", gold)("gameinfo", gameinfo)(
          "playerStatus", playerStatus);
    // Visited on both paths, so it must stay between the two tests. With ret 0 the order is ret,
    // tid to playerStatus, isQueue, then the table; with ret 5 it is ret, isQueue and the end.
    io("isQueue", isQueue, BYTE);
    if (ret != 0) return;
    io.list("sitPlayers", sitPlayers, BYTE)("tableStatus", tableStatus)("leftTime", leftTime);
    io("dealerUid", dealerUid)("dealerSeatId", dealerSeatId)("totalPot", totalPot).list("regions", regions, INT);
    io.list("records", records, INT)("otherPlayerCount", otherPlayerCount)("totalLimit", totalLimit);
    io("selfLimit", selfLimit);
  }
};

struct Start {
  static constexpr int kCommand = SVR_HUNDRED_BROADCAST_START;
  int tableStatus = 0, dealerUid = 0, dealerSeatId = 0, leftTime = 0;
  std::int64_t totalPot = 0, totalLimit = 0, selfLimit = 0;

  void fields(auto& io) {
    io("tableStatus", tableStatus)("dealerUid", dealerUid)("dealerSeatId", dealerSeatId)("leftTime", leftTime);
    // The limits come again with each start message, in the same order as in LoginReply but next
    // to totalPot.
    io("totalPot", totalPot)("totalLimit", totalLimit)("selfLimit", selfLimit);
  }
};

struct Bet {
  static constexpr int kCommand = CLI_HUNDRED_USER_BET;
  int uid = 0, regionId = 0;
  std::int64_t betAmount = 0;

  void fields(auto& io) { io("uid", uid)("regionId", regionId)("betAmount", betAmount); }
};

struct BetReply {
  static constexpr int kCommand = SVR_HUNDRED_USER_BET;
  // Gets no special path in fields: like any ret but 0 it ends the message, so money and
  // regionTotalBet hold no new figures then.
  static constexpr int kLimitReached = 13;
  int ret = 0;
  std::int64_t money = 0;
  // betAmount is an int here but 64-bit in Bet. No width is written in either call, so the
  // member's type is all that tells io the difference, and changing it may change the layout.
  int regionId = 0, betAmount = 0;
  std::int64_t regionTotalBet = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("money", money)("regionId", regionId)("betAmount", betAmount)("regionTotalBet", regionTotalBet);
  }
};

struct SeatedBet {
  static constexpr int kCommand = SVR_HUNDRED_BROADCAST_USER_BET;
  int uid = 0;
  std::int64_t money = 0;
  // An int as in BetReply, while CrowdBet and Region use 64 bits for the same name.
  int regionId = 0, betAmount = 0;
  std::int64_t regionTotalBet = 0;

  void fields(auto& io) {
    io("uid", uid)("money", money)("regionId", regionId)("betAmount", betAmount)("regionTotalBet", regionTotalBet);
  }
};

// The bets of the players without a seat, summed.
struct CrowdBet {
  static constexpr int kCommand = SVR_HUNDRED_BROADCAST_OHTER_USER_BET;
  int regionId = 0;
  std::int64_t betAmount = 0, regionTotalBet = 0;

  void fields(auto& io) { io("regionId", regionId)("betAmount", betAmount)("regionTotalBet", regionTotalBet); }
};

// One player's result. It also travels alone.
struct Outcome {
  static constexpr int kCommand = SVR_HUNDRED_BROADCAST_OTHER_GAME_OVER;
  int uid = 0;
  std::int64_t money = 0;
  // Indexed from 0 for regions that count from 1: region 3 is deltaRegion[2]. Region 0, the
  // banker's, has no entry. The braces start all four at 0.
  std::array<int, 4> deltaRegion{};  // regions 1 to 4
  std::int64_t deltaMoney = 0;

  // The array goes through the plain call and not list, as its length is fixed by its type.
  void fields(auto& io) { io("uid", uid)("money", money)("deltaRegion", deltaRegion)("deltaMoney", deltaMoney); }
};

struct Heap {
  int regionId = 0, cardType = 0, point = 0;
  std::int64_t betAmount = 0, regionDeltaMoney = 0;
  int odds = 0, isWin = 0, isExistOtherWin = 0;
  std::vector<int> cards;

  void fields(auto& io) {
    io("regionId", regionId)("cardType", cardType)("point", point)("betAmount", betAmount);
    io("regionDeltaMoney", regionDeltaMoney)("odds", odds)("isWin", isWin, BYTE);
    io("isExistOtherWin", isExistOtherWin, BYTE).list("cards", cards, INT, BYTE);
  }
};

struct GameOver {
  static constexpr int kCommand = SVR_HUNDRED_BROADCAST_GAME_OVER;
  std::int64_t totalPot = 0;
  std::vector<Outcome> users;  // the seated players
  std::vector<Heap> dealCardInfo;
  int isNoSeatPlayer = 0;
  // The receiver's own result when unseated, since users covers only seated players. It reuses
  // Outcome, which also exists as a message of its own.
  std::optional<Outcome> own;
  int isPotPrize = 0;
  std::int64_t myPotPrize = 0;
  int maxWinner = 0;
  std::int64_t maxWinnerPrize = 0;

  void fields(auto& io) {
    io("totalPot", totalPot).list("users", users, INT);
    io.list("dealCardInfo", dealCardInfo, INT)("isNoSeatPlayer", isNoSeatPlayer, BYTE);
    // With isNoSeatPlayer 0 own stays empty and isPotPrize follows at once; with 1 a whole Outcome
    // lies between them. The flag must therefore be visited before this test.
    if (isNoSeatPlayer == 1) io("own", own);
    io("isPotPrize", isPotPrize, BYTE);
    // Without a prize these three are not part of the message and keep their zeros, so check
    // isPotPrize before reading maxWinner as a uid.
    if (isPotPrize == 1) io("myPotPrize", myPotPrize)("maxWinner", maxWinner)("maxWinnerPrize", maxWinnerPrize);
  }
};

struct GetPotInfo {
  static constexpr int kCommand = CLI_HUNDRED_GET_POT_INFO;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct PotInfo {
  static constexpr int kCommand = SVR_HUNDRED_GET_POT_INFO;
  std::int64_t potPrize = 0;
  int lastBestWinUid = 0;
  std::int64_t lastBestWinPrize = 0;

  void fields(auto& io) {
    io("potPrize", potPrize)("lastBestWinUid", lastBestWinUid)("lastBestWinPrize", lastBestWinPrize);
  }
};

struct GetPlayerList {
  static constexpr int kCommand = CLI_HUNDRED_GET_PLAYER_LIST;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

// The uids of the players without a seat.
struct PlayerList {
  static constexpr int kCommand = SVR_HUNDRED_GET_PLAYER_LIST;
  std::vector<int> playerList;

  // Only one width is given, so the uids take io's default, while the card lists add BYTE for
  // their elements.
  void fields(auto& io) { io.list("playerList", playerList, INT); }
};

}  // namespace protocol::hundred
