/*
 * Describes chip and gold transfers by two constants and derives the fee, balance and refusal
 * texts from the one in use. Callers get a reference from of() and may keep it, since both
 * constants last for the whole run. Fee and balance are read afresh at each call.
 */
#include "features/transfer/Kind.h"

#include "app/Const.h"
#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "ui/Res.h"

namespace transfer {
namespace {

using app::Currency;
using namespace app::MoneyUtil;

// typedUnit turns a typed 5 into 5000 chips, or into 500 of the stored gold.
constexpr Kind kChips{Currency::chips, "Agency-transfer", "money", Res::transfer_coins, 1000, "k"};
constexpr Kind kGold{Currency::gold, "User-newTransfer", "gold", Res::lobby_gold_transfer_golds, 100, ""};

enum Refusal { kVipOnly = 1, kBalanceTooLow = 3, kToppedUpTooLittle = 6, kVipTooLow = 9 };

std::string text(std::string_view key) { return poker::text("SENDTOOTHERS", key); }

}  // namespace

const Kind& Kind::of(Currency currency) { return currency == Currency::chips ? kChips : kGold; }

double Kind::feeFraction() const {
  return currency == Currency::chips ? qv().consts.SERVICE_FEE_PERCENT : qv().consts.SERVICE_FEE_PERCENT_GOLD;
}

std::string Kind::balanceText() const {
  if (currency == Currency::chips) return splitMoney(qv().player.getMoney());
  return splitMoneyForThree(formatGold(qv().player.getGold(), GoldForm::always));
}

std::string Kind::refusalText(int ret, const base::Json& info) const {
  const int vipLevel = info["vipLevelLimit"].asInt();
  const std::int64_t topUp = info["addUpPayLimit"].asInt64();
  // Both VIP codes name the level when the server sends one, so this has to come before their
  // texts without a level.
  if ((ret == kVipOnly || ret == kVipTooLow) && vipLevel > 0) return base::fill(text("LIMITVIPTIPS"), vipLevel);
  if (ret == kVipOnly) return text("VIPCANSEND");
  if (ret == kVipTooLow) return {};
  if (ret == kBalanceTooLow && currency == Currency::chips) return text("NOMONEYTIPS");
  if (ret == kToppedUpTooLittle && topUp > 0) return base::fill(text("FAILEDTIPS"), splitMoney(topUp));
  return text("FAILED");
}

}  // namespace transfer
