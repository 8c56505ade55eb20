/*
 * Describes the messages of a Dummy table, from the login snapshot through draws, melds, lay-offs,
 * discards and knocks to the final scores. Each struct passes its members to a visitor, io, in
 * message order, and the same fields method serves whatever visitor it is given. A move is
 * typically a request with the player's uid and cards, a reply with just a result code, and a
 * separate broadcast with the cards, score and counts that result. LoginReply instead rebuilds a
 * running game in one go, through nested lists of players, melds and cards.
 */
#pragma once

#include "protocol/messages/Room.h"

// Dummy. In the broadcast of a move `score` is a change; in the login reply it is the total so far.
namespace protocol::dummy {

inline constexpr int OPER1 = 1, OPER2 = 2;  // `operType`: the draw phase, the discard phase
inline constexpr int kPlaying = 1;          // `tState`
// The most of a chat line that a client keeps at Dummy, whose input takes 100 characters, of 4 bytes at most.
inline constexpr std::size_t kMostChatBytes = 100 * 4;

struct Player {
  int uid = 0, seatId = 0;
  std::int64_t money = 0, gold = 0;
  std::string userinfo, gameinfo;
  int uState = 0;

  void fields(auto& io) {
    // The limit applies to userinfo alone; gameinfo is passed without one, and uState closes the
    // record.
    io("uid", uid)("seatId", seatId)("money", money)("gold", gold)
        .whole("userinfo", userinfo, kMostUserInfoBytes)("gameinfo", gameinfo)("uState", uState);
  }
};

struct MeldCard {
  // The owner is stored per card and not per meld, so one meld can hold cards from several players
  // after lay-offs.
  int card = 0, ownerId = 0;  // who put it there

  void fields(auto& io) { io("card", card, BYTE)("ownerId", ownerId); }
};

struct Meld {
  std::vector<MeldCard> cardSet;

  void fields(auto& io) { io.list("cardSet", cardSet, BYTE); }
};

struct RoundPlayer {
  int uid = 0, cardNum = 0, score = 0;
  // The login reply nests three deep here: playUsers holds RoundPlayers, each with its cardSets,
  // each with its cardSet of MeldCards. A player with two melds of 3 cards gives two Meld entries
  // and six MeldCards.
  std::vector<Meld> cardSets;

  void fields(auto& io) { io("uid", uid)("cardNum", cardNum, BYTE)("score", score).list("cardSets", cardSets, BYTE); }
};

struct LoginReply {
  static constexpr int kCommand = SVR_DUMMY_LOGIN_ROOM;
  int ret = 0;
  int tState = 0, bet = 0, isAuto = 0;
  std::vector<Player> users;
  // Empty unless tState is 0 or 2, so test it before use; an absent time is not a time of 0.
  std::optional<int> remainTime;
  // Starts as kNoSeat because a table with no game running sends no seat to act.
  int operId = kNoSeat;  // a seat
  int operType = 0, operTime = 0, firstCard = 0, cardsNum = 0;
  std::vector<int> foldCards;  // the newest last
  std::vector<RoundPlayer> playUsers;
  std::vector<int> mCards;

  void fields(auto& io) {
    io("ret", ret, BYTE);
    // After a refusal only ret is meaningful; the table members keep whatever they held before,
    // which is the defaults in a fresh struct.
    if (ret != 0) return;
    io("tState", tState)("bet", bet)("isAuto", isAuto, BYTE).list("users", users, BYTE);
    // tState was visited one line up and picks the tail of the message. With 0 or 2 remainTime
    // follows and the next test ends it; with 1 remainTime is skipped and the round data follows;
    // with another value the message ends after users.
    if (tState == 0 || tState == 2) io("remainTime", remainTime);
    if (tState != kPlaying) return;
    io("operId", operId);
    io("operType", operType)("operTime", operTime)("firstCard", firstCard, BYTE)("cardsNum", cardsNum, BYTE);
    io.list("foldCards", foldCards, BYTE, BYTE);
    // Melds and hand come last: playUsers gives one width because its elements describe
    // themselves, while mCards, a list of plain ints, also gives one for its elements.
    io.list("playUsers", playUsers, BYTE).list("mCards", mCards, BYTE, BYTE);
  }
};

struct Ready {
  static constexpr int kCommand = CLI_DUMMY_REQUEST_READY;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct ReadyReply {
  static constexpr int kCommand = SVR_DUMMY_READY_RESPONSE;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct PlayerReady {
  static constexpr int kCommand = SVR_DUMMY_BROADCAST_READY;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct GameStart {
  static constexpr int kCommand = SVR_DUMMY_GAME_START;
  int firstCard = 0, remainCardNum = 0;
  std::vector<int> mCards;

  void fields(auto& io) {
    // The hand is listed with INT first here but with BYTE in the login reply, so the two lines
    // are not interchangeable although both fill an mCards.
    io("firstCard", firstCard, BYTE)("remainCardNum", remainCardNum, BYTE).list("mCards", mCards, INT, BYTE);
  }
};

struct Turn {
  static constexpr int kCommand = SVR_DUMMY_OPERATION;
  int uid = 0, seatId = 0, time = 0;

  void fields(auto& io) { io("uid", uid)("seatId", seatId)("time", time); }
};

struct GetCard {
  static constexpr int kCommand = CLI_DUMMY_REQUEST_GETCARD;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct Drew {
  static constexpr int kCommand = SVR_DUMMY_BROADCAST_GET_CARD;
  int uid = 0, seatId = 0, remainCardNum = 0, card = 0, cardNum = 0, time = 0;

  void fields(auto& io) {
    // remainCardNum has no explicit width here, unlike in GameStart, where it is a BYTE.
    io("uid", uid)("seatId", seatId)("remainCardNum", remainCardNum)("card", card, BYTE)("cardNum", cardNum, BYTE)(
        "time", time);
  }
};

// A meld of hand cards and cards of the discard pile.
struct BuildCard {
  static constexpr int kCommand = CLI_DUMMY_REQUEST_BUILDCARD;
  int uid = 0;
  std::vector<int> mCards, middleCards;

  void fields(auto& io) {
    // Hand cards and pile cards stay in separate lists, hand first; merging them would lose where
    // each card came from.
    io("uid", uid).list("mCards", mCards, BYTE, BYTE).list("middleCards", middleCards, BYTE, BYTE);
  }
};

// Carries the result code and nothing else; the cards, score and remaining time of an accepted
// meld are in Built.
struct BuildCardReply {
  static constexpr int kCommand = SVR_DUMMY_BUILDCARD;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct Built {
  static constexpr int kCommand = SVR_DUMMY_BROADCAST_BUILD_CARD;
  int uid = 0, seatId = 0;
  std::vector<int> foldCards;  // the rest of the pile taken, which goes into the hand
  std::vector<int> suitCards;  // the new meld
  int score = 0, cardNum = 0, time = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId).list("foldCards", foldCards, BYTE, BYTE);
    // score comes before cardNum here and after it in Melded, so neither tail can be copied to the
    // other.
    io.list("suitCards", suitCards, BYTE, BYTE)("score", score)("cardNum", cardNum, BYTE)("time", time);
  }
};

// A meld from the hand.
struct SuitCard {
  static constexpr int kCommand = CLI_DUMMY_REQUEST_SUITCARD;
  int uid = 0;
  std::vector<int> mCards;

  void fields(auto& io) { io("uid", uid).list("mCards", mCards, BYTE, BYTE); }
};

struct SuitCardReply {
  static constexpr int kCommand = SVR_DUMMY_RESPONSE_SUITCARD;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct Melded {
  static constexpr int kCommand = SVR_DUMMY_BROADCAST_SUITCARD;
  int uid = 0;
  std::vector<int> suitCards;
  int cardNum = 0, score = 0, time = 0;

  void fields(auto& io) {
    // Unlike Built this has no seatId, so a receiver has to find the seat from uid.
    io("uid", uid).list("suitCards", suitCards, BYTE, BYTE)("cardNum", cardNum, BYTE)("score", score)("time", time);
  }
};

// A lay-off; the server chooses the meld.
struct SaveCard {
  static constexpr int kCommand = CLI_DUMMY_REQUEST_SAVECARD;
  int uid = 0, card = 0;

  void fields(auto& io) { io("uid", uid)("card", card, BYTE); }
};

struct LaidOff {
  static constexpr int kCommand = SVR_DUMMY_BROADCAST_SAVECARD;
  // uid and seatId are the player who lays the card off, toUid and toSeatId the owner of the meld
  // that gets it. The two pairs may name different players.
  int uid = 0, seatId = 0, card = 0, toUid = 0, toSeatId = 0;
  int whichSuit = 0;  // the meld, from 0
  int score = 0, cardNum = 0, time = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("card", card, BYTE)("toUid", toUid)("toSeatId", toSeatId);
    // cardNum goes without a width here, whereas Built, Melded and Discarded mark it as BYTE.
    io("whichSuit", whichSuit)("score", score)("cardNum", cardNum)("time", time);
  }
};

// A discard.
struct FoldCard {
  static constexpr int kCommand = CLI_DUMMY_REQUEST_FOLDCARD;
  int uid = 0, card = 0;

  void fields(auto& io) { io("uid", uid)("card", card, BYTE); }
};

struct FoldCardReply {
  static constexpr int kCommand = SVR_DUMMY_FOLDCARD;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

struct Discarded {
  static constexpr int kCommand = SVR_DUMMY_BROADCAST_FOLD_CARD;
  int uid = 0, seatId = 0, card = 0, cardNum = 0;

  void fields(auto& io) { io("uid", uid)("seatId", seatId)("card", card, BYTE)("cardNum", cardNum, BYTE); }
};

struct Knock {
  static constexpr int kCommand = CLI_DUMMY_REQUEST_KNOCK;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct OnceKnock {
  static constexpr int kCommand = CLI_DUMMY_ONCE_KNOCK;
  int uid = 0;

  void fields(auto& io) { io("uid", uid); }
};

struct OnceKnockReply {
  static constexpr int kCommand = SVR_DUMMY_ONCE_KNOCK;
  int ret = 0;

  void fields(auto& io) { io("ret", ret, BYTE); }
};

// Uid 0 at no seat: the stock has run out.
struct Knocked {
  static constexpr int kCommand = SVR_DUMMY_BROADCAST_KNOCK;
  int uid = 0, seatId = 0, score = 0;

  void fields(auto& io) { io("uid", uid)("seatId", seatId)("score", score); }
};

struct FlowerCard {
  static constexpr int kCommand = SVR_DUMMY_FLOWER_CARD;
  // The knocks, 67 to 72, only name the kind of knock for its banner: their score comes with the knock itself.
  static constexpr int kFirstKnock = 67, kLastKnock = 72;
  int uid = 0, seatId = 0, flowerType = 0, score = 0;

  // Both ends are included: 67 and 72 are knocks, 66 and 73 are not. The default flowerType of 0
  // gives false, so ask only after the message has been filled.
  bool isKnock() const { return flowerType >= kFirstKnock && flowerType <= kLastKnock; }

  void fields(auto& io) { io("uid", uid)("seatId", seatId)("flowerType", flowerType, BYTE)("score", score); }
};

struct Streak {
  int uid = 0, winTimes = 0;

  void fields(auto& io) { io("uid", uid)("winTimes", winTimes); }
};

struct WinTimes {
  static constexpr int kCommand = SVR_DUMMY_WIN_TIMES;
  std::vector<Streak> users;

  void fields(auto& io) { io.list("users", users, INT); }
};

struct Outcome {
  int uid = 0, seatId = 0, totalScores = 0;
  std::int64_t money = 0, chgMoney = 0;
  // Melds, hand and flowers each pair a card list with its own score. totalScores is a separate
  // number that arrives before them; nothing here adds the three up or checks it against them.
  std::vector<int> suitCards;
  int suitScores = 0;
  std::vector<int> handCards;
  int handScores = 0;
  std::vector<int> flowerCards;
  int flowerScores = 0;

  void fields(auto& io) {
    io("uid", uid)("seatId", seatId)("totalScores", totalScores)("money", money)("chgMoney", chgMoney);
    io.list("suitCards", suitCards, BYTE, BYTE)("suitScores", suitScores);
    io.list("handCards", handCards, BYTE, BYTE)("handScores", handScores);
    io.list("flowerCards", flowerCards, BYTE, BYTE)("flowerScores", flowerScores);
  }
};

struct GameOver {
  static constexpr int kCommand = SVR_DUMMY_GAME_OVER;
  std::vector<Outcome> users;
  int nextGameTime = 0;

  // nextGameTime stands after the list, so it can be reached only once each Outcome has been gone
  // through.
  void fields(auto& io) { io.list("users", users, INT)("nextGameTime", nextGameTime); }
};

}  // namespace protocol::dummy
