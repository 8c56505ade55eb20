/*
 * Fills four entries of the shared route table: two show the same popup with a different variant,
 * two point straight at the functions that order a prize.
 */
#include "features/mall/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "features/mall/PointsMallPopup.h"
#include "features/mall/prize/PrizeExchange.h"

namespace mall {

void install() {
  app::Routes& routes = qv().routes;
  routes.openPointsMall.set([] { ui::show<PointsMallPopup>(Variant::points()); });
  routes.openGoldMall.set([] { ui::show<PointsMallPopup>(Variant::gold()); });
  routes.openPhoneCardPrize.set(orderPhoneCard);
  routes.openAddressPrize.set(orderDelivery);
}

}  // namespace mall
