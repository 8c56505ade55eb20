// The money trees: friends linked by invite codes grow coins on each other's trees, the owner collects them, friends
// steal a share, and watering gives experience and fills the water coin. See docs/tree.md.
#include "sandbox/web/MoneyTree.h"

#include <algorithm>

#include "base/Text.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

constexpr int kNothingThere = 5, kAlreadyWatered = 1, kNoSuchCode = 2, kAlreadyBound = 3, kOwnCode = 4, kNotAFriend = 1;
constexpr std::int64_t kRegrowSeconds = 4 * 3600;
// A coin is worth this much for each level of the friend who grew it: a grower of level 3 hangs
// 600 chips, or 150 hundredths (1.5) of gold.
constexpr std::int64_t kChipCoinPerLevel = 200, kGoldCoinPerLevel = 50;  // gold in hundredths
constexpr std::int64_t kWaterMoney = 1'000, kInviteMoney = 2'000, kCreditPerLevel = 100;
constexpr int kStealPercent = 20, kStealFloorPercent = 50;  // of the coin's amount; a coin keeps at least its floor
constexpr int kCollectExp = 10, kWaterExp = 20, kExpPerLevel = 100, kWateringsPerCoin = 5;
constexpr std::size_t kBotFriends = 3, kMostDynamics = 20;

constexpr const char* kTreeFriends = "treeFriends";
constexpr const char* kBoundTo = "treeBoundTo";

constexpr Wording kStoleText{"ขโมยเหรียญของคุณ %s", "mencuri koinmu %s", "took %s of your coins"};
constexpr Wording kWateredText{"รดน้ำต้นไม้ของคุณ", "menyirami pohonmu", "watered your tree"};
constexpr Wording kInvitation{"มาเล่น Parlor กับฉัน ใส่รหัสเชิญ %s", "Main Parlor bareng aku, pakai kode undangan %s",
                              "Join me on Parlor with my invite code %s"};

enum class Kind { chips, gold };

// Only the exact word "gold" picks the gold tree; a missing or other type means the chip tree.
Kind kindOf(const Call& call) { return call.param["type"].asString() == "gold" ? Kind::gold : Kind::chips; }
std::string keyOf(Kind kind) { return kind == Kind::gold ? "tree.gold" : "tree.money"; }
// Returns a reference, so that callers can add to the balance through it.
std::int64_t& balanceOf(Account& account, Kind kind) { return kind == Kind::gold ? account.gold : account.money; }
// Days change at midnight UTC, whatever the player's market.
std::int64_t dayOf(std::int64_t unixTime) { return unixTime / 86'400; }

// Gold is kept in hundredths.
std::string amountText(std::int64_t amount, Kind kind) {
  // Chips leave here because the stripping of zeros below would turn 200 into 2.
  if (kind == Kind::chips) return std::to_string(amount);
  const std::int64_t cents = amount % 100;
  // A single-digit remainder needs its leading zero: 205 becomes 2.05. The stripping then makes
  // 150 into 1.5, and 200 goes from 2.00 to "2." and at last to 2. The point ends the loop, so
  // zeros of the whole part stay.
  std::string text = std::to_string(amount / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// One account's tree of one kind, read from its extras and written back by save().
struct Tree {
  Account& owner;
  Kind kind;
  // A copy of what the account stores, so changes are lost unless save() follows. That lets a
  // handler refuse halfway without undoing anything, but two trees of the same account and kind
  // would overwrite each other's changes.
  Json state;

  // The starting level comes from the uid (uid 7 gives 1 + 7 % 3 = 2), so a tree that is only read
  // and never saved shows the same level each time.
  Tree(Account& account, Kind treeKind) : owner(account), kind(treeKind), state(account.extra[keyOf(treeKind)]) {
    if (!state.has("level")) state = Json{{"level", 1 + owner.uid % 3}, {"exp", 0}, {"waterCount", 0}};
  }
  void save() { owner.extra.set(keyOf(kind), state); }

  int level() const { return state["level"].asInt(1); }
  int maxExp() const { return kExpPerLevel * level(); }
  // Exp counts from the start of the current level, and level n needs 100 * n to pass. At level 2
  // with 190, gaining 20 makes 210, which pays the 200 and leaves level 3 with 10. The loop
  // subtracts the old level's need before raising the level, and can pass several levels in one
  // gain.
  void addExp(int exp) {
    int total = state["exp"].asInt() + exp, lv = level();
    while (total >= kExpPerLevel * lv) total -= kExpPerLevel * lv++;
    state.set("level", lv).set("exp", total);
  }
  std::int64_t coinPerLevel() const { return kind == Kind::gold ? kGoldCoinPerLevel : kChipCoinPerLevel; }
  const Json& coins() const { return state["coins"]; }
  // A null coin removes the entry altogether, because grow() takes the presence of the key for a
  // coin that still hangs.
  void setCoin(int grower, Json coin) {
    Json all = coins();
    if (coin.isNull()) {
      all.erase(std::to_string(grower));
    } else {
      all.set(std::to_string(grower), std::move(coin));
    }
    state.set("coins", all);
  }
  // Puts the new entry first and copies older ones behind it until the list holds kMostDynamics,
  // so the oldest fall off the end. The text is stored ready-made, hence in the language chosen
  // when it is written.
  void note(std::int64_t time, int type, const Account& who, std::string text) {
    Json list = Json::array({{{"time", time}, {"type", type}, {"name", who.name}, {"text", std::move(text)}}});
    for (const Json& entry : state["dyInfo"].items()) {
      if (list.size() < kMostDynamics) list.push(entry);
    }
    state.set("dyInfo", list);
  }
};

// The friends are the keys of the map, uids as text; the values carry nothing. A uid without an
// account is passed over.
std::vector<Account*> treeFriendsOf(Sandbox& sandbox, const Account& account) {
  std::vector<Account*> friends;
  for (const auto& [uid, linked] : account.extra[kTreeFriends].members()) {
    if (Account* other = sandbox.accounts.find(std::stoi(uid))) friends.push_back(other);
  }
  return friends;
}

// Both sides are written because each is read alone: treeFriend() looks in the visitor's list,
// grow() in the owner's. Linking a pair again changes nothing, since the uid is the key.
void link(Account& one, Account& other) {
  one.extra.set(kTreeFriends, Json(one.extra[kTreeFriends]).set(std::to_string(other.uid), 1));
  other.extra.set(kTreeFriends, Json(other.extra[kTreeFriends]).set(std::to_string(one.uid), 1));
}

// A player's first look at a tree brings bots of the market that have trees and know each other.
void welcome(Sandbox& sandbox, Account& account) {
  // The presence of the friend list marks a player as welcomed. As link() creates that list too,
  // welcome() has to run before a player's first link, or the bots never come.
  if (account.isBot() || account.extra.has(kTreeFriends)) return;
  // Stored even before a bot is linked, so that a market without bots still counts as welcomed.
  account.extra.set(kTreeFriends, Json::object());
  std::vector<Account*> bots = sandbox.accounts.bots(account.market());
  if (bots.size() > kBotFriends) bots.resize(kBotFriends);
  for (Account* bot : bots) {
    link(account, *bot);
    for (Account* other : bots) {
      if (other != bot) link(*bot, *other);
    }
  }
}

// Every friend of the owner grows one coin on the owner's tree, again some hours after it was taken.
void grow(Sandbox& sandbox, Tree& tree) {
  // Only adds coins to the tree in memory; the caller has to save it. A coin already hanging keeps
  // its amount, even if its grower has risen a level since.
  const std::int64_t now = sandbox.unixTime();
  for (Account* grower : treeFriendsOf(sandbox, tree.owner)) {
    const std::string key = std::to_string(grower->uid);
    // A friend whose coin was never collected has no regrow time, which reads as 0, so the first
    // coin appears at once.
    if (tree.coins().has(key) || tree.state["regrowAt"][key].asInt64() > now) continue;
    const std::int64_t money = tree.coinPerLevel() * Tree(*grower, tree.kind).level();
    // `money` shrinks with each theft while `grown` keeps the first amount, against which
    // maySteal() measures the floor.
    tree.setCoin(grower->uid, {{"money", money}, {"grown", money}});
  }
}

// Welcomes the caller, not the tree's owner, and returns the grown tree unsaved. The kind follows
// the request's type for either account's tree.
Tree treeOf(const Call& call, Account& account) {
  welcome(call.sandbox, call.account);
  Tree tree(account, kindOf(call));
  grow(call.sandbox, tree);
  return tree;
}

bool mayWater(const Call& call, const Tree& tree) {
  if (tree.kind == Kind::gold) return false;
  // The day is kept in the watered tree, under one key for the owner and one for each visitor, so
  // everybody may water a given tree once a day without using up another's turn.
  const std::string key =
      tree.owner.uid == call.account.uid ? "ownWaterDay" : "waterDay." + std::to_string(call.account.uid);
  // A tree not yet watered reads as day -1, which never equals today.
  return tree.state[key].asInt64(-1) != dayOf(call.sandbox.unixTime());
}

// A viewer can't take the coin they grew themselves, nor the same coin twice; a regrown coin
// starts without `stolenBy` and is open to them again. The floor comparison is strict: a coin
// grown at 200 is open at 101 and closed at 100. Whether the viewer owns the tree isn't tested
// here, so callers must see to it.
bool maySteal(const Json& coin, int grower, int viewer) {
  return grower != viewer && !coin["stolenBy"].has(std::to_string(viewer)) &&
         coin["money"].asInt64() * 100 > coin["grown"].asInt64() * kStealFloorPercent;
}

// Sends amounts as stored, so gold goes out in hundredths. Coins whose grower has no account are
// left out.
Json coinsFor(const Call& call, const Tree& tree) {
  Json list = Json::array();
  const bool own = tree.owner.uid == call.account.uid;
  for (const auto& [uid, coin] : tree.coins().members()) {
    const Account* grower = call.sandbox.accounts.find(std::stoi(uid));
    if (!grower) continue;
    list.push({{"uid", grower->uid},
               {"money", coin["money"]},
               {"steal", int{!own && maySteal(coin, grower->uid, call.account.uid)}},
               {"name", grower->name},
               {"icon", call.sandbox.iconOf(*grower)},
               {"gender", grower->gender}});
  }
  return list;
}

// The credit coin fills once a day with an amount of the tree's level.
void credit(const Call& call, Tree& tree) {
  // The amount is set, not added, so credit left uncollected yesterday is replaced and doesn't
  // pile up. Collecting empties it without touching the day, so it stays empty until tomorrow.
  const std::int64_t today = dayOf(call.sandbox.unixTime());
  if (tree.kind == Kind::gold || tree.state["creditDay"].asInt64(-1) == today) return;
  tree.state.set("creditDay", today).set("creditMoney", kCreditPerLevel * tree.level());
}

Json recordOf(const Call& call, Tree& tree) {
  Json own{{"level", tree.level()},
           {"exp", tree.state["exp"].asInt()},
           {"maxExp", tree.maxExp()},
           {"waterMoney", tree.state["waterMoney"].asInt64()},
           {"waterMoneyCount", tree.state["waterCount"].asInt()},
           {"invitedMoney", tree.state["invitedMoney"].asInt64()},
           {"creditMoney", tree.state["creditMoney"].asInt64()},
           {"isWater", int{mayWater(call, tree)}}};
  // Only the owner gets the diary; a visitor gets the uid of the tree instead.
  if (tree.owner.uid == call.account.uid) {
    own.set("dyInfo", tree.state["dyInfo"].isArray() ? tree.state["dyInfo"] : Json::array());
  } else {
    own.set("uid", tree.owner.uid);
  }
  return own;
}

// Not a plain question: it grows the owner's coins and saves them, so the coins counted here are
// the ones a visit finds.
bool hasStealable(const Call& call, Account& owner) {
  Tree tree = treeOf(call, owner);
  tree.save();
  return std::ranges::any_of(tree.coins().members(), [&](const auto& entry) {
    return maySteal(entry.second, std::stoi(entry.first), call.account.uid);
  });
}

// The own tree holds a coin, may be watered or has a full water coin.
bool hasNews(const Call& call, const Tree& tree) {
  return !tree.coins().empty() || mayWater(call, tree) || tree.state["waterMoney"].asInt64() > 0;
}

Reply basicInfo(const Call& call) {
  Tree tree = treeOf(call, call.account);
  credit(call, tree);
  tree.save();
  return Json{{"money", balanceOf(call.account, tree.kind)}, {"redPoint", int{hasNews(call, tree)}}};
}

Reply ownTreeInfo(const Call& call) {
  Tree tree = treeOf(call, call.account);
  credit(call, tree);
  tree.save();
  return Json{{"own", recordOf(call, tree)}, {"friend", coinsFor(call, tree)}};
}

// Gives null both for an unknown uid and for a player who isn't a friend. The welcome comes first,
// so that a bot friend can be found even if this is the player's first request.
Account* treeFriend(const Call& call) {
  welcome(call.sandbox, call.account);
  Account* other = call.sandbox.accounts.find(call.param["frienduid"].asInt());
  if (!other || !call.account.extra[kTreeFriends].has(std::to_string(other->uid))) return nullptr;
  return other;
}

Reply otherTreeInfo(const Call& call) {
  Account* other = treeFriend(call);
  if (!other) return Reply::refusal(kNotAFriend);
  // Both trees are of the requested kind. Only theirs is saved; mine is just read for its tallies,
  // and its coins grow again at the next look.
  Tree mine = treeOf(call, call.account), theirs = treeOf(call, *other);
  theirs.save();
  const std::string me = std::to_string(call.account.uid), them = std::to_string(other->uid);
  // Each side's tallies lie in its own tree under the other's uid: `took` sums what it has stolen
  // there, `watered` counts its waterings.
  Json player{{"uid", call.account.uid},
              {"money", balanceOf(call.account, mine.kind)},
              {"takeMoney", mine.state["took"][them].asInt64()},
              {"waterCount", mine.state["watered"][them].asInt()}};
  Json rival{{"uid", other->uid},
             {"name", other->name},
             {"icon", call.sandbox.iconOf(*other)},
             {"gender", other->gender},
             {"money", balanceOf(*other, mine.kind)},
             {"takeMoney", theirs.state["took"][me].asInt64()},
             {"waterCount", theirs.state["watered"][me].asInt()}};
  return Json{
      {"own", recordOf(call, theirs)}, {"friend", coinsFor(call, theirs)}, {"vsInfo", Json::array({player, rival})}};
}

Reply friendRank(const Call& call) {
  welcome(call.sandbox, call.account);
  const Kind kind = kindOf(call);
  std::vector<Account*> everyone = treeFriendsOf(call.sandbox, call.account);
  // The caller goes in last, and the stable sort keeps that order among equal balances, so friends
  // with the same balance stand above the caller.
  everyone.push_back(&call.account);
  std::ranges::stable_sort(
      everyone, [kind](Account* one, Account* other) { return balanceOf(*one, kind) > balanceOf(*other, kind); });
  Json rows = Json::array();
  for (Account* account : everyone) {
    const bool self = account == &call.account;
    rows.push({{"uid", account->uid},
               {"name", account->name},
               {"icon", call.sandbox.iconOf(*account)},
               {"gender", account->gender},
               {"level", Tree(*account, kind).level()},
               {"money", balanceOf(*account, kind)},
               {"isSteal", int{!self && hasStealable(call, *account)}}});
  }
  return rows;
}

// What a coin holds is the server's; the `money` that the client sends with it is not read.
Reply giveOwnTree(const Call& call) {
  Tree tree = treeOf(call, call.account);
  const std::string field = call.param["field"].asString();
  Json reply = Json::object();
  // Stays 0 for an unknown field and for the chip-only fields on a gold tree, which then end in
  // the refusal below.
  std::int64_t gain = 0;
  if (field == "water" && tree.kind == Kind::chips) {
    gain = tree.state["waterMoney"].asInt64();
    tree.state.set("waterMoney", 0);
    reply.set("waterMoney", gain).set("waterMoneyCount", tree.state["waterCount"].asInt());
  } else if ((field == "invited" || field == "credit") && tree.kind == Kind::chips) {
    gain = tree.state[field == "invited" ? "invitedMoney" : "creditMoney"].asInt64();
    tree.state.set(field == "invited" ? "invitedMoney" : "creditMoney", 0);
    reply.set("giveMoney", gain);
  } else if (field == "money") {
    const int grower = call.param["moneyinfo"]["uid"].asInt();
    const Json& coin = tree.coins()[std::to_string(grower)];
    // The amount must be read before setCoin(), which replaces the coins that `coin` refers to.
    gain = coin["money"].asInt64();
    if (gain > 0) {
      tree.setCoin(grower, {});
      // The wait starts when the owner collects, not when a friend steals: a coin taken at 10:00
      // can hang again from 14:00.
      tree.state.set(
          "regrowAt",
          Json(tree.state["regrowAt"]).set(std::to_string(grower), call.sandbox.unixTime() + kRegrowSeconds));
    }
  }
  // Nothing was saved up to here, so a refusal leaves the account as it was.
  if (gain <= 0) return Reply::refusal(kNothingThere);
  balanceOf(call.account, tree.kind) += gain;
  tree.addExp(kCollectExp);
  tree.save();
  reply.merge(
      {{"level", tree.level()}, {"exp", tree.state["exp"]}, {"maxExp", tree.maxExp()}, {"incExp", kCollectExp}});
  return reply;
}

Reply giveOtherTree(const Call& call) {
  Account* other = treeFriend(call);
  if (!other) return Reply::refusal(kNothingThere);
  Tree theirs = treeOf(call, *other), mine = treeOf(call, call.account);
  const int grower = call.param["moneyinfo"]["uid"].asInt();
  // A copy, because the coin is changed and put back whole.
  Json coin = theirs.coins()[std::to_string(grower)];
  if (coin.isNull() || !maySteal(coin, grower, call.account.uid)) return Reply::refusal(kNothingThere);
  const std::int64_t money = coin["money"].asInt64();
  // From 200 a thief takes 40 and leaves 160. Rounding down would give 0 for a coin below 5, so at
  // least 1 is taken; maySteal() has already made sure that the coin holds something.
  const std::int64_t taken = std::max<std::int64_t>(1, money * kStealPercent / 100), left = money - taken;
  coin.set("money", left).set("stolenBy", Json(coin["stolenBy"]).set(std::to_string(call.account.uid), 1));
  theirs.setCoin(grower, coin);
  // Worded for the market of the owner, who is the one to read it.
  theirs.note(call.sandbox.unixTime(), 2, call.account,
              base::fill(kStoleText.in(other->market()), amountText(taken, theirs.kind)));
  theirs.save();
  const std::string them = std::to_string(other->uid);
  // Adds to the running total that otherTreeInfo() shows as `takeMoney`.
  mine.state.set("took", Json(mine.state["took"]).set(them, mine.state["took"][them].asInt64() + taken));
  mine.save();
  balanceOf(call.account, theirs.kind) += taken;
  return Json{{"temmoney", taken}, {"temoney", left}};
}

// Serves both the own tree and a friend's. Experience and water coin go to the tree's owner; a
// visitor only gains a higher count of waterings in their own tree.
Reply water(const Call& call, Account& owner) {
  Tree tree = treeOf(call, owner);
  if (!mayWater(call, tree)) return Reply::refusal(kAlreadyWatered);
  const bool own = &owner == &call.account;
  const std::int64_t today = dayOf(call.sandbox.unixTime());
  // Marked before the reply is built, so that its `isWater` already says 0.
  tree.state.set(own ? "ownWaterDay" : "waterDay." + std::to_string(call.account.uid), today);
  int count = tree.state["waterCount"].asInt() + 1;
  // Owner and visitors fill the same counter, which runs on across days. The fifth watering resets
  // it to 0 and adds 1000 to the water coin, on top of whatever is still uncollected.
  if (count >= kWateringsPerCoin) {
    count = 0;
    tree.state.set("waterMoney", tree.state["waterMoney"].asInt64() + kWaterMoney);
  }
  tree.state.set("waterCount", count);
  tree.addExp(kWaterExp);
  if (!own) tree.note(call.sandbox.unixTime(), 1, call.account, kWateredText.in(owner.market()));
  tree.save();
  Json reply{{"incExp", kWaterExp},
             {"level", tree.level()},
             {"moneyExp", tree.state["exp"]},
             {"maxExp", tree.maxExp()},
             {"waterMoney", tree.state["waterMoney"]},
             {"waterMoneyCount", count},
             {"isWater", int{mayWater(call, tree)}}};
  if (own) return reply;
  Tree mine = treeOf(call, call.account);
  const std::string them = std::to_string(owner.uid);
  const int watered = mine.state["watered"][them].asInt() + 1;
  mine.state.set("watered", Json(mine.state["watered"]).set(them, watered));
  mine.save();
  reply.merge({{"waterCount", watered}, {"uid", owner.uid}});
  return reply;
}

std::string codeOf(const Account& account) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  std::string code;
  for (std::uint64_t rest = static_cast<std::uint64_t>(account.uid) * 7919 + 104'729; code.size() < 6; rest /= 34) {
    code.push_back(kDigits[rest % 34]);
  }
  return code;
}

Json personOf(const Call& call, const Account& account) {
  return {
      {"uid", account.uid}, {"name", account.name}, {"icon", call.sandbox.iconOf(account)}, {"gender", account.gender}};
}

Reply inviteCodeInfo(const Call& call) {
  Json info{{"code", codeOf(call.account)}, {"is_bind", int{call.account.extra.has(kBoundTo)}}};
  // A player can be bound without `binduserinfo`, when the inviter's account is not found.
  if (const Account* inviter = call.sandbox.accounts.find(call.account.extra[kBoundTo].asInt())) {
    info.set("binduserinfo", personOf(call, *inviter));
  }
  return info;
}

Reply friendInvited(const Call& call) {
  // A player binds once and for good; nothing here removes the binding.
  if (call.account.extra.has(kBoundTo)) return Reply::refusal(kAlreadyBound);
  const std::string code = call.param["code"].asString();
  Account* inviter = nullptr;
  // Players of all markets are searched but only bots of the caller's own, and a player goes
  // before a bot with the same code. The comparison is exact, so lower-case letters don't match.
  for (Account* player : call.sandbox.accounts.players()) {
    if (codeOf(*player) == code) inviter = player;
  }
  for (Account* bot : call.sandbox.accounts.bots(call.account.market())) {
    if (!inviter && codeOf(*bot) == code) inviter = bot;
  }
  if (!inviter) return Reply::refusal(kNoSuchCode);
  if (inviter == &call.account) return Reply::refusal(kOwnCode);
  // Has to come before link(), whose new friend list would make welcome() do nothing.
  welcome(call.sandbox, call.account);
  call.account.extra.set(kBoundTo, inviter->uid);
  link(call.account, *inviter);
  // The reward goes to the inviter's chip tree, whatever type the request names, and waits there
  // until collected as "invited". Two invitations make 4000.
  Tree tree(*inviter, Kind::chips);
  tree.state.set("invitedMoney", tree.state["invitedMoney"].asInt64() + kInviteMoney);
  tree.save();
  return personOf(call, *inviter);
}

}  // namespace

std::string treeInviteCode(const Account& account) { return codeOf(account); }

void addMoneyTree(Sandbox& sandbox) {
  sandbox.web.on("NewMoneyTree-basicInfo", basicInfo);
  sandbox.web.on("NewMoneyTree-ownTreeInfo", ownTreeInfo);
  sandbox.web.on("NewMoneyTree-otherTreeInfo", otherTreeInfo);
  sandbox.web.on("NewMoneyTree-friendRank", friendRank);
  sandbox.web.on("NewMoneyTree-giveOwnTree", giveOwnTree);
  sandbox.web.on("NewMoneyTree-giveOtherTree", giveOtherTree);
  sandbox.web.on("NewMoneyTree-ownWaterTree", [](const Call& call) { return water(call, call.account); });
  sandbox.web.on("NewMoneyTree-otherWaterTree", [](const Call& call) {
    Account* other = treeFriend(call);
    return other ? water(call, *other) : Reply::refusal(kNotAFriend);
  });
  // The hall shows both trees and marks the chip tree while it holds news.
  sandbox.web.extend("Config-switchs", [](const Call&, Json& info) { info.set("chipTree", 1).set("goldTree", 1); });
  sandbox.web.extend("Config-load", [](const Call& call, Json& info) {
    welcome(call.sandbox, call.account);
    // Built directly and not by treeOf(), which would follow the request's type; the mark is for
    // the chip tree alone.
    Tree tree(call.account, Kind::chips);
    grow(call.sandbox, tree);
    tree.save();
    // Extends a copy of `redPoint`, so that marks already set there are kept.
    info.set("redPoint", Json(info["redPoint"]).set("chipTree", int{hasNews(call, tree)}));
  });
  sandbox.web.on("NewMoneyTree-inviteCodeInfo", inviteCodeInfo);
  sandbox.web.on("NewMoneyTree-friendInvited", friendInvited);
  // The tree's invitation carries the code to bind.
  sandbox.web.extend("Share-invite", [](const Call& call, Json& info) {
    if (call.param["type"].asString() != "tree") return;
    const std::string code = codeOf(call.account);
    info.set("desc", base::fill(kInvitation.in(call.account.market()), code));
    info.set("url", call.sandbox.options.webUrl + "/store?invite=" + code);
  });
}

}  // namespace sandbox
