#include "support/hostile/LyingWebHost.h"

#include <algorithm>

#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "support/hostile/Garble.h"
#include "support/hostile/OddValues.h"

namespace hostile {
namespace {

using base::Json;

constexpr double kShares[] = {0.2, 0.5, 0.9};
constexpr const char* kLogin = "/login.php";
// A seldom made call is too good a chance to miss.
constexpr int kSureLies = 2;
// Most lies keep `ret` as it is, since the screens read no further after a refusal.
constexpr double kChanceOfNoJson = 0.03, kChanceOfOddEnvelope = 0.1, kChanceOfOtherEncoding = 0.05;
constexpr double kChanceOfGarbling = 0.15, kChanceOfPlanting = 0.5, kChanceOfReplay = 0.7;
// A reward's new totals, and the amounts added.
constexpr std::pair<const char*, const char*> kTotals[] = {
    {"money", "addMoney"}, {"gold", "addGold"}, {"point", "addPoint"}};

// Whether the reply gives a total for each amount that it adds, and adds one at least.
bool isReward(const Json& reply) {
  const Json& info = reply["info"];
  bool adds = false;
  for (const auto& [total, added] : kTotals) {
    if (info[added].asInt64() == 0) continue;
    if (!info.has(total)) return false;
    adds = true;
  }
  return adds && reply["ret"].asInt() == 0;
}

bool tellsOfBalances(const Json& value) {
  for (const auto& [key, member] : value.members()) {
    const std::string name = base::toLower(key);
    for (const char* balance : {"money", "gold", "point"}) {
      if (name.find(balance) != name.npos) return true;
    }
    if (tellsOfBalances(member)) return true;
  }
  return std::ranges::any_of(value.items(), tellsOfBalances);
}

// The web address that the client signs in to for all its calls, and the token that they carry, if the login's reply
// signs the player in.
std::optional<std::pair<std::string, std::string>> webApiOf(const std::string& loginReply) {
  const Json reply = Json::decode(loginReply);
  if (reply["ret"].asInt(-1) != 0 || reply["info"]["user"]["uid"].asInt() == 0) return std::nullopt;
  return std::pair(reply["info"]["api_url"].asString(), reply["info"]["token"].asString());
}

}  // namespace

std::optional<bool> leavesNoWebApi(const std::string& honest, const std::string& told) {
  const auto address = webApiOf(told);
  if (!address) return std::nullopt;
  return *address != webApiOf(honest);
}

bool misleadsAboutBalances(const Json& honest, bool changedBalances) {
  return changedBalances || tellsOfBalances(honest);
}

LyingWebHost::LyingWebHost(soak::WatchedPhone& phone, AddressWatch& addresses, std::uint64_t seed)
    : phone_(phone), addresses_(addresses), random_(seed) {
  phone_.world.server.web.onRequest = [this](const std::string&) { before_ = balancesOnTheServers(); };
  phone_.world.server.web.tamper = [this](const std::string& name, std::string& body) { pass(name, body); };
  phone_.world.ports.http.tamper = [this](const auto& request, auto& answer) { garbleAnswer(request, answer); };
}

LyingWebHost::~LyingWebHost() {
  phone_.world.server.web.onRequest = nullptr;
  phone_.world.server.web.tamper = nullptr;
  phone_.world.ports.http.tamper = nullptr;
}

std::optional<LyingWebHost::Balances> LyingWebHost::balancesOnTheServers() const {
  const sandbox::Account* account = phone_.world.server.accounts.find(qv().player.getUid());
  if (!account) return std::nullopt;
  return Balances{account->money, account->gold, account->point};
}

void LyingWebHost::startLying() { share_ = random_.pick(kShares); }

void LyingWebHost::pass(const std::string& name, std::string& body) {
  const std::string honest = body;
  if (share_ > 0) tell(name, body, balancesOnTheServers() != before_);
  if (isReward(Json::decode(honest))) paid_[name] = honest;
  if (name != kLogin) return;
  if (const auto leftNoWebApi = leavesNoWebApi(honest, body)) phone_.balances.loggedIn(*leftNoWebApi);
}

void LyingWebHost::tell(const std::string& name, std::string& body, bool changedBalances) {
  if (replay(name, body) || (lies_[name] >= kSureLies && !random_.chance(share_))) return;
  ++lies_[name];
  Json reply = Json::decode(body);
  if (const Json planted = withAddresses(reply, false); planted != reply && random_.chance(kChanceOfPlanting)) {
    body = planted.encode();
    return phone_.note("planted", name, phone_.onNote ? body : "");
  }
  if (misleadsAboutBalances(reply, changedBalances)) phone_.balances.misledByTheReply();
  if (random_.chance(kChanceOfNoJson)) {
    body = oddString(random_);
  } else if (random_.chance(kChanceOfOtherEncoding)) {
    body = otherEncoding(body, random_);
  } else if (random_.chance(kChanceOfOddEnvelope)) {
    body = distort(reply, random_).encode();
  } else {
    body = reply.set("info", distort(reply["info"], random_)).encode();
  }
  phone_.note("distorted", name, phone_.onNote ? body : "");
}

// Every picture in a list is another player's.
Json LyingWebHost::withAddresses(const Json& value, bool inList) {
  if (!value.isTable()) return value;
  Json result = value.isArray() ? Json::array() : Json::object();
  for (const Json& item : value.items()) result.push(withAddresses(item, true));
  for (const auto& [key, member] : value.members()) {
    const bool plant = inList && key == "icon" && random_.chance(share_);
    result.set(key, plant ? Json(addresses_.plant(random_)) : withAddresses(member, false));
  }
  return result;
}

// In place of a refusal, which changed nothing: a reward that the client has had already, with totals that are the
// balances now. A client that takes the totals keeps them. It takes only those whose amount added is not 0, so a
// replay that adds nothing where the honest reply added something hides that change.
bool LyingWebHost::replay(const std::string& name, std::string& body) {
  const auto paid = paid_.find(name);
  const sandbox::Account* account = phone_.world.server.accounts.find(qv().player.getUid());
  if (paid == paid_.end() || !account || Json::decode(body)["ret"].asInt() == 0 || !random_.chance(kChanceOfReplay)) {
    return false;
  }
  const Json honest = Json::decode(body)["info"];
  Json reply = Json::decode(paid->second);
  Json info = reply["info"];
  const std::int64_t balances[] = {account->money, account->gold, account->point};
  for (std::size_t i = 0; i < std::size(kTotals); ++i) {
    if (info.has(kTotals[i].first)) info.set(kTotals[i].first, balances[i]);
    if (info[kTotals[i].second].asInt64() == 0 && honest[kTotals[i].second].asInt64() != 0) {
      phone_.balances.misledByTheReply();
    }
  }
  body = reply.set("info", info).encode();
  phone_.note("replayed", name, phone_.onNote ? body : "");
  return true;
}

void LyingWebHost::garbleAnswer(const platform::HttpRequest& request,
                                std::optional<support::FakeHttp::Answer>& answer) {
  if (share_ == 0 || !random_.chance(kChanceOfGarbling * share_)) return;
  const std::string done = garble(request, answer, random_);
  // Whatever the reply would have told, the client has not heard it.
  phone_.balances.misledByTheReply();
  phone_.note("garbled", done.substr(0, done.find(' ')), request.url + " " + done);
}

}  // namespace hostile
