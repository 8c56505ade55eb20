/*
 * Describes the messages of a Pok Deng table, from login through betting, the dealt hand and each
 * player's choice to the shown cards and the settlement. Each struct hands its members to a
 * visitor, io, in message order. Two kinds of test shorten a message: a ret other than 0 ends a
 * reply that carries data, and an operType other than kDouble leaves out the money. The own
 * player's data comes directly in LoginReply, the others' as Player records.
 */
#pragma once

#include "protocol/messages/Banker.h"

// Pok Deng.
namespace protocol::pokdeng {

// tState, uState and operType are separate scales that share numbers: 1 is kBetting, kPlaying or
// kDouble depending on the member. A default tState of 0 reads as kFinished.
inline constexpr int kFinished = 0, kBetting = 1, kOperating = 2, kWaiting = 3;  // `tState`
// kStanding is below zero, so an untouched uState of 0 means kSeated, not standing.
inline constexpr int kStanding = -1, kSeated = 0, kPlaying = 1, kReady = 2;      // `uState`
// Starts at 1, which leaves the default operType of 0 matching no choice.
inline constexpr int kDouble = 1, kDraw = 2, kStay = 3;                          // `operType`

struct Player {
  int uid = 0, seatId = 0;
  std::int64_t money = 0, gold = 0, bet = 0;
  std::string userinfo, gameinfo;
  int isPokDeng = 0, uState = 0, isShow = 0;
  std::vector<int> cards;
  int cardType = 0, multiple = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("money", money)("gold", gold)("bet", bet)
        .whole("userinfo", userinfo, kMostUserInfoBytes)("gameinfo", gameinfo);
    io("isPokDeng", isPokDeng, BYTE)("uState", uState)("isShow", isShow, BYTE);
    io.list("cards", cards, BYTE, BYTE)("cardType", cardType)("multiple", multiple);
  }
};

struct LoginReply {
  static constexpr int kCommand = SVR_POKDENG_LOGIN_ROOM;
  int ret = 0;
  // Only the own seat starts as kNoSeat; dSeatId and operSeatId start at 0, so do not test those
  // against kNoSeat to see whether they were filled.
  int tid = 0, level = 0, tState = 0, seatId = kNoSeat;
  std::int64_t money = 0, gold = 0, bet = 0;
  std::string gameinfo;
  int isPokDeng = 0, uState = 0, isShow = 0, isQueue = 0;
  std::vector<int> cards;
  int cardType = 0, multiple = 0, dSeatId = 0, operSeatId = 0, operTime = 0;
  std::vector<Player> users;  // the others
  int leastBet = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    // isQueue lies behind this return, so a refused login says nothing about a queue and leaves it
    // at 0.
    if (ret != 0) return;
    io("tid", tid)("level", level)("tState", tState)("seatId", seatId)("money", money)("gold", gold)("bet", bet);
    io("gameinfo", gameinfo)("isPokDeng", isPokDeng, BYTE)("uState", uState)("isShow", isShow, BYTE);
    io("isQueue", isQueue, BYTE).list("cards", cards, BYTE, BYTE)("cardType", cardType)("multiple", multiple);
    io("dSeatId", dSeatId)("operSeatId", operSeatId)("operTime", operTime).list("users", users, BYTE);
    // Last in the message, after the list of the others, so it can be reached only when each
    // Player has been gone through in full.
    io("leastBet", leastBet);
  }
};

struct Start {
  static constexpr int kCommand = SVR_POKDENG_BROADCAST_START;
  int tState = 0, uid = 0, dSeatId = 0, time = 0;

  void fields(auto& io) { io("tState", tState)("uid", uid)("dSeatId", dSeatId)("time", time); }
};

struct Bet {
  static constexpr int kCommand = CLI_POKDENG_BET;
  int uid = 0;
  std::int64_t bet = 0;

  void fields(auto& io) { io("uid", uid)("bet", bet); }
};

struct BetReply {
  static constexpr int kCommand = SVR_POKDENG_BET;
  int ret = 0;
  std::int64_t usermoney = 0, bet = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    // On a refusal usermoney stays at its default and must not be taken for the balance.
    if (ret != 0) return;
    io("usermoney", usermoney)("bet", bet);
  }
};

struct OtherBet {
  static constexpr int kCommand = SVR_POKDENG_BROADCAST_BET;
  int uid = 0;
  std::int64_t usermoney = 0, bet = 0;

  void fields(auto& io) { io("uid", uid)("usermoney", usermoney)("bet", bet); }
};

struct HandCard {
  static constexpr int kCommand = SVR_POKDENG_HANDCARD;
  // The two cards are separate members and not a list, so the message has room for exactly two and
  // carries no count. Later cards come one at a time in OperReply.
  int fromSeatId = 0, card1 = 0, card2 = 0, cardType = 0, multiple = 0;

  void fields(auto& io) {
    io("fromSeatId", fromSeatId)("card1", card1, BYTE)("card2", card2, BYTE);
    io("cardType", cardType)("multiple", multiple);
  }
};

struct Turn {
  static constexpr int kCommand = SVR_POKDENG_BROADCAST_CUR_OPER;
  int seatId = 0, operTime = 0;

  void fields(auto& io) { io("seatId", seatId)("operTime", operTime); }
};

struct Oper {
  static constexpr int kCommand = CLI_POKDENG_OPER;
  int uid = 0, operType = 0;

  void fields(auto& io) { io("uid", uid)("operType", operType); }
};

struct OperReply {
  static constexpr int kCommand = SVR_POKDENG_OPER;
  int ret = 0;
  int operType = 0, card = 0, cardType = 0, multiple = 0;
  std::int64_t usermoney = 0, bet = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("operType", operType)("card", card, BYTE)("cardType", cardType)("multiple", multiple);
    // A doubled bet is the one choice that changes the money. With operType 1 usermoney and bet
    // follow; with 2 or 3 the message ends after multiple and both keep 0, which is not a balance.
    // operType must be visited before this test.
    if (operType == kDouble) io("usermoney", usermoney)("bet", bet);
  }
};

struct OtherOper {
  static constexpr int kCommand = SVR_POKDENG_BROADCAST_USER_OPER;
  int uid = 0, operType = 0;
  std::int64_t usermoney = 0, bet = 0;

  void fields(auto& io) {
    io("uid", uid)("operType", operType);
    // Same rule as in OperReply, so the two tests have to change together. No card is passed here:
    // the others learn that a player drew, not what.
    if (operType == kDouble) io("usermoney", usermoney)("bet", bet);
  }
};

struct ShownHand {
  int uid = 0, seatId = 0, cardType = 0, multiple = 0;
  std::vector<int> cards;

  void fields(auto& io) {
    // The cards close the record, after the cardType and multiple that go with them.
    io("uid", uid)("seatId", seatId)("cardType", cardType)("multiple", multiple).list("cards", cards, BYTE, BYTE);
  }
};

struct ShowCards {
  static constexpr int kCommand = SVR_POKDENG_BROADCAST_SHOWCARD;
  std::vector<ShownHand> users;

  void fields(auto& io) { io.list("users", users, INT); }
};

struct Outcome {
  int uid = 0, seatId = 0, exp = 0, winCounts = 0, loseCounts = 0, chgexp = 0;
  std::int64_t usermoney = 0, gold = 0;
  std::int64_t chgmoney = 0;  // won or lost, without the returned stake

  void fields(auto& io) {
    // The counters take one call chain and the 64-bit amounts the next; to the visitor it is one
    // unbroken sequence.
    io("uid", uid)("seatId", seatId)("exp", exp)("winCounts", winCounts)("loseCounts", loseCounts)("chgexp", chgexp);
    io("usermoney", usermoney)("gold", gold)("chgmoney", chgmoney);
  }
};

struct GameOver {
  static constexpr int kCommand = SVR_POKDENG_BROADCAST_GAME_OVER;
  std::vector<Outcome> users;

  void fields(auto& io) { io.list("users", users, INT); }
};

}  // namespace protocol::pokdeng
