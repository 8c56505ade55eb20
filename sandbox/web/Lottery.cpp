// The daily lottery: six-digit tickets for chips or points, a pool that grows with every ticket, a draw at the end of
// each day (UTC), and prizes by the best class that a ticket matches. See docs/tree.md.
#include "sandbox/web/Lottery.h"

#include <algorithm>
#include <chrono>

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/DateText.h"

namespace sandbox {
namespace {

using base::Json;

constexpr int kNotOnSale = 1, kDayFull = 2, kNoChips = 3, kNoPoints = 4, kNotClaimable = 1;
constexpr int kChips = 1, kPoints = 2;
constexpr std::int64_t kPriceChips = 1'000, kPricePoints = 10, kPoolStart = 1'000'000, kPoolShare = 100;
constexpr std::size_t kMostTicketsADay = 50, kShownDays = 2, kShownDraws = 5;
constexpr int kWon = 0, kNoPrize = 1, kPending = 2, kClaimed = 3;  // a ticket's `reward`

struct Prize {
  const char* name;  // in `prizeWay`
  std::int64_t money, point;
};
// In the order in which a ticket's best class is chosen.
constexpr Prize kFirst{"first", 1'000'000, 100}, kNear{"nearNumber", 100'000, 20},
    kBeforeThree{"beforeThree", 20'000, 10}, kAfterThree{"afterThree", 20'000, 10}, kAfterTwo{"afterTwo", 2'000, 0};

constexpr Wording kRuleTitle{"กติกาลอตเตอรี่", "Aturan lotre", "Lottery rules"};
constexpr Wording kRule{
    "ซื้อลอตเตอรี่ 6 หลักด้วยชิปหรือแต้ม ออกรางวัลทุกวันเมื่อสิ้นวัน รางวัลที่ 1 ต้องตรงทั้ง 6 หลัก รางวัลเลขหน้า 3 ตัวและเลขท้าย "
    "3 ตัวตรงกับเลขที่ออกตัวใดตัวหนึ่ง เลขท้าย 2 ตัวตรงกับเลขที่ออก และรางวัลข้างเคียงคือเลขที่ติดกับรางวัลที่ 1 ลอตเตอรี่แต่ละใบได้รางวัลสูงสุดที่ตรง",
    "Beli tiket 6 angka dengan chip atau poin. Undian setiap hari saat hari berakhir. Hadiah pertama: keenam angka "
    "sama. "
    "3 depan dan 3 belakang: cocok dengan salah satu angka undian. 2 belakang: cocok dengan angka undian. Hadiah "
    "dekat: "
    "angka tepat di sebelah hadiah pertama. Setiap tiket memenangkan hadiah terbesar yang cocok.",
    "Buy six-digit tickets with chips or points. The draw is made every day when the day ends. First prize: all six "
    "digits. First 3 and last 3: the digits match either number drawn for them. Last 2: the last two digits match. "
    "Near "
    "miss: the number just above or below the first prize. Each ticket wins the best prize it matches."};

// Kept for everyone: the pools and the draws, by day.
const Json& state(const Sandbox& sandbox) { return sandbox.accounts.shared["lottery"]; }
void keep(Sandbox& sandbox, const char* part, const std::string& day, Json value) {
  Json kept = state(sandbox);
  kept.set(part, Json(kept[part]).set(day, std::move(value)));
  sandbox.accounts.shared.set("lottery", kept);
}

std::string today(const Sandbox& sandbox) { return lotteryDay(sandbox.unixTime()); }

std::int64_t poolOf(const Sandbox& sandbox, const std::string& day) {
  return state(sandbox)["pools"][day].asInt64(kPoolStart);
}

// A day's numbers once it is over; none before.
Json drawOf(Sandbox& sandbox, const std::string& day) {
  if (day >= today(sandbox)) return {};
  Json numbers = state(sandbox)["draws"][day];
  if (numbers["drawn"].asBool()) return numbers;
  base::Random& random = sandbox.random;
  const auto chance = [&](const char* name, std::int64_t below) {
    if (!numbers.has(name)) numbers.set(name, random.between64(0, below - 1));
  };
  chance("first", 1'000'000);
  for (const char* name : {"beforethree1", "beforethree2", "afterthree1", "afterthree2"}) chance(name, 1'000);
  chance("aftertwo", 100);
  const std::int64_t first = numbers["first"].asInt64();
  if (!numbers.has("near1")) numbers.set("near1", (first + 1) % 1'000'000);
  if (!numbers.has("near2")) numbers.set("near2", (first + 999'999) % 1'000'000);
  numbers.set("drawn", true);
  keep(sandbox, "draws", day, numbers);
  return numbers;
}

const Prize* prizeOf(const Json& draw, std::int64_t number) {
  const auto is = [&](const char* name, std::int64_t part) { return draw.has(name) && draw[name].asInt64() == part; };
  if (is("first", number)) return &kFirst;
  if (is("near1", number) || is("near2", number)) return &kNear;
  if (is("beforethree1", number / 1'000) || is("beforethree2", number / 1'000)) return &kBeforeThree;
  if (is("afterthree1", number % 1'000) || is("afterthree2", number % 1'000)) return &kAfterThree;
  if (is("aftertwo", number % 100)) return &kAfterTwo;
  return nullptr;
}

Json prizeWay() {
  Json way = Json::object();
  for (const Prize* prize : {&kFirst, &kBeforeThree, &kAfterThree, &kAfterTwo, &kNear}) {
    way.set(prize->name, {{"money", prize->money}, {"point", prize->point}});
  }
  return way;
}

Reply ticketInfo(const Call& call) {
  const std::string day = today(call.sandbox);
  return Json{{"price", {{"money", kPriceChips}, {"point", kPricePoints}}},
              {"day", day},
              {"prizeWay", prizeWay()},
              {"prizePool", poolOf(call.sandbox, day)}};
}

bool isTicketNumber(const std::string& text) {
  return text.size() == 6 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

Reply buy(const Call& call) {
  const std::string number = call.param["number"].asString();
  const int type = call.param["type"].asInt();
  if (!isTicketNumber(number) || (type != kChips && type != kPoints)) return Reply::refusal(kNotOnSale);
  const std::string day = today(call.sandbox);
  Json tickets = call.account.extra["lotteryTickets"];
  Json ofDay = tickets[day].isArray() ? tickets[day] : Json::array();
  if (ofDay.size() >= kMostTicketsADay) return Reply::refusal(kDayFull);
  if (type == kChips && call.account.money < kPriceChips) return Reply::refusal(kNoChips);
  if (type == kPoints && call.account.point < kPricePoints) return Reply::refusal(kNoPoints);
  (type == kChips ? call.account.money -= kPriceChips : call.account.point -= kPricePoints);
  const std::int64_t id = call.account.extra["lotteryNextId"].asInt64(1);
  call.account.extra.set("lotteryNextId", id + 1);
  ofDay.push({{"id", id}, {"number", std::stoll(number)}, {"buytime", dateOf(call.sandbox.unixTime())}});
  call.account.extra.set("lotteryTickets", tickets.set(day, ofDay));
  keep(call.sandbox, "pools", day, poolOf(call.sandbox, day) + kPoolShare);
  return Json{{"money", call.account.money}, {"point", call.account.point}, {"addPrizePool", kPoolShare}};
}

int statusOf(Sandbox& sandbox, const std::string& day, const Json& ticket) {
  const Json draw = drawOf(sandbox, day);
  if (draw.isNull()) return kPending;
  if (ticket["claimed"].asBool()) return kClaimed;
  return prizeOf(draw, ticket["number"].asInt64()) ? kWon : kNoPrize;
}

// The newest days with tickets, newest first: those that the own tickets list.
std::vector<std::string> shownDays(const Json& tickets) {
  std::vector<std::string> days;
  for (const auto& [day, list] : tickets.members()) days.push_back(day);
  std::ranges::sort(days, std::greater<>());
  if (days.size() > kShownDays) days.resize(kShownDays);
  return days;
}

Reply buyLog(const Call& call) {
  const Json& tickets = call.account.extra["lotteryTickets"];
  const std::vector<std::string> days = shownDays(tickets);
  Json dayIds = Json::array(), lists = Json::object();
  for (const std::string& day : days) {
    Json rows = Json::array();
    for (const Json& ticket : tickets[day].items()) {
      rows.push({{"id", ticket["id"]},
                 {"number", ticket["number"]},
                 {"buytime", ticket["buytime"]},
                 {"reward", statusOf(call.sandbox, day, ticket)}});
    }
    dayIds.push(day);
    lists.set(day, rows);
  }
  return Json{{"days", dayIds}, {"list", lists}};
}

Reply claim(const Call& call) {
  const std::int64_t id = call.param["id"].asInt64(-1);
  Json tickets = call.account.extra["lotteryTickets"];
  for (const auto& [day, list] : tickets.members()) {
    Json rows = list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Json& ticket = rows[i];
      if (ticket["id"].asInt64() != id) continue;
      if (statusOf(call.sandbox, day, ticket) != kWon) return Reply::refusal(kNotClaimable);
      const Prize& prize = *prizeOf(drawOf(call.sandbox, day), ticket["number"].asInt64());
      Json::Array updated = rows.items();
      updated[i].set("claimed", true);
      call.account.extra.set("lotteryTickets", tickets.set(day, Json(std::move(updated))));
      call.account.money += prize.money;
      call.account.point += prize.point;
      return Json{{"money", call.account.money},
                  {"addMoney", prize.money},
                  {"point", call.account.point},
                  {"addPoint", prize.point}};
    }
  }
  return Reply::refusal(kNotClaimable);
}

Reply records(const Call& call) {
  Json list = Json::array();
  const std::int64_t now = call.sandbox.unixTime();
  for (std::size_t back = 1; back <= kShownDraws; ++back) {
    const std::string day = lotteryDay(now - static_cast<std::int64_t>(back) * 86'400);
    Json row = drawOf(call.sandbox, day);
    row.erase("drawn");
    row.set("day", day).set("prizepool", poolOf(call.sandbox, day));
    list.push(row);
  }
  return list;
}

}  // namespace

std::string lotteryDay(std::int64_t unixTime) {
  using namespace std::chrono;
  const year_month_day date(floor<days>(sys_seconds(seconds(unixTime))));
  const auto twoDigits = [](unsigned n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(int(date.year())) + twoDigits(unsigned(date.month())) + twoDigits(unsigned(date.day()));
}

void setLotteryDraw(Sandbox& sandbox, const std::string& day, const Json& numbers) {
  keep(sandbox, "draws", day, numbers);
}

void addLottery(Sandbox& sandbox) {
  // The hall shows the lottery where the market has one, and marks it while a won ticket that the list shows waits for
  // its claim.
  sandbox.web.extend("Config-switchs", [](const Call&, Json& info) { info.set("lottery", 1); });
  sandbox.web.extend("Config-load", [](const Call& call, Json& info) {
    const Json& tickets = call.account.extra["lotteryTickets"];
    bool won = false;
    for (const std::string& day : shownDays(tickets)) {
      for (const Json& ticket : tickets[day].items()) won = won || statusOf(call.sandbox, day, ticket) == kWon;
    }
    info.set("redPoint", Json(info["redPoint"]).set("lottery", int{won}));
  });
  sandbox.web.on("Activity-lotteryTicket", ticketInfo);
  sandbox.web.on("Activity-buyLotteryTicket", buy);
  sandbox.web.on("Activity-lotteryBuyLog", buyLog);
  sandbox.web.on("Activity-lotteryReward", claim);
  sandbox.web.on("Activity-lotteryRecord", records);
  sandbox.web.on("Activity-lotteryRule", [](const Call& call) {
    const Market market = call.account.market();
    return Json{{"title", kRuleTitle.in(market)}, {"content", kRule.in(market)}};
  });
}

}  // namespace sandbox
