// The activity centre: one sample page of each kind, their claims and the gift codes.
#include <algorithm>
#include <array>
#include <span>

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/Amounts.h"
#include "sandbox/web/DateText.h"
#include "sandbox/web/LuckyNumbers.h"
#include "sandbox/web/Prizes.h"
#include "sandbox/web/Tasks.h"
#include "sandbox/web/mall/Goods.h"
#include "sandbox/web/shop/Ledger.h"
#include "sandbox/web/shop/Vip.h"

namespace sandbox {
namespace {

using base::Json;

constexpr const char* kState = "activities";       // an account's extra: the pages' states by id, the codes it used
constexpr const char* kRoundGoals = "roundGoals";  // a daily extra: the goals claimed
constexpr const char* kGoldWon = "goldWon";        // an account's extra from its first gold round: what they won
constexpr int kFirstId = 101, kKinds = 11, kPrize = 2;
constexpr const char* kUpdated = "20261201";
constexpr int kTopUpGoods = 105;                       // what the top-up prize orders
constexpr const char* kTopUpPrize = "activities/102";  // the prize page's, as the points exchange owes it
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
// Each page's rules, by kind.
constexpr Wording kRuleTexts[kKinds] = {
    {"กดปุ่มเพื่อไปที่ร้านของขวัญ แล้วกลับมากดรับ 500 ชิป รับได้ครั้งเดียว",
     "Tekan tombolnya untuk membuka toko hadiah, lalu kembali dan ambil 500 chip. Hanya sekali.",
     "Press the button to visit the gift shop, then come back and claim 500 chips. Once only."},
    {"กดรับบัตรเติมเงิน 50 แล้วกรอกเบอร์โทรศัพท์ของคุณ รับได้ครั้งเดียว", "Ambil pulsa 50 dan isi nomor ponselmu. Hanya sekali.",
     "Claim a phone top-up of 50 and enter your phone number. Once only."},
    {"ทุกรอบที่เล่นจบในวันนี้นับรวม เมื่อครบ 1, 5 และ 20 รอบ กดรับรางวัลของเป้าหมายนั้นได้ครั้งเดียว เริ่มนับใหม่ทุกเที่ยงคืน (UTC)",
     "Setiap ronde yang selesai hari ini dihitung. Pada 1, 5 dan 20 ronde, ambil hadiah target itu sekali. Hitungan "
     "mulai lagi tiap tengah malam (UTC).",
     "Every round you finish today counts. At 1, 5 and 20 rounds, claim that goal's prize once. The count starts "
     "again at midnight (UTC)."},
    {"เลขของคุณที่ตรงกับเลขในตาราง ได้รางวัลของแถวนั้น กดรับได้ครั้งเดียว",
     "Angkamu yang sama dengan angka di tabel memenangkan hadiah barisnya. Ambil sekali.",
     "A number of yours that matches one in the table wins that row's prize. Claim it once."},
    {"จับรางวัลทุกวันอาทิตย์เวลาเที่ยง (UTC) วันที่ด้านบนคืองวดถัดไป ตารางแสดงเลขที่ออกงวดที่แล้ว "
     "เลขของคุณที่ตรงได้รางวัลของแถวนั้น รับได้ที่หน้าผู้ชนะ",
     "Undian setiap Minggu pukul 12.00 (UTC); tanggal di atas adalah undian berikutnya. Tabel berisi angka pemenang "
     "undian terakhir: angkamu yang sama memenangkan hadiah barisnya, diambil di halaman Pemenang.",
     "The draw is every Sunday at noon (UTC); the date above is the next one. The table holds the last draw's "
     "winning numbers: a number of yours that matches wins that row's prize, claimed on the Winners page."},
    {"ผู้ชนะงวดที่แล้วของการลุ้นรางวัลใหญ่ กดรับรางวัลของคุณในแถวของคุณได้ครั้งเดียว",
     "Pemenang undian besar terakhir. Ambil hadiahmu sekali dari barismu.",
     "The winners of the last grand draw. Claim your own prize once from your row."},
    {"เลขของคุณที่ถูกรางวัลในการลุ้นรางวัลใหญ่งวดที่แล้ว เลขที่ออกของรางวัลนั้น และจำนวนครั้งที่คุณเติมเงิน",
     "Angkamu yang menang di undian besar terakhir, angka pemenang hadiahnya, dan berapa kali kamu sudah isi ulang.",
     "Your number that won in the last grand draw, the winning number of its prize, and how many times you have "
     "topped up."},
    {"เติมเงินให้ถึงยอดเป้าหมายเพื่อรับโบนัสชิป รับได้ครั้งเดียวต่อเป้าหมาย",
     "Capai target isi ulang untuk mengambil bonus chipnya, sekali untuk setiap target.",
     "Reach a top-up goal to claim its bonus chips, once for each goal."},
    {"อันดับตามทองที่ชนะที่โต๊ะ อันดับ 1 ถึง 10 ได้รับทองตามตารางด้านบน",
     "Peringkat menurut emas yang dimenangkan di meja. Peringkat 1 sampai 10 mendapat emas sesuai tabel di atas.",
     "Ranked by the gold won at the tables. Places 1 to 10 win gold as the table above shows."},
    {"จับรางวัลทุกวัน เลขของคุณที่ตรงกับเลขในตาราง ได้รางวัลของแถวนั้น",
     "Undian setiap hari. Angkamu yang sama dengan angka di tabel memenangkan hadiah barisnya.",
     "A draw every day. A number of yours that matches one in the table wins that row's prize."},
    {"ซื้อชิปกับตัวแทน: คัดลอก ID ของคุณแล้วส่งให้ตัวแทน", "Beli chip dari agen: salin ID-mu dan kirim ke agen.",
     "Buy chips from an agent: copy your ID and send it to them."},
};
constexpr Wording kGiftCodeRule{"ลองใช้ PARLOR หรือ LUCKY7 แต่ละโค้ดใช้ได้ครั้งเดียวต่อผู้เล่น",
                                "Coba PARLOR atau LUCKY7. Setiap kode berlaku sekali untuk tiap pemain.",
                                "Try PARLOR or LUCKY7. Each code works once for each player."};
// The draws' banners, in two runs: the client draws no text that follows the last run. Every account holds numbers
// in these sample draws, top-ups or not.
constexpr Wording kBanner{"[color=FFD152]จับรางวัลทุกวันอาทิตย์[/color][color=FFFFFF] เลขตรงรับรางวัล[/color]",
                          "[color=FFD152]Undian setiap Minggu[/color][color=FFFFFF] Angka yang cocok menang[/color]",
                          "[color=FFD152]Draw every Sunday[/color][color=FFFFFF]: a matching number wins[/color]"};
constexpr Wording kDailyBanner{"[color=FFD152]จับรางวัลทุกวัน[/color][color=FFFFFF] เลขตรงรับรางวัล[/color]",
                               "[color=FFD152]Undian setiap hari[/color][color=FFFFFF] Angka yang cocok menang[/color]",
                               "[color=FFD152]Draw every day[/color][color=FFFFFF]: a matching number wins[/color]"};
// Under the grand draw's table, which holds the last draw while the date above it names the next.
constexpr Wording kBottom{"เลขที่ออกงวดที่แล้ว", "Angka pemenang undian terakhir", "The last draw's winning numbers"};
constexpr Wording kRanks[4] = {{"รางวัลที่ 1", "Juara 1", "1st prize"},
                               {"รางวัลที่ 2", "Juara 2", "2nd prize"},
                               {"รางวัลที่ 3", "Juara 3", "3rd prize"},
                               {"รางวัลปลอบใจ", "Hiburan", "Consolation"}};
constexpr std::int64_t kPrizes[4] = {1'000'000, 200'000, 50'000, 5'000};  // chips

// A draw of the sample pages: the number that won each prize, in the order of kPrizes, and the player's numbers.
struct Draw {
  std::array<int, 4> winning;
  std::span<const int> own;

  // The ranking, from 1, that an own number won; 0 for none.
  int ownRanking() const {
    for (std::size_t row = 0; row < winning.size(); ++row) {
      if (std::ranges::find(own, winning[row]) != own.end()) return static_cast<int>(row) + 1;
    }
    return 0;
  }
  // The own number that won and the number of its prize; without a win the first own number and the first prize's.
  std::pair<int, int> ownWin() const {
    const int ranking = ownRanking();
    if (ranking == 0) return {own.front(), winning.front()};
    return {winning[ranking - 1], winning[ranking - 1]};
  }
};
constexpr int kLuckyOwn[] = {3095, 7302, 1290}, kGrandOwn[] = {5938, 6055}, kDailyOwn[] = {2516, 3388, 6470, 9001};
constexpr Draw kLucky{{6614, 2048, 9157, 1290}, kLuckyOwn}, kGrand{{4821, 5938, 7055, 8172}, kGrandOwn},
    kDaily{{8843, 1767, 4409, 5230}, kDailyOwn};

struct Goal {
  int rounds;
  std::int64_t chips;
};
constexpr Goal kGoals[] = {{1, 1'000}, {5, 2'000}, {20, 3'000}};
// Where the round goals' "Go now" leads: a quick start at the hall's lead game, which every market has.
constexpr int kGoalsGame = 700;

// The top-up bonus's goals: what the account has paid in all, in dollars, and the bonus chips; the page names the
// goals in the market's money. The page shows the first two.
struct TopUpGoal {
  int dollars;
  std::int64_t bonus;
};
constexpr TopUpGoal kTopUpGoals[] = {{5, 10'000}, {20, 40'000}, {50, 150'000}};

// The gold ranking's prize bands, in hundredths of gold; the player ranks outside them.
struct Band {
  int first, last;
  std::int64_t gold;
};
constexpr Band kGoldBands[] = {{1, 1, 5'000}, {2, 3, 2'000}, {4, 10, 500}};
constexpr int kOwnGoldRanking = 50;  // shown as "50+"
const Band* bandOf(int ranking) {
  const auto band =
      std::ranges::find_if(kGoldBands, [&](const Band& one) { return ranking >= one.first && ranking <= one.last; });
  return band == std::end(kGoldBands) ? nullptr : band;
}
constexpr Wording kOneRound{"%s รอบ", "%s ronde", "%s round"}, kRounds{"%s รอบ", "%s ronde", "%s rounds"};
constexpr Wording kTopUpName{"บัตรเติมเงิน 50", "Pulsa 50.000", "Phone top-up 50"};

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

// Accounts stored before prizes were owed by key kept a delivered top-up as 2 under the page's "prizes".
bool isPrizeDelivered(const Account& account) {
  return prizes::stateOf(account, kTopUpPrize) == prizes::State::delivered ||
         account.extra[kState]["prizes"][std::to_string(kTopUpGoods)].asInt() == 2;
}

Json rewardList(Market market, const Draw& draw, const char* numberField) {
  Json rows = Json::array();
  for (std::size_t row = 0; row < draw.winning.size(); ++row) {
    rows.push({{"rankingDesc", kRanks[row].in(market)},
               {"desc", chipsText(kPrizes[row])},
               {numberField, std::to_string(draw.winning[row])}});
  }
  return rows;
}
Json numbersOf(const Draw& draw) { return Json(Json::Array(draw.own.begin(), draw.own.end())); }

// The goals of the day: 2 once claimed, 1 once reached, else 0. `claimed` holds the rounds of those claimed.
Json goalsOf(const Sandbox& sandbox, const Account& account) {
  const Json today = sandbox.daily(account, kRoundGoals);
  Json goals = Json::array();
  for (std::size_t goal = 0; goal < std::size(kGoals); ++goal) {
    const int can = today["claimed"][std::to_string(kGoals[goal].rounds)].asBool() ? 2
                    : roundsToday(sandbox, account) >= kGoals[goal].rounds         ? 1
                                                                                   : 0;
    const Wording& aim = kGoals[goal].rounds == 1 ? kOneRound : kRounds;
    goals.push({{"can", can},
                {"aim", base::fill(aim.in(account.market()), kGoals[goal].rounds)},
                {"reward", chipsText(kGoals[goal].chips)},
                {"img", base::fill("activity/gift_%s.png", goal + 1)}});
  }
  return goals;
}
std::string roundsProgress(const Sandbox& sandbox, const Account& account) {
  const int last = std::end(kGoals)[-1].rounds;
  return base::fill("%s/%s", std::min(roundsToday(sandbox, account), last), last);
}

// The next draw of a week's, as the lucky-number draw has it: Sunday noon.
std::string nextSunday(std::int64_t unixTime) {
  constexpr std::int64_t kWeek = 7 * 86'400;
  const std::int64_t draw = luckyDrawTime(unixTime);
  return dateOf(draw <= unixTime ? draw + kWeek : draw);
}

// A lucky page's state: 0 while a win waits for its claim, 3 once claimed, 2 (to the shop) without a win.
int luckyState(const Json& state, const Draw& draw) {
  if (draw.ownRanking() == 0) return 2;
  return state["reward"].asInt() == 3 ? 3 : 0;
}

Json winners(const Call& call) {
  const Json state = stateOf(call.account, kFirstId + 5);
  Json results = Json::array();
  // The grand draw's: the player on the row of the own number, bots on the others.
  std::vector<const Account*> rows;
  for (const Account* bot : call.sandbox.accounts.bots(call.account.market())) {
    if (rows.size() == kGrand.winning.size() - 1) break;
    rows.push_back(bot);
  }
  const int ownRanking = kGrand.ownRanking();
  if (ownRanking > 0) {
    rows.insert(rows.begin() + std::min<std::size_t>(ownRanking - 1, rows.size()), &call.account);
  }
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
                  {"luckyNumber", std::to_string(kGrand.winning[ranking - 1])},
                  {"reward", own ? state["reward"].asInt(0) : 3}});
  }
  Json prizes = Json::object();
  for (int ranking = 1; ranking <= 4; ++ranking) {
    prizes.set(std::to_string(ranking), {{"img", base::fill("activity/prize_%s.png", ranking)}});
  }
  return {{"results", results}, {"reward", prizes}, {"barImg", "activity/stripe.png"}};
}

constexpr Wording kGoalClaimed{"รับแล้ว", "Sudah diambil", "Claimed"};

// `claimed` holds the goals claimed, by their dollars.
bool isClaimed(const Account& account, const TopUpGoal& goal) {
  return stateOf(account, kFirstId + 7)["claimed"][std::to_string(goal.dollars)].asBool();
}

Json rechargeGoals(const Account& account) {
  const Market market = account.market();
  const std::int64_t paid = shop::paidOf(account);
  Json goals = Json::array();
  for (const TopUpGoal& goal : kTopUpGoals) {
    const bool reached = paid >= goal.dollars, claimed = isClaimed(account, goal);
    const std::string aim = chipsText(shop::localAmount(market, goal.dollars));
    goals.push({{"aim", std::to_string(goal.dollars)},
                {"aimDesc", aim},
                {"desc", chipsText(goal.bonus)},
                {"processDesc", claimed ? std::string(kGoalClaimed.in(market))
                                        : base::fill("%s/%s", chipsText(shop::localAmount(market, paid)), aim)},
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
  Json page{
      {"id", id}, {"type", kind}, {"ruleTitle", kRule.in(market)}, {"ruleContent", kRuleTexts[kind - 1].in(market)}};
  if (kind != 11) page.set("image", background(call.account, id));
  if (kind != 6 && kind != 9 && kind != 11) page.set("button", button(id));
  if (kind <= 3 || kind == 9) page.set("ruleImg", "activity/help.png");
  if (kind == 4 || kind == 5 || kind == 7 || kind == 10) page.set("ruleImg", "activity/rule.png");
  switch (kind) {
    case 1:
      page.set("target", {{"to", "giftShop"}}).set("reward", state["reward"].asInt(0));
      break;
    case 2:
      page.set("reward", isPrizeDelivered(call.account) ? 1 : 2);
      break;
    case 3:
      page.set("details", {{"desc", goalsOf(call.sandbox, call.account)},
                           {"complete", roundsProgress(call.sandbox, call.account)}});
      page.set("target", {{"to", "room"}, {"gameid", kGoalsGame}});
      break;
    case 4:
      page.set("details", {{"myLuckNumber", numbersOf(kLucky)},
                           {"firstLuckyNumber", std::to_string(kLucky.own.front())},
                           {"payNum", std::to_string(shop::paymentsOf(call.sandbox, call.account))},
                           {"rewardList", rewardList(market, kLucky, "luckNumber")},
                           {"rewardId", 7},
                           {"reward", luckyState(state, kLucky)}});
      break;
    case 5:
      page.set("details", {{"myLuckNumber", numbersOf(kGrand)},
                           {"openday", nextSunday(call.sandbox.unixTime())},
                           {"bannerText", kBanner.in(market)},
                           {"bottomText", kBottom.in(market)},
                           {"rewardList", rewardList(market, kGrand, "luckNumber")},
                           {"reward", luckyState(stateOf(call.account, kFirstId + 5), kGrand)}});
      break;
    case 6:
      page.set("details", winners(call)).set("button", "activity/claim.png");
      break;
    case 7:
      page.set("details", {{"myLuckNumber", kGrand.ownWin().first},
                           {"luckNumber", std::to_string(kGrand.ownWin().second)},
                           {"payNum", std::to_string(shop::paymentsOf(call.sandbox, call.account))},
                           {"reward", 2}});
      break;
    case 8:
      page.set("details", rechargeGoals(call.account)).set("target", {{"to", "shop"}});
      break;
    case 9: {
      Json bands = Json::array();
      for (const Band& band : kGoldBands) {
        bands.push({{"ranking", Json::array({band.first, band.last})}, {"desc", goldText(market, band.gold)}});
      }
      // 1 while the own band's gold waits, 2 once claimed, 0 outside the bands.
      const int reward = !bandOf(kOwnGoldRanking) ? 0 : state["reward"].asInt(1);
      // The own line has figures once the account has played gold; no earlier place is kept to change from.
      Json myself{{"ranking", 0}, {"name", call.account.name}};
      if (call.account.extra.has(kGoldWon)) myself.set("winGold", call.account.extra[kGoldWon].asInt64());
      page.set("result", goldRanking(call))
          .set("myself", myself)
          .set("lastRanking", kOwnGoldRanking)
          .set("details", {{"rewardList", bands}})
          .set("reward", reward);
      break;
    }
    case 10:
      page.set("details", {{"myLuckNumber", numbersOf(kDaily)},
                           {"bannerText", kDailyBanner.in(market)},
                           {"rewardList", rewardList(market, kDaily, "num")},
                           {"reward", luckyState(state, kDaily)}});
      break;
    default:
      break;
  }
  return page;
}

Reply list(const Call& call) {
  Json entries = Json::array();
  for (int kind = 1; kind <= kKinds; ++kind) {
    // From 1,050 down by 100, so that the client's gift-code entry (500) comes between the sixth and the seventh.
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

// The prize pays nothing at once: it is owed until the exchange that its form sends, with the method "activity". A
// claim while it is owed opens the same form again. Only the Thai operators are known, so elsewhere the form asks
// for the number alone.
Reply topUpPrize(Account& account) {
  prizes::owe(account, kTopUpPrize, kTopUpGoods);
  Reply reply = pay(account, 0);
  Json target{{"to", "poinshopMsisdn"},
              {"pointshopId", kTopUpGoods},
              {"method", "activity"},
              {"goodName", kTopUpName.in(account.market())}};
  if (account.market() == Market::th) {
    target.set("telco", Json::array({1, 2, 3}));
  } else {
    target.set("way", int{mall::kNumberOnly});
  }
  reply.info.set("target", target);
  return reply;
}

// What the own numbers of a draw won, once.
Reply claimDraw(const Call& call, const Draw& draw, bool asked) {
  const int id = call.param["id"].asInt();
  Json state = stateOf(call.account, id);
  const int ranking = draw.ownRanking();
  if (state["reward"].asInt() != 0 || ranking == 0 || !asked) return Reply::refusal(kNothingToClaim);
  store(call.account, id, state.set("reward", 3));
  return pay(call.account, kPrizes[ranking - 1]);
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
      if (isPrizeDelivered(account)) return Reply::refusal(kNothingToClaim);
      return topUpPrize(account);
    case 3: {
      // The first goal reached and not claimed, as the page marks it.
      const Json goals = goalsOf(call.sandbox, account);
      const auto goal = std::ranges::find_if(goals.items(), [](const Json& one) { return one["can"].asInt() == 1; });
      if (goal == goals.items().end()) return Reply::refusal(kNothingToClaim);
      const Goal& reached = kGoals[goal - goals.items().begin()];
      Json today = call.sandbox.daily(account, kRoundGoals);
      account.extra.set(kRoundGoals,
                        today.set("claimed", Json(today["claimed"]).set(std::to_string(reached.rounds), true)));
      return pay(account, reached.chips);
    }
    case 4:
      return claimDraw(call, kLucky, arg.asInt() == 7);
    case 6:
      return claimDraw(call, kGrand, arg["ranking"].asInt() == kGrand.ownRanking());
    case 8: {
      const auto goal = std::ranges::find_if(
          kTopUpGoals, [&](const TopUpGoal& one) { return arg["aim"].asString() == std::to_string(one.dollars); });
      if (goal == std::end(kTopUpGoals) || isClaimed(account, *goal) || shop::paidOf(account) < goal->dollars) {
        return Reply::refusal(kNothingToClaim);
      }
      store(account, id, state.set("claimed", Json(state["claimed"]).set(std::to_string(goal->dollars), true)));
      return pay(account, goal->bonus);
    }
    case 9: {
      const Band* band = bandOf(kOwnGoldRanking);
      if (!band || state["reward"].asInt(1) != 1) return Reply::refusal(kNothingToClaim);
      store(account, id, state.set("reward", 2));
      return pay(account, 0, band->gold);
    }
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
  sandbox.tables.roundListeners.push_back([](Account& account, int gameId, std::int64_t won) {
    if (gameId < kGoldGames) return;
    account.extra.set(kGoldWon, account.extra[kGoldWon].asInt64() + std::max<std::int64_t>(won, 0));
  });
  sandbox.web.on("Activity-giftcodeConfig", [](const Call& call) {
    return Json{{"ruleTitle", kRule.in(call.account.market())},
                {"ruleContent", kGiftCodeRule.in(call.account.market())}};
  });
  sandbox.web.on("Activity-giftcodeReward", redeem);
  // The hall shows the centre's icon, the lively one while the prize page waits to be claimed.
  sandbox.web.extend("Config-switchs", [](const Call& call, Json& info) {
    info.set("activityIcon", 1).set("activityRedPoint", int{!isPrizeDelivered(call.account)});
  });
}

}  // namespace sandbox
