/*
 * Reads the server's room list, in which a shared map tells where each column sits in a row.
 * RoomList::from() checks the shape once, and the other methods then build RoomLevel objects that
 * hold their own row and map.
 */
#include "app/RoomList.h"

#include <algorithm>
#include <string>

namespace app {

const base::Json& RoomLevel::operator[](std::string_view column) const {
  const base::Json& selector = map_[column];
  if (row_.isObject()) return row_[selector.asString()];
  // With a map entry of 2 the second element is read, at index 1.
  return row_[static_cast<std::size_t>(selector.asInt()) - 1];
}

bool RoomLevel::suits(std::int64_t balance) const {
  const base::Json& range = (*this)["quick_range"];
  const auto least = range[0].toInt64(), most = range[1].toInt64();
  // The lower bound is exclusive and the upper one inclusive: for 1000 to 5000, a balance of 1000
  // fails and 5000 suits. A bound that cannot be read suits nobody.
  return least && most && balance > *least && (*most == -1 || balance <= *most);
}

std::optional<RoomList> RoomList::from(base::Json info) {
  if (!info["list"].isTable() || !info["map"].isObject()) return std::nullopt;
  const auto tooLong = [](const base::Json& rows) { return rows.size() > kMostLevels; };
  const base::Json& list = info["list"];
  // The list may be an array or an object, so both views are checked. One game with 65 rows
  // rejects the whole list; 64 pass.
  if (std::ranges::any_of(list.items(), tooLong) ||
      std::ranges::any_of(list.members(), [&](const auto& member) { return tooLong(member.second); })) {
    return std::nullopt;
  }
  return RoomList(std::move(info));
}

bool RoomList::lists(int gameId) const { return info_["list"].has(std::to_string(gameId)); }

std::vector<RoomLevel> RoomList::levels(int gameId) const {
  std::vector<RoomLevel> found;
  for (const base::Json& row : info_["list"][std::to_string(gameId)].items()) found.emplace_back(row, info_["map"]);
  return found;
}

std::optional<RoomLevel> RoomList::find(int gameId, int level) const {
  for (RoomLevel& candidate : levels(gameId)) {
    // The move takes from the temporary vector, not from the list. Of two rows with the same level
    // the first wins.
    if (candidate.level() == level) return std::move(candidate);
  }
  return std::nullopt;
}

}  // namespace app
