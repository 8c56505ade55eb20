/*
 * Works out the levels of each game from a short description. `ladders` gives a game's multiples,
 * and `climb` applies them to a list of stakes, one level for each. `levelsOf` finds the game by
 * its id, where a gold game's id is its chip game's plus kGoldGames. `roomList` writes the same
 * levels as rows of cells, with a map that tells the place of each column. Nothing is kept between
 * calls, so each one builds its levels anew.
 */
#include "sandbox/game/Levels.h"

#include <algorithm>
#include <span>

#include "base/Text.h"
#include "protocol/messages/Room.h"
#include "sandbox/Account.h"

namespace sandbox {
namespace {

using base::Json;

constexpr std::int64_t kChipStakes[] = {100, 500, 2'000, 10'000, 50'000, 200'000};
constexpr std::int64_t kGoldStakes[] = {10, 50, 200, 1'000};
constexpr int kCappedLevels = 2;       // the lowest levels keep the rich out,
constexpr int kCapInEntries = 1'000;   // at this many times their entry
constexpr int kQuickStartEntries = 5;  // quick start picks a level whose entry the balance covers this often
constexpr int kBankerEntries = 50;

// Entry and chips are multiples of the stake: game 300 at stake 100 has an entry of 2,000 and
// chips of 100, 200, 300 and 400.
struct Ladder {
  int gameId;
  bool hasGold;
  int entryInStakes;
  std::vector<int> chipsInStakes;
  int rateNum = 0;
  const char* prize = "";
  // A game whose chips are the same at every balance has one level of them.
  std::vector<std::int64_t> oneLevelsChips = {}, oneLevelsGoldChips = {};
};

std::vector<Ladder> ladders() {
  return {
      {200, false, 10, {1, 2, 5, 10}},
      {300, true, 20, {1, 2, 3, 4}},
      {400, true, 40},
      {500, true, 40},
      {600, true, 10, {1, 2, 5, 10}, 2},
      {700, false, 20},
      {800, true, 20},
      {900, false, 20},
      {1000, true, 20},
      {1300,
       true,
       100,
       {},
       0,
       "3-3-3:30%,A-A-A:15%,Q-K-A:5%",
       {10, 100, 1'000, 10'000, 100'000},
       {100, 500, 2'000, 5'000, 20'000}},
  };
}

std::vector<Level> climb(const Ladder& ladder, std::span<const std::int64_t> stakes) {
  std::vector<Level> levels;
  for (const std::int64_t stake : stakes) {
    const std::int64_t entry = stake * ladder.entryInStakes;
    Level level{.level = static_cast<int>(levels.size()) + 1,
                .stake = stake,
                .least_take = entry,
                .deallimit = entry * kBankerEntries,
                .rateNum = ladder.rateNum,
                .prize = ladder.prize};
    // Derived from the id and thinning out upwards: game 400 shows 1,530 / 2 = 765 people at level
    // 1 and 510 at level 2.
    level.people = (1'500 + ladder.gameId % 370) / (level.level + 1);
    if (level.level <= kCappedLevels) level.max_take = entry * kCapInEntries;
    // Runs before the push, while `back()` is still the level below, and joins the two ranges. In
    // game 200, level 2 has an entry of 5,000, so level 1 ends and level 2 begins at 25,000. The
    // top level keeps no upper limit.
    if (!levels.empty()) levels.back().quickUpTo = level.quickAbove = entry * kQuickStartEntries;
    for (const int times : ladder.chipsInStakes) level.chips.push_back(stake * times);
    levels.push_back(level);
  }
  return levels;
}

// Both the rows and the column map are read from here, so a new column needs adding only once.
Json::Object cellsOf(const Level& level) {
  return {{"level", level.level},
          {"least_take", level.least_take},
          {"max_take", level.max_take},
          {"quick_range", Json::array({level.quickAbove, level.quickUpTo})},
          {"chips", Json::Array(level.chips.begin(), level.chips.end())},
          {"people", level.people},
          {"base", level.stake},
          {"baseChip", level.stake},
          {"smallChips", level.stake},
          {"rateNum", level.rateNum},
          {"open", 1},
          {"deallimit", level.deallimit},
          {"prize", level.prize}};
}

Json rowsOf(int gameId) {
  Json rows = Json::array();
  for (const Level& level : levelsOf(gameId)) {
    Json row = Json::array();
    for (const auto& [column, cell] : cellsOf(level)) row.push(cell);
    rows.push(row);
  }
  return rows;
}

// No cap keeps the rich out of a game's only level.
std::vector<Level> oneLevel(const Ladder& ladder, const std::vector<std::int64_t>& chips) {
  // Only the first chip serves as a stake, so `chips` must not be empty. For game 1300 that is 10,
  // which makes the entry 1,000.
  std::vector<Level> level = climb(ladder, std::span(chips.data(), 1));
  level.front().chips = chips;
  level.front().max_take = kNoLimit;
  return level;
}

}  // namespace

int Level::refusalFor(std::int64_t balance) const {
  // Both bounds are allowed: level 1 of game 200 takes balances from exactly 1,000 to exactly
  // 1,000,000.
  if (balance < least_take) return protocol::refusal::kTooPoor;
  return max_take != kNoLimit && balance > max_take ? protocol::refusal::kTooRich : 0;
}

std::vector<Level> levelsOf(int gameId) {
  for (const Ladder& ladder : ladders()) {
    if (!ladder.oneLevelsChips.empty()) {
      if (gameId == ladder.gameId) return oneLevel(ladder, ladder.oneLevelsChips);
      if (gameId == ladder.gameId + kGoldGames) return oneLevel(ladder, ladder.oneLevelsGoldChips);
      continue;
    }
    if (gameId == ladder.gameId) return climb(ladder, kChipStakes);
    // The gold id of a game without gold matches nothing and ends in the empty list.
    if (ladder.hasGold && gameId == ladder.gameId + kGoldGames) return climb(ladder, kGoldStakes);
  }
  return {};
}

Json roomList() {
  Json list, map;
  for (const Ladder& ladder : ladders()) {
    list.set(base::toText(ladder.gameId), rowsOf(ladder.gameId));
    if (ladder.hasGold) list.set(base::toText(ladder.gameId + kGoldGames), rowsOf(ladder.gameId + kGoldGames));
  }
  // Columns count from 1, in the same order in which `rowsOf` pushes the cells.
  for (const auto& [column, cell] : cellsOf({})) map.set(column, map.size() + 1);
  return {{"list", list}, {"map", map}};
}

}  // namespace sandbox
