/*
 * Describes the messages of a King table: login snapshot, start, turns, draws, discards or calls,
 * and the result. Each struct passes its members in message order to a visitor, io, and replies
 * that carry data stop after a ret other than 0. Four of them, LoginReply, Start, CallPaid and
 * Result, use command constants from the gaple namespace with other contents, so a command number
 * alone does not tell which struct to fill; the game in play must be known too.
 */
#pragma once

#include "protocol/messages/Room.h"

// King, the five-player draw-and-discard game.
namespace protocol::king {

inline constexpr int kChoiceTurn = 1, kDiscardTurn = 2;
inline constexpr int kPlaying = 1;  // `tstatus` of a table, `state` of a player

struct Player {
  int uid = 0, seatId = 0;
  std::int64_t money = 0, gold = 0;
  std::string userinfo, gameinfo;
  int state = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("money", money)("gold", gold)
        .whole("userinfo", userinfo, kMostUserInfoBytes)("gameinfo", gameinfo)("state", state);
  }
};

struct RoundPlayer {
  // The hand is given as a count only, the discards as actual cards, so the two say nothing about
  // each other's length.
  int uid = 0, seatId = 0, cardsnum = 0;  // in the hand
  std::vector<int> cards;                 // discarded

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("cardsnum", cardsnum, BYTE).list("cards", cards, BYTE, BYTE);
  }
};

struct LoginReply {
  // Gaple's login reply has this number as well, but there seatId and money follow tstatus, where
  // bet and dealerId stand here.
  static constexpr int kCommand = gaple::SVR_GAPLE_LOGIN_ROOM;
  int ret = 0;
  int tid = 0, level = 0, tstatus = 0, bet = 0, dealerId = kNoSeat;
  std::vector<Player> users;
  std::vector<int> cards;
  int actionSeatId = kNoSeat, time = 0;
  int cardNum = 0;  // in the deck
  int actiontype = 0, canOut = 0;
  std::vector<RoundPlayer> playerUsers;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("tid", tid)("level", level)("tstatus", tstatus)("bet", bet)("dealerId", dealerId).list("users", users, BYTE);
    // With any tstatus but 1 the message ends after users: cards stays empty, actionSeatId stays
    // kNoSeat, and the deck count stays 0 without meaning an empty deck.
    if (tstatus != kPlaying) return;
    io.list("cards", cards, BYTE, BYTE)("actionSeatId", actionSeatId)("time", time)("cardNum", cardNum);
    io("actiontype", actiontype, BYTE)("canOut", canOut, BYTE).list("playerUsers", playerUsers, BYTE);
  }
};

struct Start {
  // Shares its number with Gaple's Start, which opens with dealerUid and time, not dealerUid and
  // seatId.
  static constexpr int kCommand = gaple::SVR_GAPLE_START;
  int dealerUid = 0, seatId = 0, bet = 0, value = 0, cardType = 0;
  std::vector<int> cards;

  void fields(auto& io) {
    io("dealerUid", dealerUid)("seatId", seatId)("bet", bet)("value", value)("cardType", cardType);
    io.list("cards", cards, BYTE, BYTE);
  }
};

struct Turn {
  static constexpr int kCommand = SVR_KING_BROADCAST_ACTION;
  int uid = 0, time = 0, type = 0, cancall = 0;

  void fields(auto& io) { io("uid", uid)("time", time)("type", type, BYTE)("cancall", cancall, BYTE); }
};

struct GetCard {
  static constexpr int kCommand = CLI_KING_GET_CARD;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct GetCardReply {
  static constexpr int kCommand = SVR_KING_GET_CARD;
  int ret = 0;
  int nexttype = 0, card = 0;
  int pokernum = 0;  // cards left in the deck
  int handcardnum = 0, time = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    // When the draw is refused there is no card; the 0 left in card and nexttype is a default, not
    // a value received.
    if (ret != 0) return;
    io("nexttype", nexttype, BYTE)("card", card, BYTE)("pokernum", pokernum, BYTE);
    io("handcardnum", handcardnum, BYTE)("time", time);
  }
};

struct Drew {
  static constexpr int kCommand = SVR_KING_BROADCAST_GET_CARD;
  int uid = 0;
  // A number, although cards is a list in the other structs of this game. GetCardReply calls the
  // same count pokernum.
  int cards = 0;  // left in the deck
  int userCards = 0, time = 0;

  void fields(auto& io) { io("uid", uid)("cards", cards, BYTE)("userCards", userCards, BYTE)("time", time); }
};

// A discard or a call.
struct OutCard {
  static constexpr int kCommand = CLI_KING_OUT_CARD;
  int uid = 0;
  std::vector<int> mCards;

  // The request lists its cards with INT first, while the broadcast Discarded uses BYTE, so the
  // two list calls differ on purpose of layout.
  void fields(auto& io) { io("uid", uid).list("mCards", mCards, INT, BYTE); }
};

struct OutCardReply {
  static constexpr int kCommand = SVR_KING_OUT_CARD;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct Discarded {
  static constexpr int kCommand = SVR_KING_BROADCAST_OUT_CARD;
  int uid = 0, iscall = 0, cardsnum = 0;
  std::vector<int> cards;

  void fields(auto& io) {
    io("uid", uid)("iscall", iscall, BYTE)("cardsnum", cardsnum, BYTE).list("cards", cards, BYTE, BYTE);
  }
};

// `touid` was called by `uid` and pays.
struct CallPaid {
  // Gaple's PassPaid uses the same number and the same six types, but there uid pays and touid
  // gains. Here, if 7 calls 9, uid is 7 with winmoney and touid is 9 with losemoney. Filling the
  // wrong struct would raise no error and swap winner and loser.
  static constexpr int kCommand = gaple::SVR_TEXAS_BROADCAST_PASS;
  int uid = 0;
  std::int64_t money = 0, winmoney = 0;
  int touid = 0;
  std::int64_t tomoney = 0, losemoney = 0;

  void fields(auto& io) {
    io("uid", uid)("money", money)("winmoney", winmoney)("touid", touid)("tomoney", tomoney)("losemoney", losemoney);
  }
};

struct Pk {
  static constexpr int kCommand = CLI_KING_PK;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct PkReply {
  static constexpr int kCommand = SVR_KING_PK;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct Outcome {
  int uid = 0, exp = 0, losetimes = 0, wintimes = 0, changeexp = 0;
  std::int64_t money = 0, gold = 0, gamemoney = 0, changemoney = 0;
  std::vector<int> cards;
  int cardtype = 0;

  void fields(auto& io) {
    io("uid", uid)("exp", exp)("losetimes", losetimes)("wintimes", wintimes)("changeexp", changeexp);
    io("money", money)("gold", gold)("gamemoney", gamemoney)("changemoney", changemoney);
    // These two, and changemoney before them, are what this record has beyond Gaple's Outcome
    // under the same command.
    io.list("cards", cards, BYTE, BYTE)("cardtype", cardtype);
  }
};

struct Result {
  static constexpr int kCommand = gaple::SVR_TEXAS_RESULT;
  // The values run from 1 to 5, so the default type of 0 matches none of them.
  static constexpr int kPkWon = 1, kPkLost = 2, kSpecialHand = 3, kKnock = 4, kCallWin = 5;
  int type = 0;
  std::vector<Outcome> users;
  int calluid = 0;

  // calluid comes after the list and is passed for each type, so its presence does not depend on
  // how the game ended.
  void fields(auto& io) { io("type", type).list("users", users, INT)("calluid", calluid); }
};

}  // namespace protocol::king
