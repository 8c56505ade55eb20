/*
 * Describes the betting-table messages of a hand, from room login through the deal, the last card
 * and the arranging of cards to the showdown and the final balances. Each struct passes its
 * members by name to an `io` object, and the order of those calls is the order of the message,
 * whatever the order of declaration. Where the deck changes the content, `fields` is a shortcut to
 * `layout` with dominoes, so playing cards need a direct call of `layout`. Replies with a `ret`
 * end right after it unless it is 0.
 */
#pragma once

#include "protocol/messages/Betting.h"

// QiuQiu and its variant Sangong, which sends the same messages with playing cards and without pair values.
namespace protocol::qiuqiu {

enum class Deck { dominoes, playingCards };

inline constexpr int kStanding = -1, kWaiting = 0, kPlaying = 1, kFolded = 2;  // `state` of a player

// `userinfo` and `gameinfo` come before the balances although the flags precede them, so a new
// member has to be placed in `fields`, not just declared. `userinfo` is bound by 16 << 10 = 16384
// bytes, as another client wrote it.
struct Player {
  int uid = 0, seatId = 0, isFold = 0, isAllin = 0;
  std::string userinfo, gameinfo;
  std::int64_t money = 0, carry = 0, gold = 0, betNum = 0;
  int state = 0, cardNum = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("isFold", isFold, BYTE)("isAllin", isAllin, BYTE)
        .whole("userinfo", userinfo, kMostUserInfoBytes)("gameinfo", gameinfo);
    io("money", money)("carry", carry)("gold", gold)("betNum", betNum)("state", state)("cardNum", cardNum, BYTE);
  }
};

// The snapshot a player gets on entering, possibly in the middle of a hand. The members outside
// `users` are the receiver's own seat and the table. Parts that are not sent keep their defaults,
// so `kNoSeat` in `nextSeatId` also stands for a room where nobody is to act.
struct LoginReply {
  static constexpr int kCommand = SVR_QIUQIU_LOGIN_ROOM;
  int ret = 0;
  int tid = 0, level = 0, seatId = kNoSeat, maxPlayers = 0, operTime = 0;
  std::int64_t money = 0, carry = 0, gold = 0;
  int isFold = 0, isAllin = 0;
  std::int64_t betNum = 0;
  std::string gameinfo;
  int state = 0, dealer = kNoSeat;
  std::int64_t smallbet = 0;
  std::vector<int> mCards;
  int cardType = 0, firstPoints = 0, lastPoints = 0;
  std::vector<Player> users;
  std::vector<betting::Pot> pots;
  int roomstate = 0;  // 1 or 2 while the players bet
  int nextSeatId = kNoSeat, actionTime = 0;
  std::int64_t actionCall = 0, actionMinMoney = 0;
  std::int64_t actionMaxMoney = 0, actionBetAll = 0, actionPotsMoney = 0;

  void fields(auto& io) { layout(io, Deck::dominoes); }
  // `ret`, `roomstate` and `nextSeatId` each decide whether more follows, so each must be visited
  // before it is tested. With `ret` 1 nothing but `ret` is visited.
  void layout(auto& io, Deck deck) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("tid", tid)("level", level)("seatId", seatId)("maxPlayers", maxPlayers)("operTime", operTime);
    io("money", money)("carry", carry)("gold", gold)("isFold", isFold, BYTE)("isAllin", isAllin, BYTE)("betNum",
                                                                                                       betNum);
    io("gameinfo", gameinfo)("state", state)("dealer", dealer)("smallbet", smallbet)
        .list("mCards", mCards, BYTE, BYTE)("cardType", cardType);
    // With playing cards `users` follows `cardType` directly, and both points stay 0.
    if (deck == Deck::dominoes) io("firstPoints", firstPoints)("lastPoints", lastPoints);
    io.list("users", users, INT).list("pots", pots, INT)("roomstate", roomstate);
    // With `roomstate` 0 the message ends here. With `roomstate` 1 and `nextSeatId` 3, the six
    // action fields follow; with `nextSeatId` -1, none of them does.
    if (roomstate != 1 && roomstate != 2) return;
    io("nextSeatId", nextSeatId);
    if (nextSeatId == kNoSeat) return;
    io("actionTime", actionTime)("actionCall", actionCall)("actionMinMoney", actionMinMoney);
    io("actionMaxMoney", actionMaxMoney)("actionBetAll", actionBetAll)("actionPotsMoney", actionPotsMoney);
  }
};

struct GameStart {
  static constexpr int kCommand = SVR_QIUQIU_GAME_START;
  int state = 0, dealer = 0;
  std::vector<betting::Entrant> users;

  void fields(auto& io) { io("state", state)("dealer", dealer).list("users", users, INT); }
};

// Three tiles, or two cards in Sangong.
struct DealCard {
  static constexpr int kCommand = SVR_QIUQIU_DEAL_CARD;
  int card1 = 0, card2 = 0, card3 = 0, firstPoints = 0, lastPoints = 0, cardType = 0;

  void fields(auto& io) { layout(io, Deck::dominoes); }
  // Dominoes give six fields, playing cards three: `card1`, `card2` and `cardType`. `card3` then
  // stays 0.
  void layout(auto& io, Deck deck) {
    io("card1", card1, BYTE)("card2", card2, BYTE);
    if (deck == Deck::dominoes) io("card3", card3, BYTE)("firstPoints", firstPoints)("lastPoints", lastPoints);
    io("cardType", cardType);
  }
};

// The fourth tile, or the third card in Sangong.
struct LastCard {
  static constexpr int kCommand = SVR_QIUQIU_FORTH_CARD;
  // Visited with INT and then BYTE, while the other card lists here use BYTE twice; the two forms
  // are not interchangeable.
  std::vector<int> cards;  // the whole hand as the server would arrange it
  int firstPoints = 0, lastPoints = 0, cardType = 0, card = 0;

  void fields(auto& io) { layout(io, Deck::dominoes); }
  void layout(auto& io, Deck deck) {
    io.list("cards", cards, INT, BYTE);
    if (deck == Deck::dominoes) io("firstPoints", firstPoints)("lastPoints", lastPoints);
    io("cardType", cardType)("card", card, BYTE);
  }
};

// One player's progress in the arrangement: `status` is compared with the two constants, and its
// default 0 is neither of them.
struct Arranger {
  static constexpr int kArranging = 1, kConfirmed = 2;
  int uid = 0, status = 0;

  void fields(auto& io) { io("uid", uid)("status", status); }
};

// The arrangement step begins.
struct SwitchStart {
  static constexpr int kCommand = SVR_QIUQIU_BROADCAST_SWITCH_CARD;
  int time = 0;
  std::vector<Arranger> users;

  void fields(auto& io) { io("time", time).list("users", users, INT); }
};

struct SwitchCard {
  static constexpr int kCommand = CLI_QIUQIU_SWITCH_CARD;
  int uid = 0;
  std::vector<int> mCards;

  void fields(auto& io) { io("uid", uid).list("mCards", mCards, BYTE, BYTE); }
};

// Answers SwitchCard with the points of the hand. It has no deck parameter, so both points are
// part of every successful reply.
struct SwitchCardReply {
  static constexpr int kCommand = SVR_QIUQIU_SWITCH_CARD;
  int ret = 0;
  int firstPoints = 0, lastPoints = 0, cardType = 0;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    if (ret != 0) return;
    io("firstPoints", firstPoints)("lastPoints", lastPoints)("cardType", cardType);
  }
};

// Carries the `uid` alone, so whoever receives it learns who has switched but not the cards.
struct Switched {
  static constexpr int kCommand = SVR_QIUQIU_BROADCAST_SWITCH_RESULT;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

// Takes the deck as a second argument of `fields`, so it cannot be visited without one; Showdown
// supplies it.
struct ShownHand {
  int uid = 0, seatId = 0;
  std::vector<int> cards;
  int firstPoints = 0, lastPoints = 0, cardType = 0, isShow = 0;
  std::int64_t win = 0;

  void fields(auto& io, Deck deck) {
    io("uid", uid)("seatId", seatId).list("cards", cards, BYTE, BYTE);
    if (deck == Deck::dominoes) io("firstPoints", firstPoints)("lastPoints", lastPoints);
    io("cardType", cardType)("isShow", isShow, BYTE)("win", win);
  }
};

struct Showdown {
  static constexpr int kCommand = SVR_QIUQIU_GAME_END_SHOW_CARD;
  std::vector<ShownHand> users;

  void fields(auto& io) { layout(io, Deck::dominoes); }
  // The trailing `deck` is handed on to the `fields` of each ShownHand, which keeps the whole list
  // in one layout.
  void layout(auto& io, Deck deck) { io.list("users", users, INT, deck); }
};

// Adds the balances `money` and `carry` to `win`, which ShownHand has without them.
struct Outcome {
  int uid = 0;
  std::int64_t money = 0, carry = 0, win = 0;

  void fields(auto& io) { io("uid", uid)("money", money)("carry", carry)("win", win); }
};

struct End {
  static constexpr int kCommand = SVR_QIUQIU_END;
  std::vector<Outcome> users;

  void fields(auto& io) { io.list("users", users, INT); }
};

}  // namespace protocol::qiuqiu
