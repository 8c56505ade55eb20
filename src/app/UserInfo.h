#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class Json;
}

namespace app {

// How a player describes themselves to a table. Peers write it, so any member may be missing or absurd.
struct UserInfo {
  // A guest picks at most 20; a social network may give more.
  static constexpr std::size_t kMostNameCharacters = 64;
  // Longer than any picture's address: a longer one is none.
  static constexpr std::size_t kMostIconBytes = 2048;

  // From the JSON text of a packet. What is unreadable gives a player with no name and the default picture.
  static UserInfo parse(std::string_view text);
  // From a web reply's record of a player, which says `name` for `nickName`.
  static UserInfo from(const base::Json& record);
  static UserInfo own();

  std::string nickName;  // valid UTF-8 on one line
  std::string icon;
  int gender = 0;
  int vip = 0;
  int gift = 0;
  std::int64_t exp = 0, money = 0, gold = 0;
  std::optional<int> gid;  // clients too old to send it do not send their gift either
};

}  // namespace app
