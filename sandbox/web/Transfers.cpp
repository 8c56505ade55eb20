// Transfers between players. The sender pays the whole amount, the recipient gets it less the fee, and the fees add up
// in the shared "transferFees".
#include <algorithm>

#include "sandbox/Sandbox.h"
#include "sandbox/web/DateText.h"
#include "sandbox/web/Log.h"

namespace sandbox {
namespace {

using base::Json;

// One description per currency lets a single `transfer` serve both. `type` is the key of the saved
// logs and fees and of the balance in the reply, so changing it would orphan saved data.
struct Currency {
  const char* type;
  std::int64_t Account::*balance;
  int feePercent;

  double feeFraction() const { return feePercent / 100.0; }
  // Rounds down. Splitting off the hundreds first keeps a large amount from overflowing in the
  // multiplication: 1,250 at 5 percent is 12 * 5 = 60 plus 50 * 5 / 100 = 2, so 62. An amount of
  // 19 chips costs no fee.
  std::int64_t feeOn(std::int64_t amount) const { return amount / 100 * feePercent + amount % 100 * feePercent / 100; }
};

constexpr Currency kChips{"money", &Account::money, 5}, kGold{"gold", &Account::gold, 2};
constexpr int kBadTransfer = 2, kBalanceTooLow = 3;
constexpr std::size_t kLogLength = 50, kRecipientsListed = 7;

// The client shows a log's amounts as they come, so gold is logged in the units in which its market shows it.
Json loggedAmount(const Account& sender, const Currency& currency, std::int64_t amount) {
  // The sender's market decides: 250 gold is logged as 2.5, but as 250 in the `id` market. Chips
  // are logged unchanged.
  const bool divided = currency.balance == &Account::gold && sender.market() != Market::id;
  return divided ? Json(static_cast<double>(amount) / 100) : Json(amount);
}

// Logs the whole amount that the sender paid, not what arrived after the fee.
void record(const Call& call, const Currency& currency, const Account& recipient, std::int64_t amount) {
  Json& extra = call.account.extra;
  const Json entry{{"uid", recipient.uid},
                   {"money", loggedAmount(call.account, currency, amount)},
                   {"time", dateOf(call.sandbox.unixTime())}};
  // Merged under its currency, because setting "transfers" outright would throw away the other
  // currency's log. The list of recipients below is shared by both currencies.
  extra.merge({{"transfers", Json{{currency.type, withNewest(extra["transfers"][currency.type], entry, kLogLength)}}}});
  extra.set("recipients", withNewest(extra["recipients"], recipient.uid, kLogLength));

  Json& shared = call.sandbox.accounts.shared;
  const std::int64_t fees = shared["transferFees"][currency.type].asInt64() + currency.feeOn(amount);
  shared.merge({{"transferFees", Json{{currency.type, fees}}}});
}

Reply transfer(const Call& call, const Currency& currency) {
  Account& sender = call.account;
  Account* recipient = call.sandbox.accounts.find(call.param["fid"].asInt());
  const std::int64_t amount = call.param["num"].asInt64();
  // Catches fractions: 10.5 differs from its integer reading and is refused instead of being cut
  // to 10.
  const bool whole = call.param["num"].asDouble() == static_cast<double>(amount);
  if (!recipient || recipient == &sender || amount <= 0 || !whole) return Reply::refusal(kBadTransfer);
  // With the amount already known to be positive, this test keeps the sender's balance from
  // falling below zero.
  if (amount > sender.*currency.balance) return Reply::refusal(kBalanceTooLow);

  sender.*currency.balance -= amount;
  // The same feeOn is used here and in `record`, so nothing is lost or created: of 1,000 chips the
  // recipient gets 950 and 50 go to the fees.
  recipient->*currency.balance += amount - currency.feeOn(amount);
  record(call, currency, *recipient, amount);
  // The sender needs no such message, as the reply carries the new balance.
  call.sandbox.game.sendBalances(*recipient);
  return Json{{currency.type, sender.*currency.balance}};
}

// Bots fill the list up, so that a new player has somebody to send to.
Reply recipients(const Call& call) {
  Sandbox& sandbox = call.sandbox;
  std::vector<const Account*> listed;
  // Skips accounts that no longer exist, repeats, and whatever comes after the seventh. Earlier
  // recipients are offered first and so take precedence over bots, and a bot that was once a
  // recipient appears once.
  const auto offer = [&](const Account* account) {
    if (account && listed.size() < kRecipientsListed && std::ranges::count(listed, account) == 0) {
      listed.push_back(account);
    }
  };
  for (const Json& uid : call.account.extra["recipients"].items()) offer(sandbox.accounts.find(uid.asInt()));
  std::ranges::for_each(sandbox.accounts.bots(call.account.market()), offer);

  Json users = Json::array();
  for (const Account* user : listed) {
    users.push({{"uid", user->uid}, {"name", user->name}, {"icon", user->icon}, {"gender", user->gender}});
  }
  return Json{{"serviceFeePercent", kChips.feeFraction()}, {"userList", users}};
}

}  // namespace

void addTransfers(Sandbox& sandbox) {
  WebHost& web = sandbox.web;
  web.on("Agency-transfer", [](const Call& call) { return transfer(call, kChips); });
  web.on("User-newTransfer", [](const Call& call) { return transfer(call, kGold); });
  web.on("Agency-transferList", recipients);
  web.on("Agency-getMyTransferLog",
         [](const Call& call) { return Json(call.account.extra["transfers"][call.param["type"].asString()].items()); });
  web.extend("Config-load", [](const Call&, Json& info) {
    // Despite their names these are fractions, 0.05 for chips and 0.02 for gold. In the reply of
    // `recipients`, "serviceFeePercent" is the fee on chips.
    info.set("transfer",
             {{"moneyServiceFeePercent", kChips.feeFraction()}, {"serviceFeePercent", kGold.feeFraction()}});
  });
}

}  // namespace sandbox
