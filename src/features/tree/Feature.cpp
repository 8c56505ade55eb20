/*
 * Fills four route slots with lambdas that show this folder's popups, so callers reach them
 * through qv().routes without including their headers; install() has to run before a route is used
 * for its slot to hold the popup.
 */
#include "features/tree/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "features/tree/BigSurprisePopup.h"
#include "features/tree/LotteryPopup.h"
#include "features/tree/MoneyTreeInvitePopup.h"
#include "features/tree/MoneyTreePopup.h"

namespace tree {

void install() {
  qv().routes.openMoneyTree.set([](app::Currency currency) { ui::show<MoneyTreePopup>(currency); });
  qv().routes.openMoneyTreeInvite.set(
      [](app::Currency currency) { ui::show<MoneyTreeInvitePopup>(currency, nullptr); });
  qv().routes.openLottery.set([] { ui::show<LotteryPopup>(); });
  qv().routes.openLuckyNumbers.set(
      [](app::Routes::OnClosed onClosed) { ui::show<BigSurprisePopup>(std::move(onClosed)); });
}

}  // namespace tree
