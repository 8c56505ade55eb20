#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace sandbox {

inline constexpr std::int64_t kPropFee = 40;
inline constexpr std::int64_t kBankruptcyLine = 2'000;  // outside the games
inline constexpr std::int64_t kNoLimit = -1;

// One row of the room list. The amounts of a gold game are hundredths of gold.
struct Level {
  int level = 0;           // from 1
  std::int64_t stake = 0;  // the ante, the small blind or the smallest chip
  std::int64_t least_take = 0, max_take = kNoLimit;
  std::int64_t quickAbove = 0, quickUpTo = kNoLimit;
  std::vector<std::int64_t> chips;
  std::int64_t deallimit = 0;
  int rateNum = 0, people = 0;
  std::string prize;

  // 0, or why a player with that balance may not sit here: a protocol::refusal.
  int refusalFor(std::int64_t balance) const;
};

// Empty for an unknown game.
std::vector<Level> levelsOf(int gameId);

// The `info` of "Room-getAllRoomList": the levels of all ten games.
base::Json roomList();

}  // namespace sandbox
