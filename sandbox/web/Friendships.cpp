// Asking for, answering and ending friendships. A bot accepts at once.
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

enum Status { kAsk, kAgree, kRefuse, kRemove };
constexpr int kAlreadyFriends = 3, kAlreadyAsked = 4, kImpossible = 5;

// An account keeps these sets of uids in its extras: its friends, and those who wait for its answer.
constexpr const char* kFriends = "friends";
constexpr const char* kRequests = "friendRequests";

bool lists(const Account& account, const char* set, int uid) { return account.extra[set].has(std::to_string(uid)); }

void setListed(Account& account, const char* set, int uid, bool listed) {
  Json uids = account.extra[set];
  if (listed) {
    uids.set(std::to_string(uid), 1);
  } else {
    uids.erase(std::to_string(uid));
  }
  account.extra.set(set, uids);
}

Reply setFriends(Account& one, Account& other, bool friends) {
  for (const auto& [account, uid] : {std::pair{&one, other.uid}, {&other, one.uid}}) {
    setListed(*account, kFriends, uid, friends);
    setListed(*account, kRequests, uid, false);
  }
  return {};
}

Reply ask(Account& own, Account& other) {
  if (lists(own, kFriends, other.uid)) return Reply::refusal(kAlreadyFriends);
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
  const int status = call.param["status"].asInt(-1);
  if (status == kAsk) return ask(own, *other);
  if (status == kRemove && friends) return setFriends(own, *other, false);
  if (status != kAgree && status != kRefuse) return Reply::refusal(kImpossible);
  if (friends) return Reply::refusal(kAlreadyFriends);
  if (!lists(own, kRequests, other->uid)) return Reply::refusal(kImpossible);
  return setFriends(own, *other, status == kAgree);
}

}  // namespace

void addFriendships(Sandbox& sandbox) {
  sandbox.web.on("Friend-updateFriendStatus", updateStatus);
  sandbox.web.extend("User-info", [](const Call& call, Json& info) {
    info.set("friend", int{lists(call.account, kFriends, info["uid"].asInt())});
  });
}

}  // namespace sandbox
