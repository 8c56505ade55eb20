/*
 * Remembers what the honest server has lately put in its fields and offers it for forged packets.
 * The two edit methods just record and leave the value as it was, while number and text draw from
 * the records. Both sides file a field under kindOf its name, so a value heard in one field can
 * turn up in another of the same kind.
 */
#include "support/hostile/Vocabulary.h"

#include <algorithm>

#include "app/Const.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"

namespace hostile {
namespace {

using base::Json;

// Fields with one of these in their names take each other's values.
constexpr std::string_view kKinds[] = {"uid", "seat", "cardtype", "cardnum", "card", "money", "time"};
constexpr std::size_t kRemembered = 16;
constexpr int kLargestSmall = 8;
constexpr double kChanceOfHeard = 0.75, kChanceOfOwnUid = 0.3;

// The first match wins, so the longer kinds must stand before "card" in the list: "cardNum" gives
// "cardnum", "handCards" gives "card". A name that matches none is its own kind, in lower case.
std::string kindOf(std::string_view name) {
  const std::string lower = base::toLower(name);
  const auto kind = std::ranges::find_if(kKinds, [&](auto part) { return lower.find(part) != lower.npos; });
  return kind == std::end(kKinds) ? lower : std::string(*kind);
}

// Erasing first keeps the values distinct and moves a repeated one to the new end, so the oldest
// falls out at the seventeenth. A queue that exists is never empty, which number and text rely on
// when they pick.
template <class T>
void remember(std::deque<T>& values, const T& value) {
  std::erase(values, value);
  values.push_back(value);
  if (values.size() > kRemembered) values.pop_front();
}

// The sandbox seldom sends these by itself, so one message is a gift, a purchase, a broadcast and an invitation at
// once.
Json news(std::int64_t uid) {
  Json message{{"msgType", 1},
               {"from", uid},
               {"to", Json::array({uid, qv().player.getUid()})},
               {"giftId", 1},
               {"price", 0.99},
               {"origin", 1},
               {"status", 504},
               {"uid", uid},
               {"name", "Budi"},
               {"msg", "Come and play"},
               {"gameid", qv().app.gameId},
               {"tid", qv().app.tid},
               {"level", 1},
               {"ext", {{"name", "Budi"}}}};
  for (const auto& [kind, pattern] : qv().consts.broadcastConfig.members()) message.set(kind, Json::array({"Budi", 5}));
  return message;
}

}  // namespace

void Vocabulary::editNumber(Name name, std::int64_t& value, protocol::PACKET_DATA_TYPE) {
  remember(numbers_[kindOf(name)], value);
}

void Vocabulary::editText(Name name, std::string& value) { remember(texts_[kindOf(name)], value); }

// A uid is the player's own in 30% of cases and otherwise one that was heard, if there is any.
// Other kinds repeat a heard value in 75% of cases, and the rest are small numbers from 0 to 8.
std::int64_t Vocabulary::number(Name name, base::Random& random) const {
  const std::string kind = kindOf(name);
  if (kind == "ret") return 0;
  if (kind == "uid" && random.chance(kChanceOfOwnUid)) return qv().player.getUid();
  const auto heard = numbers_.find(kind);
  const bool repeats = heard != numbers_.end() && (kind == "uid" || random.chance(kChanceOfHeard));
  return repeats ? random.pick(heard->second) : random.between(0, kLargestSmall);
}

std::string Vocabulary::text(Name name, base::Random& random) const {
  // Compares the exact name, not the kind, so other fields with "msg" in their names get heard
  // texts.
  if (name == "msg") return news(number("uid", random)).encode();
  const auto heard = texts_.find(kindOf(name));
  return heard == texts_.end() ? std::to_string(random.between(0, kLargestSmall)) : random.pick(heard->second);
}

}  // namespace hostile
