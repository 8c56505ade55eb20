// The lucky-number draw: a round a week (UTC, Monday to Sunday), numbers that come with the shop's lucky-number
// products, a draw on Sunday at noon among all numbers of the round, and prizes that the winners claim. See
// docs/tree.md.
#include "sandbox/web/LuckyNumbers.h"

#include <algorithm>
#include <charconv>

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/Amounts.h"
#include "sandbox/web/DateText.h"
#include "sandbox/web/Prizes.h"
#include "sandbox/web/shop/Products.h"

namespace sandbox {
namespace {

using base::Json;

// Rounds are numbered by week, and their state lies in the shared data under "lucky", in the parts
// numbers, botsIn, chosen and winners, each keyed by round. A purchase enters through
// grantLuckyNumbers, which writes to the round's numbers and to the buyer's extra. No timer makes
// the draw: the first request that looks at a round after its draw time picks the winners and
// stores them, and later requests read that list. Chips are paid on the claim itself, while goods
// go through a form and the prizes functions.
constexpr std::int64_t kWeek = 7 * 86'400, kMondayOffset = 4 * 86'400;  // the Unix epoch was a Thursday
constexpr std::int64_t kDrawAfter = 6 * 86'400 + 12 * 3'600;            // Sunday noon
constexpr int kNotClaimable = 1, kNoSuchPrize = 1;
// The viewer's own purchase log also uses 1 for a number that did not win, and 2 there means a
// number not drawn yet.
constexpr int kWon = 0, kOthers = 2, kClaimed = 3;  // a winner's `reward` as the viewer sees it
constexpr int kBotNumbers = 4;
// The banner has words, and so lies in the folder of the player's market.
constexpr Wording kBanner{"th/lucky/banner.png", "id/lucky/banner.png", "en/lucky/banner.png"};

enum class PrizeKind { goods, phoneCard, chips };
// The ranking ties a stored winner back to its row here, so it must stay unique and keep its
// meaning while old rounds are still owed. The goodsId serves goods and phone cards, the chips
// amount serves the chips kind alone.
struct LuckyPrize {
  int ranking, winners;
  Wording rankingDesc, desc;
  PrizeKind kind;
  int goodsId = 0;
  std::int64_t chips = 0;
  const char* rgb;
  const char* picture;
};

// The order is the order of the draw and of the page. The winners add up to 1 + 2 + 5 = 8 a round,
// and that sum must stay below kIdsOfARound.
const LuckyPrize kPrizes[] = {{1,
                               1,
                               {"รางวัลใหญ่", "Hadiah utama", "Grand prize"},
                               {"โทรศัพท์มือถือ", "Ponsel", "A phone"},
                               PrizeKind::goods,
                               9101,
                               0,
                               "255,209,82",
                               "lucky/phone.png"},
                              {2,
                               2,
                               {"รางวัลที่ 2", "Hadiah kedua", "Second prize"},
                               {"บัตรเติมเงิน 100", "Pulsa 100.000", "Top-up 100"},
                               PrizeKind::phoneCard,
                               9102,
                               0,
                               "111,224,74",
                               "lucky/card.png"},
                              {3,
                               5,
                               {"รางวัลที่ 3", "Hadiah ketiga", "Third prize"},
                               {"%s ชิป", "%s chip", "%s chips"},
                               PrizeKind::chips,
                               0,
                               50'000,
                               "79,184,255",
                               "lucky/chips.png"}};

// Chips name their amount as the client writes it.
std::string descOf(const LuckyPrize& prize, Market market) {
  return prize.kind == PrizeKind::chips ? base::fill(prize.desc.in(market), chipsText(prize.chips))
                                        : prize.desc.in(market);
}

constexpr Wording kRuleTitle{"กติกาเปิดรางวัล", "Aturan undian", "Draw rules"};
constexpr Wording kRule{
    "ซื้อแพ็กเลขนำโชคในร้านค้า ทุกการซื้อได้เลขนำโชคตามจำนวนในแพ็ก ออกรางวัลทุกวันอาทิตย์เวลาเที่ยง (UTC) ผู้ชนะกดรับรางวัลในหน้าผู้โชคดี",
    "Beli paket angka keberuntungan di toko; setiap pembelian memberi angka sebanyak isi paket. Undian setiap Minggu "
    "pukul 12.00 (UTC). Pemenang mengklaim hadiahnya di halaman pemenang.",
    "Buy lucky-number packs in the shop; each purchase gives as many numbers as its pack holds. The draw is every "
    "Sunday at noon (UTC). Winners claim their prize on the winners' page."};

// Subtracting four days makes weeks start on Monday 00:00. For example 1,700,000,000, a Tuesday,
// gives (1,700,000,000 - 345,600) / 604,800 = 2810, and the draw of round 2810 falls at
// 1,700,395,200, the Sunday noon of that week.
std::int64_t roundOf(std::int64_t unixTime) { return (unixTime - kMondayOffset) / kWeek; }
std::int64_t drawTimeOf(std::int64_t round) { return round * kWeek + kMondayOffset + kDrawAfter; }
std::string roundKey(std::int64_t round) { return std::to_string(round); }

const Json& kept(const Sandbox& sandbox) { return sandbox.accounts.shared["lucky"]; }
// Sets one round's entry in one part by rewriting the whole "lucky" object from a copy. The other
// parts are taken as they are at this moment, so callers save one part after another and never
// hold an old copy of the whole.
void keep(Sandbox& sandbox, const char* part, const std::string& round, Json value) {
  Json all = kept(sandbox);
  all.set(part, Json(all[part]).set(round, std::move(value)));
  sandbox.accounts.shared.set("lucky", all);
}

// Every number of a round: {number: uid}. Bots take theirs at the first look.
Json numbersOf(Sandbox& sandbox, std::int64_t round, Market market) {
  const std::string key = roundKey(round);
  Json numbers = kept(sandbox)["numbers"][key];
  // The mark is kept for each round and market, so the bots of a market join a round once, however
  // often its numbers are read.
  if (!kept(sandbox)["botsIn"][key].has(std::to_string(static_cast<int>(market)))) {
    for (const Account* bot : sandbox.accounts.bots(market)) {
      for (int i = 0; i < kBotNumbers; ++i) {
        numbers.set(std::to_string(sandbox.random.between(100'000, 999'999)), bot->uid);
      }
    }
    // Both the numbers and the mark are saved here, even when the caller only wants to read.
    // Without the mark the bots would take another four numbers each at every look.
    keep(sandbox, "numbers", key, numbers);
    keep(sandbox, "botsIn", key, Json(kept(sandbox)["botsIn"][key]).set(std::to_string(static_cast<int>(market)), 1));
  }
  return numbers;
}

// The winners of a round once it is drawn: a list of {id, ranking, uid, luckyNumber, claimed}.
Json winnersOf(Sandbox& sandbox, std::int64_t round, Market market) {
  const std::string key = roundKey(round);
  // Null means not drawn yet, which differs from the empty list of a round that was drawn without
  // any numbers. The purchase log relies on that difference.
  if (sandbox.unixTime() < drawTimeOf(round)) return {};
  // The stored list is final. Drawing again would change the winners and lose the claimed marks
  // that claims write into the rows.
  if (kept(sandbox)["winners"].has(key)) return kept(sandbox)["winners"][key];
  const Json numbers = numbersOf(sandbox, round, market);
  std::vector<std::string> pool;
  for (const auto& [number, uid] : numbers.members()) pool.push_back(number);
  const Json chosen = kept(sandbox)["chosen"][key];
  Json winners = Json::array();
  // Ids run on through all rankings: the grand prize is 1, the second prizes are 2 and 3, the
  // third prizes 4 to 8. An id therefore names one winner in a round.
  int id = 1;
  for (const LuckyPrize& prize : kPrizes) {
    const Json& set = chosen[std::to_string(prize.ranking)];
    // With fewer numbers than prizes the pool runs dry and the last places stay empty, so pick is
    // never asked to choose from nothing.
    for (int i = 0; i < prize.winners && !pool.empty(); ++i) {
      std::string number;
      // The i-th chosen number takes the i-th place of its ranking, provided somebody holds it. A
      // place without such a number is drawn from the pool.
      if (i < static_cast<int>(set.size()) && numbers.has(set[i].asString())) {
        number = set[i].asString();
      } else {
        number = sandbox.random.pick(pool);
      }
      // Taking the number out keeps a later random pick from drawing it again. Its owner may still
      // win with another number, as the pool holds numbers and not players.
      std::erase(pool, number);
      winners.push({{"id", id++}, {"ranking", prize.ranking}, {"uid", numbers[number]}, {"luckyNumber", number}});
    }
  }
  keep(sandbox, "winners", key, winners);
  return winners;
}

// Gives null for a ranking that the table lacks, which the claim turns into a refusal.
const LuckyPrize* prizeOf(int ranking) {
  const auto found = std::ranges::find(kPrizes, ranking, &LuckyPrize::ranking);
  return found == std::end(kPrizes) ? nullptr : &*found;
}

// The lucky-number packs that the account bought for a round: the bubble's count of purchases.
constexpr const char* kPacks = "luckyPacks";
int packsOf(const Account& account, std::int64_t round) { return account.extra[kPacks][roundKey(round)].asInt(); }

Json ownNumbers(const Account& account, std::int64_t round) {
  const Json& list = account.extra["luckyNumbers"][roundKey(round)];
  // An account without numbers in the round gets an empty list, so that callers can loop over it
  // or push to it at once.
  return list.isArray() ? list : Json::array();
}

// Chips are paid with the claim; goods once the exchange that the prize's form sends is accepted, so that a closed
// form leaves the row to be claimed again. Each winning number is a prize of its own.
constexpr const char* kPrizeKeys = "lucky/";
// Winner 3 of round 2810 gets the key "lucky/2810/3". earlierPrizesOwed takes this form apart
// again, so the two must change together.
std::string prizeKey(std::int64_t round, const Json& winner) {
  return base::fill("%s%s/%s", kPrizeKeys, roundKey(round), winner["id"].asInt());
}
// A goods prize whose form was left unsent in its round is listed in the later rounds' winners too, until its exchange
// is accepted, under an id that names its round: round × kIdsOfARound + its id in the round, which the few
// winners of a round keep below kIdsOfARound.
constexpr int kIdsOfARound = 100;
struct EarlierPrize {
  std::int64_t round;
  Json winner;
};
// Finds the prizes by the keys still owed on the account rather than by searching old rounds, then
// looks up each winner's row for its ranking and number.
std::vector<EarlierPrize> earlierPrizesOwed(Sandbox& sandbox, const Account& account, std::int64_t round) {
  std::vector<EarlierPrize> owed;
  for (const std::string& key : prizes::owedKeys(account, kPrizeKeys)) {
    const std::string_view rest = std::string_view(key).substr(std::string_view(kPrizeKeys).size());
    std::int64_t won = 0;
    int id = 0;
    // For "2810/3" the first read stops at the slash with won = 2810, and the second starts behind
    // it and gives id = 3.
    const auto [slash, read] = std::from_chars(rest.data(), rest.data() + rest.size(), won);
    // The order of the tests matters: the end is checked before the slash is read through the
    // pointer. A key of the present round is passed over too, since its row already stands among
    // that round's winners.
    if (read != std::errc{} || slash == rest.data() + rest.size() || *slash != '/' ||
        std::from_chars(slash + 1, rest.data() + rest.size(), id).ec != std::errc{} || won >= round) {
      continue;
    }
    const Json winners = winnersOf(sandbox, won, account.market());
    for (const Json& winner : winners.items()) {
      // The row must also belong to this account, so that a key alone does not bring up somebody
      // else's prize.
      if (winner["id"].asInt() == id && winner["uid"].asInt() == account.uid) owed.push_back({won, winner});
    }
  }
  return owed;
}
// A claim can be recorded in two places: chips leave a mark in the winner's row, goods and phone
// cards a delivered state under the prize's key on the account. Whoever asks needs both.
bool isClaimed(const Account& winner, std::int64_t round, const Json& row) {
  return row["claimed"].asBool() || prizes::stateOf(winner, prizeKey(round, row)) == prizes::State::delivered;
}

Reply details(const Call& call) {
  const std::int64_t round = roundOf(call.sandbox.unixTime());
  const Market market = call.account.market();
  // Called for its effect alone: the bots of this market take their numbers when the page is first
  // opened.
  numbersOf(call.sandbox, round, market);
  Json prizes = Json::array();
  for (const LuckyPrize& prize : kPrizes) {
    prizes.push(
        {{"rankingDesc", prize.rankingDesc.in(market)}, {"desc", descOf(prize, market)}, {"num", prize.winners}});
  }
  Json buyTypes = Json::array();
  for (const shop::Product& product : shop::products()) {
    // The shop's other products bring no numbers and have no place on this page.
    if (product.luckyNumbers == 0) continue;
    Json row = shop::rowOf(call.account, product, shop::storeModeOf(call.account));
    buyTypes.push(row.set("icon", base::fill("lucky/pack_%s.png", product.luckyNumbers)));
  }
  return Json{{"open", int{call.sandbox.unixTime() >= drawTimeOf(round)}},
              {"reward", prizes},
              {"buytype", buyTypes},
              {"payNum", packsOf(call.account, round) + packsOf(call.account, round + 1)},
              {"openDate", dateOf(drawTimeOf(round))},
              {"background", "lucky/background.png"},
              {"banner", kBanner.in(market)},
              {"bottom", "lucky/bottom.png"}};
}

Reply buyLog(const Call& call) {
  const std::int64_t round = roundOf(call.sandbox.unixTime());
  const Json winners = winnersOf(call.sandbox, round, call.account.market());
  Json list = Json::array();
  const Json own = ownNumbers(call.account, round);
  for (const Json& entry : own.items()) {
    Json row{{"number", entry["number"]}, {"buytime", entry["buytime"]}};
    // Only a drawn round can tell winners from the rest; before that each number is listed as
    // waiting.
    if (!winners.isNull()) {
      const auto won = std::ranges::find_if(winners.items(), [&](const Json& winner) {
        return winner["luckyNumber"].asString() == entry["number"].asString();
      });
      // The match is by number and not by player, because one player can hold both winning and
      // losing numbers in a round.
      row.set("reward", won == winners.items().end() ? 1 : isClaimed(call.account, round, *won) ? kClaimed : kWon);
    } else {
      row.set("reward", 2);
    }
    list.push(row);
  }
  // Those bought after the draw wait for the next one.
  const Json waiting = ownNumbers(call.account, round + 1);
  for (const Json& entry : waiting.items()) {
    list.push({{"number", entry["number"]}, {"buytime", entry["buytime"]}, {"reward", 2}});
  }
  return Json{{"list", list}, {"lotteryDay", dateOf(drawTimeOf(round))}};
}

Reply record(const Call& call) {
  const std::int64_t round = roundOf(call.sandbox.unixTime());
  const Json winners = winnersOf(call.sandbox, round, call.account.market());
  Json rank = Json::array(), info = Json::object();
  for (const Json& winner : winners.items()) {
    const Account* person = call.sandbox.accounts.find(winner["uid"].asInt());
    // A winner whose account is not found is left out of the list; the other rows keep their ids.
    if (!person) continue;
    const bool own = person->uid == call.account.uid;
    // Whether a prize has been claimed is shown to its owner alone. The other viewers get kOthers,
    // whatever its state.
    rank.push({{"id", winner["id"]},
               {"ranking", winner["ranking"]},
               {"name", person->name},
               {"uid", person->uid},
               {"luckyNumber", winner["luckyNumber"]},
               {"reward", !own                                ? kOthers
                          : isClaimed(*person, round, winner) ? kClaimed
                                                              : kWon},
               {"lid", person->lid},
               {"icon", call.sandbox.iconOf(*person)},
               {"gender", person->gender}});
  }
  for (const auto& [won, winner] : earlierPrizesOwed(call.sandbox, call.account, round)) {
    // Winner 3 of round 2809 is listed as 2809 × 100 + 3 = 280903, which cannot be mistaken for an
    // id of the present round, as those stay below 100.
    rank.push({{"id", won * kIdsOfARound + winner["id"].asInt()},
               {"ranking", winner["ranking"]},
               {"name", call.account.name},
               {"uid", call.account.uid},
               {"luckyNumber", winner["luckyNumber"]},
               {"reward", kWon},
               {"lid", call.account.lid},
               {"icon", call.sandbox.iconOf(call.account)},
               {"gender", call.account.gender}});
  }
  for (const LuckyPrize& prize : kPrizes) {
    info.set(std::to_string(prize.ranking),
             {{"desc", descOf(prize, call.account.market())}, {"rgb", prize.rgb}, {"img", prize.picture}});
  }
  return Json{{"rank", rank}, {"reward", info}};
}

// The form of a goods prize, owed from now until its exchange is accepted.
Json goodsForm(Account& account, std::int64_t round, const Json& winner, const LuckyPrize& prize) {
  // The debt is noted before the client gets the form. The exchange with the method "activity",
  // which the points mall passes on to the prizes, comes later and needs to find it.
  prizes::owe(account, prizeKey(round, winner), prize.goodsId);
  return {{"to", prize.kind == PrizeKind::goods ? "poinshopAddress" : "poinshopMsisdn"},
          {"method", "activity"},
          {"pointshopId", prize.goodsId}};
}

// Small ids are looked up in the present round, ids from kIdsOfARound up among the earlier prizes
// still owed. The ranking sent by the client must agree with the stored one in both cases.
Reply claim(const Call& call) {
  const std::int64_t round = roundOf(call.sandbox.unixTime());
  const std::int64_t id = call.param["id"].asInt64();
  const int ranking = call.param["ranking"].asInt();
  // Holds the balances before any payment. A goods claim returns them unchanged with the form
  // added, and a chips claim overwrites money and addMoney.
  Json reply{{"money", call.account.money}, {"addMoney", 0}, {"point", call.account.point}, {"addPoint", 0},
             {"gold", call.account.gold},   {"addGold", 0}};
  if (id >= kIdsOfARound) {
    for (const auto& [won, winner] : earlierPrizesOwed(call.sandbox, call.account, round)) {
      const LuckyPrize* prize = prizeOf(winner["ranking"].asInt());
      // The listed id is built again for each prize owed and compared, so an id counts only if
      // this account is still owed that very prize.
      if (won * kIdsOfARound + winner["id"].asInt() != id || winner["ranking"].asInt() != ranking || !prize) continue;
      return reply.set("target", goodsForm(call.account, won, winner, *prize));
    }
    return Reply::refusal(kNotClaimable);
  }
  Json winners = winnersOf(call.sandbox, round, call.account.market());
  // The rows are a copy, so a mark set on one of them reaches the shared data only through the
  // keep below.
  Json::Array rows = winners.items();
  for (Json& winner : rows) {
    if (winner["id"].asInt() != id || winner["uid"].asInt() != call.account.uid) continue;
    // Leaving the loop ends in the refusal at the bottom, which also answers for ids of other
    // players and for a round not drawn yet.
    if (isClaimed(call.account, round, winner) || winner["ranking"].asInt() != ranking) break;
    const LuckyPrize* prize = prizeOf(winner["ranking"].asInt());
    if (!prize) break;
    // The row is not marked here: the form may never be sent, and isClaimed learns of the delivery
    // from the prizes.
    if (prize->kind != PrizeKind::chips) return reply.set("target", goodsForm(call.account, round, winner, *prize));
    // This mark is what makes a second claim of the same chips fail, so it has to be stored along
    // with the payment.
    winner.set("claimed", true);
    keep(call.sandbox, "winners", roundKey(round), Json(rows));
    return reply.set("money", call.account.money += prize->chips).set("addMoney", prize->chips);
  }
  return Reply::refusal(kNotClaimable);
}

}  // namespace

void grantLuckyNumbers(Sandbox& sandbox, Account& buyer, int count) {
  // Numbers bought after a draw are for the next one.
  std::int64_t round = roundOf(sandbox.unixTime());
  if (sandbox.unixTime() >= drawTimeOf(round)) ++round;
  // This lets the bots of the buyer's market in first, so that the numbers drawn below keep clear
  // of theirs as well.
  Json numbers = numbersOf(sandbox, round, buyer.market());
  Json own = ownNumbers(buyer, round);
  for (int i = 0; i < count; ++i) {
    std::string number;
    // Draws again until the number is free. The map has one owner for each number, so a repeated
    // one would take it from its holder.
    do {
      number = std::to_string(sandbox.random.between(100'000, 999'999));
    } while (numbers.has(number));
    numbers.set(number, buyer.uid);
    own.push({{"number", number}, {"buytime", dateOf(sandbox.unixTime())}});
  }
  // The shared map decides the draw and the buyer's own list feeds the purchase log, so both must
  // receive the same numbers.
  keep(sandbox, "numbers", roundKey(round), numbers);
  buyer.extra.set("luckyNumbers", Json(buyer.extra["luckyNumbers"]).set(roundKey(round), own));
  // Counts the purchase and not its numbers: a pack of five adds 1.
  buyer.extra.set(kPacks, Json(buyer.extra[kPacks]).set(roundKey(round), packsOf(buyer, round) + 1));
}

void chooseLuckyWinners(Sandbox& sandbox, std::int64_t unixTime, int ranking, const Json& numbers) {
  const std::string key = roundKey(roundOf(unixTime));
  // The choice has to come before anyone looks at the drawn round. Once the winners are stored,
  // winnersOf no longer reads it.
  keep(sandbox, "chosen", key, Json(kept(sandbox)["chosen"][key]).set(std::to_string(ranking), numbers));
}

// On a Sunday afternoon the result lies in the past, because the round changes only at Monday
// 00:00.
std::int64_t luckyDrawTime(std::int64_t unixTime) { return drawTimeOf(roundOf(unixTime)); }

void addLuckyNumbers(Sandbox& sandbox) {
  sandbox.web.extend("Config-switchs", [](const Call&, Json& info) { info.set("luckyNumber", 1); });
  sandbox.web.on("Activity-luckyNumberDetails", details);
  sandbox.web.on("Activity-buyLuckyNumberLog", buyLog);
  sandbox.web.on("Activity-luckyNumberRecord", record);
  sandbox.web.on("Activity-luckyNumberReward", claim);
  sandbox.web.on("Activity-luckyNumberRule", [](const Call& call) {
    const Market market = call.account.market();
    return Json{{"title", kRuleTitle.in(market)}, {"content", kRule.in(market)}};
  });
}

}  // namespace sandbox
