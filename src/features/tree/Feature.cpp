#include "features/tree/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "features/tree/MoneyTreeInvitePopup.h"
#include "features/tree/MoneyTreePopup.h"

namespace tree {

void install() {
  qv().routes.openMoneyTree.set([](app::Currency currency) { ui::show<MoneyTreePopup>(currency); });
  qv().routes.openMoneyTreeInvite.set(
      [](app::Currency currency) { ui::show<MoneyTreeInvitePopup>(currency, nullptr); });
}

}  // namespace tree
