// The first-purchase package, and what a bankrupt player is offered.
#include "sandbox/Sandbox.h"
#include "sandbox/game/Levels.h"
#include "sandbox/web/shop/Ledger.h"
#include "sandbox/web/shop/Vip.h"

namespace sandbox {
namespace {

using namespace shop;
using base::Json;

constexpr int kAlreadyBought = 1, kNotBankrupt = 1, kNoClaimsLeft = 2;
constexpr int kUsualDollarsOfFirstPurchase = 3, kClaimsADay = 3;
constexpr std::int64_t kReliefChips = 5'000;

// The product is used without a test for null, so `productId` must be one that findProduct()
// knows.
Json offerOf(const Account& account, std::string_view productId) {
  return rowOf(account, *findProduct(productId), storeModeOf(account));
}

// Unlike a catalogue's, its `money` includes the bonus.
Reply firstPurchase(const Call& call) {
  if (hasBoughtFirstPurchase(call.account)) return Reply::refusal(kAlreadyBought);
  const Product& package = *findProduct("first");
  return offerOf(call.account, package.id)
      .set("money", package.total())
      .set("point", package.points)
      .set("delLine", priceOf(call.account.market(), kUsualDollarsOfFirstPurchase));
}

// It greets only a player who has been to a table.
void announceFirstPurchase(const Call& call, Json& info) {
  // The percentage goes to everyone, buyers included; only the pop-up below depends on the player.
  info.set("firstPay", {{"pencent", findProduct("first")->bonusPercent}});
  if (hasBoughtFirstPurchase(call.account) || call.account.poker.empty()) return;
  // Appends to the pop-ups already in the reply instead of replacing them.
  info.set("pop", Json(info["pop"]).push({{"name", "firstPay"}}));
}

int claimsToday(const Call& call) { return call.sandbox.daily(call.account, "relief")["claims"].asInt(); }

// The line is the least take of the game's first level, or kBankruptcyLine for a game without
// levels. A player who holds exactly that amount is not bankrupt.
bool isBankrupt(const Call& call) {
  const auto levels = levelsOf(call.param["gameid"].asInt());
  return call.account.money < (levels.empty() ? kBankruptcyLine : levels.front().least_take);
}

// Only shows what is on offer, 0 once the day's claims are used up; whether the player is bankrupt
// is left to grantRelief().
Reply chipOffers(const Call& call) {
  return Json{{"bankruptReward", claimsToday(call) < kClaimsADay ? kReliefChips : 0},
              {"bankruptPay", offerOf(call.account, "relief_chips")}};
}

Reply goldOffers(const Call& call) {
  return Json{
      {"bankruptPay", Json::array({offerOf(call.account, "relief_gold_5"), offerOf(call.account, "relief_gold_1")})}};
}

// Both refusals come before any change, so a refused claim uses up nothing.
Reply grantRelief(const Call& call) {
  const int claims = claimsToday(call);
  if (claims >= kClaimsADay) return Reply::refusal(kNoClaimsLeft);
  if (!isBankrupt(call)) return Reply::refusal(kNotBankrupt);

  Account& account = call.account;
  // The VIP share comes on top: at 10 percent it is 500, the balance rises by 5500, and the reply
  // gives 5000 and 500 separately.
  const std::int64_t extra = kReliefChips * vipLevelOf(account).bankruptPercent / 100;
  // The raised count is what claimsToday() reads at the next claim; without it the limit would
  // never be reached.
  account.extra.set("relief", call.sandbox.daily(account, "relief").set("claims", claims + 1));
  account.money += kReliefChips + extra;
  call.sandbox.game.sendBalances(account);
  return Json{{"money", account.money}, {"addMoney", kReliefChips}, {"addVipMoney", extra}};
}

}  // namespace

void addOffers(Sandbox& sandbox) {
  WebHost& web = sandbox.web;
  web.on("Pay-firstPay", firstPurchase);
  web.on("Config-bankrupt", chipOffers);
  web.on("Config-goldBankrupt", goldOffers);
  web.on("Task-bankrupt", grantRelief);
  web.extend("Config-load", announceFirstPurchase);
  // Here `firstPay` is a switch of 0 or 1, while under Config-load the same name holds the
  // percentage.
  web.extend("Config-switchs",
             [](const Call& call, Json& info) { info.set("firstPay", int{!hasBoughtFirstPurchase(call.account)}); });
}

}  // namespace sandbox
