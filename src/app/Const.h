/*
 * Gathers in one struct the values that scenes and services read and write through qv().consts,
 * with the defaults that hold until something sets them. The non-static members are live state;
 * the static constexpr ones are fixed codes, limits and storage keys that need no instance. Code
 * that changes a value has to push an event itself if others must react at once. The room-visit
 * fields work as a set: hasEnterRoom gates the changes to preToRoom, and the end of the visit
 * clears it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace app {

// The app-wide constants, and the state that scenes and services share (qv().consts). Nobody is told of a change.
struct Const {
  // Edition, version and device
  int GID = 700;
  std::string SERVER_CHANNEL = "10000";
  static constexpr int SERVER_PLATFORM = 2;
  std::string version = "2.0.6", appid = "0";
  // An empty optional can be told apart from a value that is known but blank; the same holds for
  // HOST_URL and hotfix.
  std::optional<std::string> imei;
  std::string osv, net, mac, timeZone = "+0", model = "unknown";

  // Addresses
  std::optional<std::string> HOST_URL, hotfix;
  std::string feedbackUrl, fansURL, fbIndex;

  // Sign-in
  static constexpr int FACEBOOK_LOGIN = 1, GUEST_LOGIN = 2;
  static constexpr int FB_LID = 1, GUEST_LID = 2;
  // The default 0 equals neither FACEBOOK_LOGIN nor GUEST_LOGIN, so it matches no kind of login
  // until one is set.
  int LOGIN_TYPE = 0;
  bool NEED_AUTO_LOGIN = true;

  // Between the login scene, the hall and the rooms
  bool IS_NEED_CONNECT_SERVER = true, IS_REFRESH_USERINFO = false;
  bool isQuickStart = true;
  int lastGameId = 0;
  // outRoomLogic reads and clears this in one step. While it is false, credits and purchases leave
  // preToRoom alone.
  bool hasEnterRoom = false;
  // preToRoom can differ from the balance at entry: credits raise it so that they do not look like
  // winnings, and a purchase sets it to 0, which means that the visit is not counted.
  std::int64_t preToRoom = 0, exitRoom = 0;  // the chips before and after a room visit
  int level = 0;                             // of the current table
  bool iswatch = false;
  int keptSeatTurn = 0;  // of the tables whose spectator keeps the turn of the last that seated him

  // The hall's configuration and switches
  bool isGetConfig = false;
  // isShowGradeWin allows the rating prompt after a win and goes off once the player accepts it.
  bool isShowNew = false, isShowGradeWin = false;
  int lotterySwitch = 0, lotteryNew = 0;
  bool isPointShop = false, isFirstPay = false, isChipTree = false, isGoldTree = false, isAgency = false;
  bool isActivity = false, isFootball = false, isLuckyNumber = false, videoAds = false, slot = false;
  int activityPoint = 0, isGoldShow = 0;
  double SERVICE_FEE_PERCENT = 0, SERVICE_FEE_PERCENT_GOLD = 0;
  std::int64_t PRO_FEE = 40;
  // gameShareTimes limits the share dialogs of one account in one day; at 0 none opens.
  int firstPayPercent = 0, discount = 0, gameShareTimes = 0;
  // Held as text, since the catalogues compare versions as strings and not as numbers.
  std::string pointsMallVersion = "0";
  // getBroadcastConfig sets broadcastConfig along with the stored copy, while getGiftConfig writes
  // the gifts to the store alone.
  base::Json broadcastConfig, giftConfig;
  // With 0 the rating prompt offers the amount stored under KEY_REMARK_MONEY, or 100 if there is
  // none.
  std::int64_t grademoney = 0;

  // Red points
  int acceptMoney = 0, noticePoint = 0, faqPoint = 0, SHOP = 0;
  bool isnew = false;

  // The popups that follow a sign-in
  std::vector<base::Json> loginPop;
  std::vector<std::string> hasShowPop;
  bool isNeedRequestSignData = false, isSendPush = false;
  base::Json signData;
  bool isShowNotice = true, isActivityShow = false, isShowTurnTable = false;

  int recommendFriendNum = 0, heartBeatTime = 0;

  // Entries of the settings store; FACKBOOK_TOKEN is one of the credential store.
  static constexpr const char* updateCheck = "UPDATECHECK";
  // The texts, not the constants' names, are what values are stored under, so changing a text
  // makes the values already on a device unreachable.
  static constexpr const char* KEY_LOGIN_TYPE = "KEY_LOGIN_TYPE";
  static constexpr const char* FACKBOOK_TOKEN = "facebook_token";
  static constexpr const char* GOOGLE_EMAIL = "google_email";
  static constexpr const char* KEY_TEST_IMEI = "KEY_TEST_IMEI";
  static constexpr const char* KEY_FIRST_TO_HALL = "KEY_FIRST_TO_HALL";
  static constexpr const char* SET_MUSIC = "SET_MUSIC";
  static constexpr const char* SET_VOLUME = "SET_VOLUME";
  static constexpr const char* KEY_REMARK_MONEY = "KEY_REMARK_MONEY";
  static constexpr const char* KEY_PURCHAS = "KEY_PURCHAS";
  static constexpr const char* KEY_SIGNATURE = "KEY_SIGNATURE";
  static constexpr const char* KEY_SKU = "KEY_SKU";
  // The catalogue's shelf pairs this key with the one below and accepts a stored list only if both
  // entries fit.
  static constexpr const char* KEY_ROOM_LIST_VERSION = "KEY_ROOM_LIST_VERSION_1";
  static constexpr const char* KEY_ROOM_LIST_INFO = "KEY_ROOM_LIST_INFO_1";
  // This and the next are prefixes, not whole keys: the catalogue appends the method, which gives
  // KEY_POINTSMALL_VERSIONpoint for "point".
  static constexpr const char* KEY_POINTSMALL_VERSION = "KEY_POINTSMALL_VERSION";
  static constexpr const char* KEY_POINTSMALL_INFO = "KEY_POINTSMALL_INFO";
  static constexpr const char* KEY_GOLD_RANK = "KEY_GOLD_RANK";
  static constexpr const char* KEY_MONEYTREE_GOLD_GUIDED = "KEY_MONEYTREE_GOLD_GUIDED";
  static constexpr const char* KEY_MALL_GOLD = "KEY_MALL_GOLD";
  // The %s has to be filled in before use; otherwise the variants would all share one entry.
  static constexpr const char* KEY_MALL_GOOD = "KEY_MALL_GOOD_%s";
  static constexpr const char* KEY_MALL_VERSION = "KEY_MALL_VERSION_%s";
  static constexpr const char* KEY_MY_GAME_ITEM = "KEY_MY_GAME_ITEM_%s";
  static constexpr const char* KEY_BROADCAST_INFO = "KEY_BROADCAST_INFO";
  static constexpr const char* KEY_BROADCAST_VERSION = "KEY_BROADCAST_VERSION";
  static constexpr const char* KEY_GIFT_INFO = "KEY_GIFT_INFO";
  static constexpr const char* KEY_GIFT_VERSION = "KEY_GIFT_VERSION";

  // The numbers run on from 1, so DIRECTION_TOP_LEFT is 4, and a value inserted in the middle
  // would shift those after it.
  enum Direction { DIRECTION_LEFT = 1, DIRECTION_RIGHT, DIRECTION_TOP_RIGHT, DIRECTION_TOP_LEFT };
  static constexpr int UPLOAD_TYPE_USERINFO = 1, UPLOAD_TYPE_FEEDBACK = 2;
  static constexpr int PAY_CHECKOUT = 2;
  static constexpr int gameCoinDisplay = 3, coinDisplay = 3, propDisplay = 3, friendDisplay = 3;
  static constexpr int NAME_SPLIT_LENGTH_IN_HALL = 13, NAME_SPLIT_LENGTH_IN_USERINFO = 16;
  static constexpr int NAME_SPLIT_LENGTH_IN_SETTING = 16, NAME_SPLIT_LENGTH_IN_FRIEND = 12;
  static constexpr int FRIEND_SEARCH_MID_NUM = 10, MAX_FRIEND = 150, FRIEND_MAX_DONATE = 10, CARD_LENGTH = 20;
};

}  // namespace app
