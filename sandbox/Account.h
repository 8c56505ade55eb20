#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Json.h"

namespace sandbox {

enum class Market { th, id, en };

// A text that the servers send, in each market's language.
struct Wording {
  const char *th, *id, *en;

  const char* in(Market market) const { return market == Market::th ? th : market == Market::id ? id : en; }
};

inline constexpr int kSocialLogin = 1, kGuestLogin = 2;  // `lid`
inline constexpr int kMale = 1, kFemale = 2;             // `gender`
inline constexpr int kGoldGames = 10000;                 // added to a game's id; alone it is the gold lobby

// A player or a bot. It lives as long as the sandbox, so references to it stay good.
struct Account {
  struct Record {
    int win = 0, lose = 0;
    std::int64_t maxwin = 0;
  };

  int uid = 0;
  std::string identity;  // what signs in to it; a bot has none
  std::string tokenDigest;
  std::string name;
  std::string icon;  // a path below the picture host, or empty
  int gender = kMale, lid = kGuestLogin, gid = 0, pid = 1;
  int exp = 0, vip = 0, gift = 0;
  std::int64_t money = 0, gold = 0, point = 0, safebox = 0, maxmoney = 0;
  std::map<int, Record> poker;  // by game id
  base::Json extra;             // what features keep, each under a key of its own; saved with the rest

  bool isBot() const { return identity.empty(); }
  Market market() const;
  // The balance that a game is played with.
  std::int64_t& balanceFor(int gameId) { return gameId >= kGoldGames ? gold : money; }

  base::Json toStored() const;
  static Account fromStored(const base::Json& stored);
};

}  // namespace sandbox
