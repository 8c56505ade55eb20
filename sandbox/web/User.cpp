// The web commands about a player as a whole.
#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/Uploads.h"

namespace sandbox {
namespace {

using base::Json;

constexpr int kNoSuchUser = 1, kAlreadyRewarded = 1, kNotAGuest = 1, kBadField = 2;
constexpr std::size_t kLongestName = 20;  // bytes
constexpr std::int64_t kRatingReward = 10'000;

Reply userInfo(const Call& call) {
  // Without an "other_uid" the caller's own profile is returned.
  const Account* other = call.sandbox.accounts.find(call.param["other_uid"].asInt(call.account.uid));
  if (!other) return Reply::refusal(kNoSuchUser);
  return call.sandbox.profileOf(*other).set("friend", 0).set("fbFriend", 0);
}

Reply userInfoByField(const Call& call) {
  const Reply whole = userInfo(call);
  // A refusal is passed on as it is, before its `info` is searched for fields. Names that the
  // profile lacks are left out of the answer, not sent as null.
  if (whole.ret != 0) return whole;
  Json chosen = Json::object();
  for (const Json& field : call.param["field"].items()) {
    const std::string name = field.asString();
    if (whole.info.has(name)) chosen.set(name, whole.info[name]);
  }
  return chosen;
}

// The chosen fields of each known uid among `oids`, in their order; at most a page of them.
Reply usersInfoByFields(const Call& call) {
  constexpr std::size_t kMostUids = 15;
  Json records = Json::array();
  const auto& oids = call.param["oids"].items();
  // The limit counts places in the request, not records found: with 20 uids, of which three among
  // the first 15 are unknown, 12 records come back and the last five are not looked up.
  for (std::size_t n = 0; n < oids.size() && n < kMostUids; ++n) {
    const Account* other = call.sandbox.accounts.find(oids[n].asInt());
    if (!other) continue;
    const Json profile = call.sandbox.profileOf(*other);
    // The uid is there even if it was not asked for; as unknown players are dropped, the client
    // could not match records by position.
    Json chosen = Json{{"uid", other->uid}};
    for (const Json& field : call.param["field"].items()) {
      const std::string name = field.asString();
      if (profile.has(name)) chosen.set(name, profile[name]);
    }
    records.push(chosen);
  }
  return records;
}

// Changes one field if its value is acceptable, and otherwise returns false with the account
// untouched. The name's limit is in bytes and applies before trimming: a Thai letter takes three
// in UTF-8, so six fit and seven, at 21, do not. An icon must be a picture uploaded for this same
// account.
bool changeField(const Call& call, const std::string& name, const Json& value) {
  const std::string text = value.asString();
  if (name == "name" && !base::trim(text).empty() && text.size() <= kLongestName) {
    call.account.name = base::trim(text);
  } else if (name == "gender" && (text == "0" || text == "1")) {
    call.account.gender = value.asInt();
  } else if (name == "icon" && isUploadedAvatar(call.sandbox, call.account, text)) {
    call.account.icon = text;
  } else {
    return false;
  }
  return true;
}

Reply updateUser(const Call& call) {
  const Account& account = call.account;
  if (account.lid != kGuestLogin) return Reply::refusal(kNotAGuest);
  const auto& fields = call.param["field"].members();
  // Exactly one field per call. The size is tested first, as the rest reads the first element.
  // `account` refers to the object that changeField alters, so the reply below shows the new
  // values.
  if (fields.size() != 1 || !changeField(call, fields[0].first, fields[0].second)) return Reply::refusal(kBadField);
  return Json{{"name", account.name}, {"gender", account.gender}, {"icon", call.sandbox.iconOf(account)}};
}

// Each kind of rating pays once.
Reply rewardRating(const Call& call) {
  // Whatever is not "winGrade" counts as "grade". That leaves two keys, so an account can earn
  // this reward twice at most, 20,000 chips in all.
  const std::string type = call.param["type"].asString() == "winGrade" ? "winGrade" : "grade";
  if (call.account.extra["rated"].has(type)) return Reply::refusal(kAlreadyRewarded);
  // Merged, because setting "rated" outright would forget the other kind and let it pay again.
  call.account.extra.merge({{"rated", Json{{type, 1}}}});
  call.account.money += kRatingReward;
  call.sandbox.game.sendBalances(call.account);
  return Json{{"addMoney", kRatingReward}, {"money", call.account.money}};
}

constexpr Wording kInvitation{"มาเล่นด้วยกันกับ %s", "Ayo main bareng %s", "Come and play with %s"};

Reply invitation(const Call& call) {
  return Json{{"title", "Parlor"},
              {"desc", base::fill(kInvitation.in(call.account.market()), call.account.name)},
              {"url", call.sandbox.options.webUrl + "/store"}};
}

}  // namespace

void addUser(Sandbox& sandbox) {
  WebHost& web = sandbox.web;
  web.on("User-info", userInfo);
  web.on("User-infoByField", userInfoByField);
  web.on("User-infoByFields", usersInfoByFields);
  web.on("User-update", updateUser);
  // Announces the same constant that rewardRating pays, so the two cannot drift apart.
  web.on("Grade-winGradeConfig", [](const Call&) { return Json{{"money", kRatingReward}}; });
  web.on("Grade-reward", rewardRating);
  web.on("Share-invite", invitation);
  // Nothing is done with the event, but without a handler runCommand would refuse the command as
  // unknown.
  web.on("Activity-clickEvent", [](const Call&) { return Reply(); });
}

}  // namespace sandbox
