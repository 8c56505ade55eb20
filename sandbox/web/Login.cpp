// The bootstrap and the signed login.
#include <algorithm>

#include "base/Digest.h"
#include "base/Text.h"
#include "sandbox/Bots.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/Patches.h"

namespace sandbox {
namespace {

using base::Json;

constexpr const char* kLoginPath = "/login.php";
constexpr std::string_view kSocialTokenPrefix = "sim.";
constexpr int kLeadGame = 700;
constexpr int kBadSignature = 2, kNoDevice = 3, kBadSocialToken = 7;

constexpr std::int64_t kStartingChips = 30'000, kWelcomeGift = 20'000, kStartingGold = 5'000, kStartingPoints = 1'500;

std::string makeToken(Sandbox& sandbox, const Account& account) {
  // A restart with the same seed in the same second draws the same number, and must still give a new token.
  const std::string salt =
      base::fill("%d %d %d %s", sandbox.random.next(), sandbox.unixTime(), account.uid, account.tokenDigest);
  // These three show up a form value that is escaped twice, or not at all.
  return base::md5Hex(sandbox.options.signingSuffix + salt) + "+/=";
}

Reply bootstrap(Sandbox& sandbox, const Request& request) {
  const std::string& host = sandbox.options.webUrl;
  if (!sandbox.options.patchFolder.empty()) {
    publishFolder(sandbox.web, request.field("version"), sandbox.options.patchNumber, sandbox.options.patchFolder);
  }
  Json info{{"store", host + "/store"},
            {"hotfix", host + kPatchPath},
            {"upload", host + WebHost::kUploadPath},
            {"feedback", host + "/feedback.php"},
            {"uploadToken", sandbox.uploadToken()},
            {"login", host + kLoginPath},
            {"ad", ""},
            {"version", request.field("version")},
            {"must", 0},
            {"tips", ""}};
  if (sandbox.options.bootstrap.isObject()) info.merge(sandbox.options.bootstrap);
  return info;
}

bool isSigned(const Request& request, const std::string& suffix) {
  std::string text;
  for (const auto& [name, value] : request.form) {
    if (name != "sig") text += name + '=' + value + '&';
  }
  return base::md5Hex(text + suffix) == request.field("sig");
}

Account& signUp(Sandbox& sandbox, const std::string& identity, int lid) {
  Account& account = sandbox.accounts.add(identity);
  account.lid = lid;
  account.name = base::fill(lid == kGuestLogin ? "Guest%d" : "Player%d", account.uid % 10'000);
  if (lid == kSocialLogin) account.icon = stockAvatar(account.gender, account.uid);
  account.money = kStartingChips + kWelcomeGift;
  account.gold = kStartingGold;
  account.point = kStartingPoints;
  return account;
}

// The first game gets the hall's big tile.
Json gameList(const Sandbox& sandbox) {
  std::vector<int> games(sandbox.tables.listedGames.begin(), sandbox.tables.listedGames.end());
  std::ranges::stable_partition(games, [](int gameId) { return gameId == kLeadGame; });
  Json list = Json::array();
  for (const int gameId : games) list.push({{"gameid", gameId}});
  return list;
}

Json startSession(Sandbox& sandbox, Account& account, const Request& request, bool created) {
  const std::string token = makeToken(sandbox, account);
  account.tokenDigest = base::md5Hex(token);
  account.gid = Json(request.field("gid")).asInt();
  account.pid = Json(request.field("pid")).asInt(1);

  Json user = sandbox.profileOf(account);
  user.merge({{"isCreate", int{created}},
              {"isNew", int{created}},
              {"cid", request.field("cid")},
              {"version", request.field("version")},
              {"ltime", sandbox.unixTime()}});
  const Options& options = sandbox.options;
  Json info{{"hallip", options.hallip},
            {"backupHallIp", Json::Array(options.backupHallIp.begin(), options.backupHallIp.end())},
            {"game_list", gameList(sandbox)},
            {"img_url", sandbox.imgUrl()},
            {"upload_url", options.webUrl + WebHost::kUploadPath},
            {"api_url", options.webUrl + WebHost::kApiPath},
            {"token", token},
            {"user", user}};
  if (created) info.set("registerReward", {{"addMoney", kWelcomeGift}, {"giftImg", ""}});
  return info;
}

Reply login(Sandbox& sandbox, const Request& request) {
  if (!isSigned(request, sandbox.options.signingSuffix)) return Reply::refusal(kBadSignature, "Bad signature");
  const int lid = Json(request.field("lid")).asInt() == kSocialLogin ? kSocialLogin : kGuestLogin;
  const std::string credential = request.field(lid == kSocialLogin ? "access_token" : "imei");
  if (lid == kSocialLogin && (!credential.starts_with(kSocialTokenPrefix) || credential == kSocialTokenPrefix)) {
    return Reply::refusal(kBadSocialToken, "Your login has expired");
  }
  if (credential.empty()) return Reply::refusal(kNoDevice, "Unknown device");

  const std::string identity = base::fill("%d:%s", lid, base::md5Hex(credential));
  Account* known = sandbox.accounts.findByIdentity(identity);
  return startSession(sandbox, known ? *known : signUp(sandbox, identity, lid), request, !known);
}

}  // namespace

void addLogin(Sandbox& sandbox) {
  sandbox.web.onPath("/first.php", std::bind_front(bootstrap, std::ref(sandbox)));
  sandbox.web.onPath(kLoginPath, std::bind_front(login, std::ref(sandbox)));
}

}  // namespace sandbox
