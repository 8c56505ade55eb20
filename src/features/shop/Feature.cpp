/*
 * Fills the app's route table with callbacks that open the shop, offer and VIP screens and drive
 * the purchase manager. Nothing is shown while installing: each callback runs when its route is
 * called, and looks up services through `qv()` at that moment. A route that takes a currency turns
 * it into a tab or a popup variant.
 */
#include "features/shop/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "app/pay/PurchaseManager.h"
#include "features/shop/agents/VipTopUpView.h"
#include "features/shop/mall/MallPopup.h"
#include "features/shop/offers/BankruptPopup.h"
#include "features/shop/offers/FirstPay.h"
#include "features/shop/vip/VipPopup.h"

namespace shop {
namespace {

using app::Currency;
using app::ProductType;

// A table may report the same stand-up more than once.
void showOffer(BankruptPopup::Variant variant) {
  // While one such popup is open, a further request is dropped, even if it asks for another
  // variant.
  if (!qv().popups.find<BankruptPopup>()) ui::show<BankruptPopup>(variant);
}

void installStores(app::Routes& routes) {
  routes.initPayPlugin.set([] { qv().purchases.initPayPlugin(app::PurchaseManager::CHECKOUT); });
  routes.settlePurchases.set([] {
    qv().purchases.setup();
    qv().purchases.ios.resume();
  });
}

void installShop(app::Routes& routes) {
  // The capture is a reference, so the copies of `open` in the three routes share one remembered
  // tab.
  const auto open = [&lastTab = qv().keep<MallPopup::LastTab>()](ProductType tab) {
    ui::show<MallPopup>(tab, lastTab);
  };
  routes.openShop.set([open] { open(ProductType::chips); });
  routes.openPropShop.set([open] { open(ProductType::props); });
  routes.openShopAt.set(
      [open](Currency currency) { open(currency == Currency::gold ? ProductType::gold : ProductType::chips); });
}

void installOffers(app::Routes& routes) {
  using enum BankruptPopup::Variant;
  routes.openBankrupt.set([](Currency currency) { showOffer(currency == Currency::gold ? gold : chips); });
  // Only chips have a variant without relief; gold opens the same one as the route above.
  routes.openGuidePay.set([](Currency currency) { showOffer(currency == Currency::gold ? gold : chipsWithoutRelief); });
  routes.openFirstPay.set([](app::Routes::OnClosed onClosed) { ui::show<FirstPay>(std::move(onClosed)); });
}

}  // namespace

void install() {
  app::Routes& routes = qv().routes;
  installStores(routes);
  installShop(routes);
  installOffers(routes);
  routes.openVip.set([] { ui::show<VipPopup>(); });
  routes.addVipTopUp.set([](engine::Node& page) { page.add<VipTopUpView>(); });
}

}  // namespace shop
