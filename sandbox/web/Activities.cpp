// The activity centre: one sample page of each kind, their claims and the gift codes.
#include <algorithm>

#include "base/Text.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

constexpr const char* kState = "activities";  // an account's extra: the pages' states by id, the codes it used
constexpr int kFirstId = 101, kKinds = 11, kPrize = 2;
constexpr const char* kUpdated = "20261201";
constexpr int kTopUpGoods = 105;  // what the top-up prize orders
enum Refusal { kNothingToClaim = 1, kCodeUsed = 2, kCodeUsedUp = 3, kNoSuchCode = 4 };

constexpr Wording kTitles[kKinds] = {
    {"ข่าวสาร", "Kabar", "News"},
    {"รางวัลพิเศษ", "Hadiah Spesial", "Special Prize"},
    {"ภารกิจรอบ", "Target Ronde", "Round Goals"},
    {"เลขนำโชค", "Angka Hoki", "Lucky Numbers"},
    {"ลุ้นรางวัลใหญ่", "Undian Besar", "Grand Draw"},
    {"ผู้ชนะ", "Pemenang", "Winners"},
    {"สรุปเลขนำโชค", "Ringkasan Angka", "My Draw"},
    {"โบนัสเติมเงิน", "Bonus Isi Ulang", "Top-up Bonus"},
    {"อันดับทอง", "Peringkat Emas", "Gold Ranking"},
    {"ลุ้นทุกวัน", "Undian Harian", "Daily Draw"},
    {"ตัวแทน", "Agen", "Agents"},
};

constexpr Wording kRule{"กติกากิจกรรม", "Aturan acara", "How it works"};
constexpr Wording kRuleText{
    "เล่นให้ครบตามเป้าหมายในแต่ละวัน แล้วกดรับรางวัลก่อนเที่ยงคืน รางวัลจะเข้ากระเป๋าของคุณทันที",
    "Capai target setiap hari lalu ambil hadiahnya sebelum tengah malam. Hadiah langsung masuk ke dompetmu.",
    "Reach each goal during the day and claim its prize before midnight. Prizes go straight to your balance."};
constexpr Wording kBanner{"[color=FFD152]จับรางวัลทุกวันอาทิตย์[/color] เติมเงินเพื่อรับเลขนำโชค",
                          "[color=FFD152]Undian setiap Minggu[/color] Isi ulang untuk angka hoki",
                          "[color=FFD152]Draw every Sunday[/color]: top up to get lucky numbers"};
// The daily draw's banner, in two runs: the client draws no text that follows the last run.
constexpr Wording kDailyBanner{
    "[color=FFD152]จับรางวัลทุกวัน[/color][color=FFFFFF] เติมเงินเพื่อรับเลขนำโชค[/color]",
    "[color=FFD152]Undian setiap hari[/color][color=FFFFFF] Isi ulang untuk angka hoki[/color]",
    "[color=FFD152]Draw every day[/color][color=FFFFFF]: top up to get lucky numbers[/color]"};
constexpr Wording kBottom{"ยิ่งมีหลายเลข ยิ่งมีโอกาส", "Makin banyak angka, makin besar peluang",
                          "More numbers, more chances"};
constexpr Wording kRanks[4] = {{"รางวัลที่ 1", "Juara 1", "1st prize"},
                               {"รางวัลที่ 2", "Juara 2", "2nd prize"},
                               {"รางวัลที่ 3", "Juara 3", "3rd prize"},
                               {"รางวัลปลอบใจ", "Hiburan", "Consolation"}};
constexpr const char* kPrizes[4] = {"1,000,000", "200,000", "50,000", "5,000"};
constexpr Wording kRounds{"%s รอบ", "%s ronde", "%s rounds"};
constexpr Wording kTopUpName{"บัตรเติมเงิน 50", "Pulsa 50", "Phone top-up 50"};

// A page's background has words, and so lies in the folder of the player's market.
std::string background(const Account& account, int id) {
  const Market market = account.market();
  const char* folder = market == Market::th ? "th" : market == Market::id ? "id" : "en";
  return base::fill("%s/activity/page_%s.png", folder, id - kFirstId + 1);
}
std::string button(int id) { return base::fill("activity/button_%s.png", id - kFirstId + 1); }

int kindOf(int id) { return id >= kFirstId && id < kFirstId + kKinds ? id - kFirstId + 1 : 0; }

Json stateOf(const Account& account, int id) { return account.extra[kState][std::to_string(id)]; }
void store(Account& account, int id, Json state) {
  account.extra.merge({{kState, Json{{std::to_string(id), std::move(state)}}}});
}

Json rewardList(Market market, const char* numberField) {
  Json rows = Json::array();
  for (int row = 0; row < 4; ++row) {
    rows.push({{"rankingDesc", kRanks[row].in(market)},
               {"desc", kPrizes[row]},
               {numberField, base::fill("%s", 4821 + row * 1117)}});
  }
  return rows;
}

Json goalsOf(const Account& account, Market market) {
  const Json state = stateOf(account, kFirstId + 2);
  Json goals = Json::array();
  const int rounds[] = {1, 5, 20};
  for (int goal = 0; goal < 3; ++goal) {
    const int can = state["can"][goal].toInt().value_or(goal == 0 ? 2 : goal == 1 ? 1 : 0);
    goals.push({{"can", can},
                {"aim", base::fill(kRounds.in(market), rounds[goal])},
                {"reward", base::fill("%s", 1'000 * (goal + 1))},
                {"img", base::fill("activity/gift_%s.png", goal + 1)}});
  }
  return goals;
}

Json winners(const Call& call) {
  const Json state = stateOf(call.account, kFirstId + 5);
  Json results = Json::array();
  std::vector<const Account*> rows;
  for (const Account* bot : call.sandbox.accounts.bots(call.account.market())) {
    if (rows.size() == 3) break;
    rows.push_back(bot);
  }
  rows.insert(rows.begin() + std::min<std::size_t>(1, rows.size()), &call.account);
  int ranking = 0;
  for (const Account* winner : rows) {
    ++ranking;
    const bool own = winner == &call.account;
    results.push({{"id", 900 + ranking},
                  {"ranking", ranking},
                  {"uid", winner->uid},
                  {"name", winner->name},
                  {"gender", winner->gender},
                  {"icon", call.sandbox.iconOf(*winner)},
                  {"lid", winner->lid},
                  {"luckyNumber", base::fill("%s", 4821 + (ranking - 1) * 1117)},
                  {"reward", own ? state["reward"].asInt(0) : 3}});
  }
  Json prizes = Json::object();
  for (int ranking = 1; ranking <= 4; ++ranking) {
    prizes.set(std::to_string(ranking), {{"img", base::fill("activity/prize_%s.png", ranking)}});
  }
  return {{"results", results}, {"reward", prizes}, {"barImg", "activity/stripe.png"}};
}

Json rechargeGoals(const Account& account) {
  const Json state = stateOf(account, kFirstId + 7);
  Json goals = Json::array();
  const std::pair<int, int> aims[] = {{100, 10'000}, {300, 40'000}, {1'000, 150'000}};
  int goal = 0;
  for (const auto& [aim, bonus] : aims) {
    const bool reached = goal++ == 0;
    const bool claimed = state["claimed"].asBool();
    goals.push({{"aim", std::to_string(aim)},
                {"aimDesc", base::fill("%s", aim)},
                {"desc", base::fill("%s", bonus)},
                {"processDesc", reached && claimed ? "OK" : base::fill("%s/%s", reached ? aim : 50, aim)},
                {"reward", reached && !claimed ? 1 : 0}});
  }
  return goals;
}

Json goldRanking(const Call& call) {
  Json rows = Json::array();
  int ranking = 0;
  for (const Account* bot : call.sandbox.accounts.bots(call.account.market())) {
    if (++ranking > 6) break;
    rows.push({{"ranking", ranking},
               {"name", bot->name},
               {"icon", call.sandbox.iconOf(*bot)},
               {"lid", bot->lid},
               {"gender", bot->gender},
               {"winGold", 2'000'000 / ranking},
               {"changes", ranking % 3 == 0   ? -2
                           : ranking % 3 == 1 ? 1
                                              : 0}});
  }
  return rows;
}

// The page of one kind, as the account finds it now.
Json details(const Call& call, int id) {
  const Market market = call.account.market();
  const int kind = kindOf(id);
  const Json state = stateOf(call.account, id);
  Json page{{"id", id}, {"type", kind}, {"ruleTitle", kRule.in(market)}, {"ruleContent", kRuleText.in(market)}};
  if (kind != 11) page.set("image", background(call.account, id));
  if (kind != 6 && kind != 9 && kind != 11) page.set("button", button(id));
  if (kind <= 3 || kind == 9) page.set("ruleImg", "activity/help.png");
  if (kind == 4 || kind == 5 || kind == 7 || kind == 10) page.set("ruleImg", "activity/rule.png");
  switch (kind) {
    case 1:
      page.set("target", {{"to", "giftShop"}}).set("reward", state["reward"].asInt(0));
      break;
    case 2:
      page.set("reward", state["reward"].asInt(2));
      break;
    case 3:
      page.set("details", {{"desc", goalsOf(call.account, market)}, {"complete", "5/20"}});
      break;
    case 4:
      page.set("details", {{"myLuckNumber", Json::array({4821, 7302, 1290})},
                           {"firstLuckyNumber", "4821"},
                           {"payNum", "3"},
                           {"rewardList", rewardList(market, "luckNumber")},
                           {"rewardId", 7},
                           {"reward", state["reward"].asInt(0)}});
      break;
    case 5:
      page.set("details", {{"myLuckNumber", Json::array({5938, 6055})},
                           {"openday", "2026-12-31"},
                           {"bannerText", kBanner.in(market)},
                           {"bottomText", kBottom.in(market)},
                           {"rewardList", rewardList(market, "luckNumber")},
                           {"reward", 0}});
      break;
    case 6:
      page.set("details", winners(call)).set("button", "activity/claim.png");
      break;
    case 7:
      page.set("details", {{"myLuckNumber", 5938}, {"luckNumber", "4821"}, {"payNum", "2"}, {"reward", 2}});
      break;
    case 8:
      page.set("details", rechargeGoals(call.account));
      break;
    case 9:
      page.set("result", goldRanking(call))
          .set("myself", {{"ranking", 0}, {"name", call.account.name}, {"winGold", 1'250}, {"changes", 3}})
          .set("lastRanking", 50)
          .set("details", {{"rewardList", Json::array({{{"ranking", Json::array({1, 1})}, {"desc", "50"}},
                                                       {{"ranking", Json::array({2, 3})}, {"desc", "20"}},
                                                       {{"ranking", Json::array({4, 10})}, {"desc", "5"}}})}})
          .set("reward", state["reward"].asInt(1));
      break;
    case 10:
      page.set("details", {{"myLuckNumber", Json::array({1290, 3388, 7302, 9001})},
                           {"bannerText", kDailyBanner.in(market)},
                           {"rewardList", rewardList(market, "num")},
                           {"reward", 2}});
      break;
    default:
      break;
  }
  return page;
}

Reply list(const Call& call) {
  Json entries = Json::array();
  for (int kind = 1; kind <= kKinds; ++kind) {
    // From 1,050 down by 100, so that the client's gift-code entry (500) comes between the fifth and the sixth.
    entries.push({{"id", kFirstId + kind - 1},
                  {"type", kind},
                  {"sort", 1'150 - kind * 100},
                  {"updateTime", kUpdated},
                  {"title", kTitles[kind - 1].in(call.account.market())}});
  }
  return entries;
}

Reply pay(Account& account, std::int64_t chips, std::int64_t gold = 0) {
  account.money += chips;
  account.gold += gold;
  return Json{{"money", account.money}, {"addMoney", chips},    {"point", account.point},
              {"addPoint", 0},          {"gold", account.gold}, {"addGold", gold}};
}

// A prize won here pays nothing at once: it is ordered through the points exchange, with the method "activity".
Reply topUpPrize(Account& account) {
  account.extra.merge({{kState, Json{{"prizes", Json{{std::to_string(kTopUpGoods), 1}}}}}});
  Reply reply = pay(account, 0);
  reply.info.set("target", {{"to", "poinshopMsisdn"},
                            {"pointshopId", kTopUpGoods},
                            {"method", "activity"},
                            {"goodName", kTopUpName.in(account.market())},
                            {"telco", Json::array({1, 2, 3})}});
  return reply;
}

Reply claim(const Call& call) {
  const int id = call.param["id"].asInt();
  const Json& arg = call.param["arg"];
  Account& account = call.account;
  Json state = stateOf(account, id);
  switch (kindOf(id)) {
    case 1:
      // The news page pays once, after the player has followed its link.
      if (state["reward"].asInt(0) != 2) return Reply::refusal(kNothingToClaim);
      store(account, id, state.set("reward", 1));
      return pay(account, 500);
    case kPrize:
      if (state["reward"].asInt(2) != 2) return Reply::refusal(kNothingToClaim);
      store(account, id, state.set("reward", 1));
      return topUpPrize(account);
    case 3: {
      Json goals = goalsOf(account, account.market());
      Json can = Json::array();
      bool paid = false;
      for (const Json& goal : goals.items()) {
        const bool now = !paid && goal["can"].asInt() == 1;
        paid = paid || now;
        can.push(now ? 2 : goal["can"].asInt());
      }
      if (!paid) return Reply::refusal(kNothingToClaim);
      store(account, id, state.set("can", can));
      return pay(account, 2'000);
    }
    case 4:
      if (state["reward"].asInt() != 0 || arg.asInt() != 7) return Reply::refusal(kNothingToClaim);
      store(account, id, state.set("reward", 3));
      return pay(account, 5'000);
    case 6:
      if (state["reward"].asInt() != 0 || arg["ranking"].asInt() != 2) return Reply::refusal(kNothingToClaim);
      store(account, id, state.set("reward", 3));
      return pay(account, 200'000);
    case 8:
      if (state["claimed"].asBool() || arg["aim"].asString() != "100") return Reply::refusal(kNothingToClaim);
      store(account, id, state.set("claimed", true));
      return pay(account, 10'000);
    case 9:
      if (state["reward"].asInt(1) != 1) return Reply::refusal(kNothingToClaim);
      store(account, id, state.set("reward", 2));
      return pay(account, 0, 500);
    default:
      return Reply::refusal(kNothingToClaim);
  }
}

// Each code pays once to each player, up to its number of players.
struct GiftCode {
  const char* code;
  std::int64_t chips, points;
  int players;
};
constexpr GiftCode kCodes[] = {{"parlor", 5'000, 0, 1'000'000}, {"lucky7", 0, 20, 1'000'000}, {"first1", 1'000, 0, 1}};

Reply redeem(const Call& call) {
  const std::string code = base::toLower(call.param["code"].asString());
  const auto known = std::ranges::find_if(kCodes, [&](const GiftCode& one) { return code == one.code; });
  if (known == std::end(kCodes)) return Reply::refusal(kNoSuchCode);
  Account& account = call.account;
  if (account.extra[kState]["codes"][code].asBool()) return Reply::refusal(kCodeUsed);
  Json& shared = call.sandbox.accounts.shared;
  const int used = shared[kState][code].asInt();
  if (used >= known->players) return Reply::refusal(kCodeUsedUp);
  shared.merge({{kState, Json{{code, used + 1}}}});
  account.extra.merge({{kState, Json{{"codes", Json{{code, true}}}}}});
  account.money += known->chips;
  account.point += known->points;
  return Json{{"money", account.money},    {"addMoney", known->chips}, {"point", account.point},
              {"addPoint", known->points}, {"gold", account.gold},     {"addGold", 0}};
}

}  // namespace

// The points exchange's way for a prize of the activity centre: once per prize won, and free.
Reply orderActivityPrize(const Call& call) {
  const std::string goods = std::to_string(call.param["id"].asInt());
  Json prizes = call.account.extra[kState]["prizes"];
  if (prizes[goods].asInt() != 1) return Reply::refusal(kNothingToClaim);
  const Json& field = call.param["field"];
  if (field["msisdn"].asString().empty()) return Reply::refusal(3);
  call.account.extra.merge({{kState, Json{{"prizes", Json{{goods, 2}}}}}});
  return Json::object();
}

void addActivities(Sandbox& sandbox) {
  sandbox.web.on("Activity-conf", list);
  sandbox.web.on("Activity-details", [](const Call& call) -> Reply {
    const int id = call.param["id"].asInt();
    if (!kindOf(id)) return Reply::refusal(kNothingToClaim);
    return details(call, id);
  });
  sandbox.web.on("Activity-click", [](const Call& call) {
    // Following the news page's link makes its reward claimable.
    const int id = call.param["id"].asInt();
    Json state = stateOf(call.account, id);
    if (kindOf(id) == 1 && state["reward"].asInt(0) == 0) store(call.account, id, state.set("reward", 2));
    return Reply();
  });
  sandbox.web.on("Activity-reward", claim);
  sandbox.web.on("Activity-giftcodeConfig", [](const Call& call) {
    return Json{{"ruleTitle", kRule.in(call.account.market())},
                {"ruleContent", base::fill("PARLOR, LUCKY7: %s", kRuleText.in(call.account.market()))}};
  });
  sandbox.web.on("Activity-giftcodeReward", redeem);
  // The hall shows the centre's icon, the lively one while the prize page waits to be claimed.
  sandbox.web.extend("Config-switchs", [](const Call& call, Json& info) {
    const bool news = stateOf(call.account, kFirstId + kPrize - 1)["reward"].asInt(2) == 2;
    info.set("activityIcon", 1).set("activityRedPoint", int{news});
  });
}

}  // namespace sandbox
