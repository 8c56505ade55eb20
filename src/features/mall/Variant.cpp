/*
 * Holds what differs between the two malls as constants, and reads, stores and words their
 * balances. Each method that depends on the currency tests `isGold` itself, so callers need no
 * such branch for it. `method` serves both as a request's parameter and as the key of the new
 * total in a reply.
 */
#include "features/mall/Variant.h"

#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "ui/Res.h"

namespace mall {
namespace {

using namespace app::MoneyUtil;

// Both constants have static lifetime, which the popup and the grid rely on, as they keep
// references to them.
constexpr Variant kPoints{.method = "point",
                          .title = Res::hall_pointsmall_title,
                          .styleSection = "PointsPop",
                          .icon = Res::Common_points,
                          .priceButton = Res::hall_points_btn_green,
                          .priceButtonDisabled = Res::hall_points_btn_gray,
                          .tooPoor = {"POINTSMALL", "NOT_ENOUGH_POINTS"},
                          .confirmation = {"POINTSMALL", "CONFIRM_CHANGE_COINS"}};
constexpr Variant kGold{.method = "gold",
                        .title = Res::goldmall_title,
                        .styleSection = "GoldPop",
                        .icon = Res::Common_gold,
                        .priceButton = Res::hall_gold_btn_green,
                        .priceButtonDisabled = Res::hall_gold_btn_gray,
                        .tooPoor = {"GOLD", "NOT_ENOUGH_GOLD"},
                        .confirmation = {"POINTSMALL", "CONFIRM_CHANGE_COINS2"}};

}  // namespace

const Variant& Variant::points() { return kPoints; }

const Variant& Variant::gold() { return kGold; }

std::int64_t Variant::balance() const { return isGold() ? qv().player.getGold() : qv().player.getPoints(); }

void Variant::storeBalance(const base::Json& info) const {
  // A reply without the total keeps the present balance: with 300 points and no `point` in it, 300
  // is stored again.
  const std::int64_t total = info[method].asInt64(balance());
  if (!isGold()) return qv().player.setPoints(total);
  qv().player.setGold(total);
  // Sent after the gold is set, so that a listener reads the new balance. Points send no event
  // here; the popup refreshes its label itself.
  qv().bus.pushEvent(app::events::POKDENG_LOBBY_UPDATE, app::events::LobbyUpdate::balance);
}

std::string Variant::shortText(std::int64_t amount) const {
  return isGold() ? splitMoney(formatGold(amount, GoldForm::always)) : std::to_string(amount);
}

std::string Variant::question(std::int64_t price, std::string_view goodsName) const {
  const Shown shown = isGold() ? formatGold(price, GoldForm::always) : Shown(price);
  return base::fill(poker::text(confirmation.section, confirmation.key), shown.text(), goodsName);
}

}  // namespace mall
