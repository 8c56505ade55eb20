/*
 * Describes the hold'em messages: the login snapshot, the start of a hand, the cards street by
 * street, the showdown, the result and the buying of chips. Every struct shows its members to `io`
 * in message order, with BYTE marking the narrow ones. LoginReply is the only one whose content
 * depends on the stage of the hand; the street messages each bring just their new cards, so a
 * receiver has to add them to those it already has.
 */
#pragma once

#include "protocol/messages/Betting.h"

// Hold'em. A card of 0 is no card.
namespace protocol::texas {

// The order of the values matters: LoginReply compares them as ranges, so a stage put between two
// others would change which fields are visited.
inline constexpr int kWaiting = 0, kPreFlop = 1, kFlop = 2, kTurn = 3, kRiver = 4, kEnded = 5;  // `rootstate`
inline constexpr int kInHand = 1;                                                               // `state` of a player

struct Player {
  int uid = 0, seatId = 0, isfold = 0, isallin = 0;
  std::string userinfo, gameinfo;
  std::int64_t money = 0, curry = 0, gold = 0, betNum = 0;
  int state = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("isfold", isfold, BYTE)("isallin", isallin, BYTE)
        .whole("userinfo", userinfo, kMostUserInfoBytes)("gameinfo", gameinfo);
    io("money", money)("curry", curry)("gold", gold)("betNum", betNum)("state", state);
  }
};

// Lets a player who enters during a hand catch up with it. The receiver's own seat is described by
// the members before `users`, and its hole cards are there only while it takes part. What the
// stage leaves out stays at its default, 0 for a card and `kNoSeat` for the acting seat.
struct LoginReply {
  static constexpr int kCommand = SVR_TEXAS_LOGIN_ROOM;
  int ret = 0;
  int seatId = kNoSeat, maxNum = 0, level = 0, time = 0;
  std::int64_t money = 0, curry = 0, gold = 0;
  int isfold = 0, isallin = 0;
  std::int64_t betAll = 0;
  std::string gameMessage;
  int state = 0, card1 = 0, card2 = 0;
  std::vector<Player> users;  // the others
  int dealer = 0, smallblindseatid = 0;
  std::int64_t smallblind = 0;
  int bigblindseatid = 0;
  std::int64_t bigblind = 0;
  std::vector<betting::Pot> pots;
  int rootstate = 0, publicCard1 = 0, publicCard2 = 0, publicCard3 = 0, publicCard4 = 0;
  int publicCard5 = 0, actionSeatId = kNoSeat, actionTime = 0;
  std::int64_t actionCallNum = 0, actionMinMoney = 0;
  std::int64_t actionMaxMoney = 0, actionBetAll = 0, actionPotsMoney = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("seatId", seatId)("maxNum", maxNum)("level", level)("time", time)("money", money)("curry", curry)("gold", gold);
    io("isfold", isfold, BYTE)("isallin", isallin, BYTE)("betAll", betAll)("gameMessage", gameMessage)("state", state);
    // For any other `state`, `users` follows directly and both cards stay 0, which is no card.
    if (state == kInHand) io("card1", card1, BYTE)("card2", card2, BYTE);
    io.list("users", users, INT)("dealer", dealer)("smallblindseatid", smallblindseatid)("smallblind", smallblind);
    io("bigblindseatid", bigblindseatid)("bigblind", bigblind).list("pots", pots, INT)("rootstate", rootstate);
    // Between hands the message ends with `rootstate`: there are no public cards and no acting
    // seat.
    if (rootstate == kWaiting || rootstate == kEnded) return;
    // The public cards grow with the stage. At `kTurn` (3) this line gives three cards and the
    // next test a fourth, and then comes `actionSeatId`; at `kPreFlop` (1) `actionSeatId` follows
    // `rootstate` directly.
    if (rootstate >= kFlop && rootstate <= kRiver)
      io("publicCard1", publicCard1, BYTE)("publicCard2", publicCard2, BYTE)("publicCard3", publicCard3, BYTE);
    if (rootstate == kTurn || rootstate == kRiver) io("publicCard4", publicCard4, BYTE);
    if (rootstate == kRiver) io("publicCard5", publicCard5, BYTE);
    io("actionSeatId", actionSeatId);
    // `actionSeatId` is visited even for a stage outside the known range, such as 7, but the six
    // action fields need both a stage from 1 to 4 and a seat that is to act.
    if (rootstate < kPreFlop || rootstate > kRiver || actionSeatId == kNoSeat) return;
    io("actionTime", actionTime)("actionCallNum", actionCallNum)("actionMinMoney", actionMinMoney);
    io("actionMaxMoney", actionMaxMoney)("actionBetAll", actionBetAll)("actionPotsMoney", actionPotsMoney);
  }
};

// The blinds are given as seat and amount, the small one first. The small amount is named
// `smallblin` here but `smallblind` in LoginReply, so code that goes by the name has to tell them
// apart.
struct GameStart {
  static constexpr int kCommand = SVR_TEXAS_GAME_START;
  int state = 0, dealer = 0, smallblindseatid = 0;
  std::int64_t smallblin = 0;
  int bigblindseatid = 0;
  std::int64_t bigblind = 0;
  std::vector<betting::Entrant> users;

  void fields(auto& io) {
    io("state", state)("dealer", dealer)("smallblindseatid", smallblindseatid)("smallblin", smallblin);
    io("bigblindseatid", bigblindseatid)("bigblind", bigblind).list("users", users, INT);
  }
};

// Has neither `uid` nor seat, so the receiver has to know from the context whose cards these are.
struct HoleCards {
  static constexpr int kCommand = SVR_TEXAS_DEAL_PREFLOP;
  int card1 = 0, card2 = 0;

  void fields(auto& io) { io("card1", card1, BYTE)("card2", card2, BYTE); }
};

struct Flop {
  static constexpr int kCommand = SVR_TEXAS_FLOP;
  int card1 = 0, card2 = 0, card3 = 0;

  void fields(auto& io) { io("card1", card1, BYTE)("card2", card2, BYTE)("card3", card3, BYTE); }
};

struct TurnCard {
  static constexpr int kCommand = SVR_TEXAS_TURN;
  int card = 0;

  void fields(auto& io) { io("card", card, BYTE); }
};

struct RiverCard {
  static constexpr int kCommand = SVR_TEXAS_RIVER;
  int card = 0;

  void fields(auto& io) { io("card", card, BYTE); }
};

// `card1` and `card2` are visited whatever `flag` says, so a reader tests `flag` before showing
// them. `cardType` is a BYTE here, unlike in QiuQiu's ShownHand.
struct ShownHand {
  int uid = 0, seatId = 0, card1 = 0, card2 = 0;
  int flag = 0;  // 1: the cards are shown
  int cardType = 0, isBigCardType = 0;
  std::int64_t win = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("card1", card1, BYTE)("card2", card2, BYTE)("flag", flag, BYTE);
    io("cardType", cardType, BYTE)("isBigCardType", isBigCardType, BYTE)("win", win);
  }
};

struct Showdown {
  static constexpr int kCommand = SVR_TEXAS_GAME_END_SHOW_CARD;
  std::vector<ShownHand> users;

  void fields(auto& io) { io.list("users", users, INT); }
};

// The result of a single player, without a `uid`, where QiuQiu's End lists every outcome with one.
struct End {
  static constexpr int kCommand = SVR_TEXAS_END;
  int round = 0;
  std::int64_t money = 0, curry = 0, win = 0;

  void fields(auto& io) { io("round", round)("money", money)("curry", curry)("win", win); }
};

struct Buy {
  static constexpr int kCommand = CLI_TEXAS_BUY;
  int uid = 0, autoBuy = 0;
  std::int64_t money = 0;

  void fields(auto& io) { io("uid", uid)("autoBuy", autoBuy)("money", money); }
};

// Tells only whether the purchase was accepted; the new balances are not part of it.
struct BuyReply {
  static constexpr int kCommand = SVR_TEXAS_BUY;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

// Unlike BuyReply it brings the amount bought together with both balances.
struct AutoBought {
  static constexpr int kCommand = SVR_TEXAS_FRESH_AUTO_BUY;
  std::int64_t buymoney = 0, curry = 0, money = 0;

  void fields(auto& io) { io("buymoney", buymoney)("curry", curry)("money", money); }
};

struct EndShowCard {
  static constexpr int kCommand = CLI_TEXAS_END_SHOW_CARD;
  int uid = 0, ptype = 0;

  void fields(auto& io) { io("uid", uid)("ptype", ptype, BYTE); }
};

struct EndShowCardReply {
  static constexpr int kCommand = SVR_TEXAS_END_SHOW_CARD;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

}  // namespace protocol::texas
