#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace app {

// One level of a game: a row of the room list. The amounts of a gold game are in hundredths.
class RoomLevel {
 public:
  RoomLevel(base::Json row, base::Json map) : row_(std::move(row)), map_(std::move(map)) {}

  // The cell of a column. The list's map says where it is: a position from 1, or a member's name.
  const base::Json& operator[](std::string_view column) const;

  int level() const { return (*this)["level"].asInt(); }
  std::int64_t leastTake() const { return (*this)["least_take"].asInt64(); }
  std::int64_t maxTake() const { return (*this)["max_take"].asInt64(-1); }  // -1: no limit
  // Whether quick start seats this balance here.
  bool suits(std::int64_t balance) const;

  const base::Json& row() const { return row_; }
  const base::Json& map() const { return map_; }

 private:
  base::Json row_, map_;
};

// Every game's levels, as the server listed them.
class RoomList {
 public:
  // Nothing for what is no room list.
  static std::optional<RoomList> from(base::Json info);

  // Whether the game has an entry, be it empty.
  bool lists(int gameId) const;
  // The most levels that a game has; those listed beyond them are none. The servers list far fewer.
  static constexpr std::size_t kMostLevels = 64;

  // The entry level comes first.
  std::vector<RoomLevel> levels(int gameId) const;
  std::optional<RoomLevel> find(int gameId, int level) const;

 private:
  explicit RoomList(base::Json info) : info_(std::move(info)) {}

  base::Json info_;
};

}  // namespace app
