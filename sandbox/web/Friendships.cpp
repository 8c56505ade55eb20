// Asking for, answering and ending friendships, the friends list, recommendations, search, and the chips that friends
// give each other. A bot accepts at once.
#include <algorithm>

#include "sandbox/Sandbox.h"
#include "sandbox/game/Levels.h"
#include "sandbox/game/Table.h"
#include "sandbox/game/Tables.h"
#include "sandbox/web/Friendships.h"
#include "sandbox/web/Pages.h"

namespace sandbox {
namespace {

using base::Json;

// The `status` a client sends to updateStatus, so the order of the names fixes the numbers 0 to 3.
enum Status { kAsk, kAgree, kRefuse, kRemove };
// Refusal codes have a meaning only within one call: 1 is kTooManyFriends, kGivingLimit or
// kNoSuchGift, depending on the handler.
constexpr int kTooManyFriends = 1, kOtherHasTooMany = 2, kAlreadyFriends = 3, kAlreadyAsked = 4, kImpossible = 5;
constexpr int kGivingLimit = 1, kGivenToday = 3, kNoSuchGift = 1;

constexpr std::size_t kMostFriends = 100, kRecommended = 6;
constexpr int kGiftsADay = 20;
constexpr std::int64_t kChipGift = 500;
constexpr int kHauntedGame = 700, kHauntedLevel = 1;  // where bots that are asked for are found

// An account keeps these sets of uids in its extras: its friends, and those who wait for its answer.
constexpr const char* kFriends = "friends";
constexpr const char* kRequests = "friendRequests";
constexpr const char* kGiftsIn = "chipGifts";   // received, by gift id: {from, gift}
constexpr const char* kGivenTo = "chipsGiven";  // today's: the uids given to
constexpr const char* kLastGift = "lastChipGift";

bool lists(const Account& account, const char* set, int uid) { return account.extra[set].has(std::to_string(uid)); }

// Changes a copy of the set and stores it whole. Listing a uid twice leaves one entry, as the uid
// is the key.
void setListed(Account& account, const char* set, int uid, bool listed) {
  Json uids = account.extra[set];
  if (listed) {
    uids.set(std::to_string(uid), 1);
  } else {
    uids.erase(std::to_string(uid));
  }
  account.extra.set(set, uids);
}

// Serves agreeing, refusing and ending alike. Both accounts are written, so friendship stays
// mutual, and requests in both directions are dropped, so none outlives the answer.
Reply setFriends(Account& one, Account& other, bool friends) {
  for (const auto& [account, uid] : {std::pair{&one, other.uid}, {&other, one.uid}}) {
    setListed(*account, kFriends, uid, friends);
    setListed(*account, kRequests, uid, false);
  }
  return {};
}

// The request is kept with the account asked, under the asker's uid. Two players may ask each
// other; whichever answers first clears both requests through setFriends. The limits are tested
// before the bot's instant yes, so a bot with 100 friends refuses as a player would.
Reply ask(Account& own, Account& other) {
  if (lists(own, kFriends, other.uid)) return Reply::refusal(kAlreadyFriends);
  if (own.extra[kFriends].size() >= kMostFriends) return Reply::refusal(kTooManyFriends);
  if (other.extra[kFriends].size() >= kMostFriends) return Reply::refusal(kOtherHasTooMany);
  if (lists(other, kRequests, own.uid)) return Reply::refusal(kAlreadyAsked);
  if (other.isBot()) return setFriends(own, other, true);
  setListed(other, kRequests, own.uid, true);
  return {};
}

Reply updateStatus(const Call& call) {
  Account& own = call.account;
  Account* other = call.sandbox.accounts.find(call.param["fid"].asInt());
  if (!other || other == &own) return Reply::refusal(kImpossible);
  const bool friends = lists(own, kFriends, other->uid);
  // A missing status reads as -1 and ends in kImpossible; read as 0 it would count as kAsk.
  const int status = call.param["status"].asInt(-1);
  if (status == kAsk) return ask(own, *other);
  if (status == kRemove && friends) return setFriends(own, *other, false);
  // Also catches kRemove for somebody who is not a friend. Past this line the call can only be an
  // answer, which needs a request waiting in the caller's own set.
  if (status != kAgree && status != kRefuse) return Reply::refusal(kImpossible);
  if (friends) return Reply::refusal(kAlreadyFriends);
  if (!lists(own, kRequests, other->uid)) return Reply::refusal(kImpossible);
  return setFriends(own, *other, status == kAgree);
}

// Who a player is to another, with the game and table where they play.
Json rowOf(const Call& call, const Account& account) {
  Json row{{"uid", account.uid}, {"name", account.name},     {"icon", call.sandbox.iconOf(account)},
           {"lid", account.lid}, {"gender", account.gender}, {"money", account.money}};
  const Table* table = call.sandbox.tables.of(account.uid);
  row.set("online", int{table != nullptr || call.sandbox.game.isOnline(account.uid)});
  if (table) row.merge({{"gameid", table->gameId()}, {"tid", table->tid()}, {"level", table->level().level}});
  return row;
}

// Uids whose account can't be found are left out, so the result may be shorter than the stored
// set.
std::vector<Account*> friendsOf(const Call& call) {
  std::vector<Account*> friends;
  for (const auto& [uid, listed] : call.account.extra[kFriends].members()) {
    if (Account* other = call.sandbox.accounts.find(Json(uid).asInt())) friends.push_back(other);
  }
  return friends;
}

// Those who can still be given chips today come first. Within each group `sort` decides: being
// online adds 1,000,000,000,000, so an online friend with 500 chips precedes an offline one with
// 900,000,000.
Reply friendsPage(const Call& call) {
  const Json given = call.sandbox.daily(call.account, kGivenTo);
  Json::Array rows;
  for (const Account* other : friendsOf(call)) {
    Json row = rowOf(call, *other);
    // Online friends first, then the richer.
    row.set("send", int{given.has(std::to_string(other->uid))})
        .set("sort", row["online"].asInt64() * 1'000'000'000'000 + other->money);
    rows.push_back(row);
  }
  std::ranges::stable_sort(rows, [](const Json& a, const Json& b) {
    if (a["send"].asInt() != b["send"].asInt()) return a["send"].asInt() < b["send"].asInt();
    return a["sort"].asInt64() > b["sort"].asInt64();
  });
  return pageOf(call.param, "list", rows);
}

// Bots at a table first, so that a new friend can be followed.
Reply recommend(const Call& call) {
  // The result is dropped: the call matters for what it does to the tables, and so comes before
  // the partition below asks which bots have one.
  call.sandbox.tables.vacant(kHauntedGame, kHauntedLevel, call.account.market());
  std::vector<Account*> bots = call.sandbox.accounts.bots(call.account.market());
  std::ranges::stable_partition(bots, [&](const Account* bot) { return call.sandbox.tables.of(bot->uid) != nullptr; });
  Json rows = Json::array();
  for (const Account* bot : bots) {
    // Counts rows, not bots looked at, so friends who are skipped don't use up the six places.
    if (rows.size() == kRecommended) break;
    if (!lists(call.account, kFriends, bot->uid)) rows.push(rowOf(call, *bot));
  }
  return rows;
}

// By id, or else by name; a search that finds nobody has no `info`.
Reply search(const Call& call) {
  // The same text is tried as a uid first; a name must match exactly, and the first player found
  // with it wins. Searching for oneself ends like finding nobody.
  const std::string wanted = call.param["fid"].asString();
  Account* found = call.sandbox.accounts.find(call.param["fid"].asInt());
  for (Account* player : call.sandbox.accounts.players()) {
    if (!found && !wanted.empty() && player->name == wanted) found = player;
  }
  if (!found || found == &call.account) return Reply(Json());
  return rowOf(call, *found);
}

// Puts a gift in the friend's inbox; no balance changes until accept.
Reply give(const Call& call) {
  Account* other = call.sandbox.accounts.find(call.param["fid"].asInt());
  if (!other || !lists(call.account, kFriends, other->uid)) return Reply::refusal(kImpossible);
  Json given = call.sandbox.daily(call.account, kGivenTo);
  if (given.has(std::to_string(other->uid))) return Reply::refusal(kGivenToday);
  // One entry of the day's record is not counted as a gift: with 21 entries, 20 gifts are given
  // and the next is refused. The cast comes before the subtraction to keep it signed.
  if (static_cast<int>(given.size()) - 1 >= kGiftsADay) return Reply::refusal(kGivingLimit);
  call.account.extra.set(kGivenTo, given.set(std::to_string(other->uid), 1));

  // One counter serves all accounts, so a new gift never replaces another waiting in the same
  // inbox.
  const int id = call.sandbox.accounts.shared[kLastGift].asInt() + 1;
  call.sandbox.accounts.shared.set(kLastGift, id);
  Json gifts = other->extra[kGiftsIn];
  other->extra.set(kGiftsIn, gifts.set(std::to_string(id), {{"from", call.account.uid}, {"gift", kChipGift}}));
  call.sandbox.game.notify(other->uid, protocol::PhpType::chipsFromFriend);
  return {};
}

// Requests come first, then gifts. Requests carry id 0 and no `gift`; a gift's id is what accept
// expects back. Entries from accounts that can't be found are skipped but stay stored.
Reply inbox(const Call& call) {
  Json rows = Json::array();
  for (const auto& [uid, listed] : call.account.extra[kRequests].members()) {
    if (const Account* other = call.sandbox.accounts.find(Json(uid).asInt())) {
      rows.push(rowOf(call, *other).set("id", 0));
    }
  }
  for (const auto& [id, gift] : call.account.extra[kGiftsIn].members()) {
    if (const Account* other = call.sandbox.accounts.find(gift["from"].asInt())) {
      rows.push(rowOf(call, *other).set("id", Json(id).asInt()).set("gift", gift["gift"]));
    }
  }
  return rows;
}

// The gift is erased as it is credited, so the same id sent again gets kNoSuchGift. The amount is
// the one stored with the gift, not today's kChipGift: 2,000 chips and a gift of 500 give `money`
// 2,500 and `addMoney` 500.
Reply accept(const Call& call) {
  Json gifts = call.account.extra[kGiftsIn];
  const std::string id = call.param["id"].asString();
  if (!gifts.has(id)) return Reply::refusal(kNoSuchGift);
  const std::int64_t chips = gifts[id]["gift"].asInt64();
  gifts.erase(id);
  call.account.extra.set(kGiftsIn, gifts);
  call.account.money += chips;
  call.sandbox.game.sendBalances(call.account);
  return Json{{"money", call.account.money}, {"addMoney", chips}};
}

}  // namespace

// True both for a request left waiting and for a bot's instant yes. The test for asking oneself is
// in updateStatus, not in ask, so callers must pass two different accounts.
bool askToBeFriends(Account& asker, Account& asked) { return ask(asker, asked).ret == 0; }

void addFriendships(Sandbox& sandbox) {
  sandbox.web.on("Friend-updateFriendStatus", updateStatus);
  sandbox.web.on("Friend-getAllFriendsByPage", friendsPage);
  sandbox.web.on("Friend-recommendList", recommend);
  sandbox.web.on("Friend-search", search);
  sandbox.web.on("Friend-giveMoney", give);
  sandbox.web.on("Friend-applyList", inbox);
  sandbox.web.on("Friend-acceptMoney", accept);
  sandbox.web.extend("Config-load", [](const Call& call, Json& info) {
    info.merge({{"redPoint", Json{{"acceptMoney", int{!call.account.extra[kGiftsIn].empty()}}}}});
  });
  // Reads the uid from the reply itself, so `info` must already hold it here.
  sandbox.web.extend("User-info", [](const Call& call, Json& info) {
    info.set("friend", int{lists(call.account, kFriends, info["uid"].asInt())});
  });
}

}  // namespace sandbox
