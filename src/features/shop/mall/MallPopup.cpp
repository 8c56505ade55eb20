/*
 * Runs the shop screen as a chain of choices. A tab asks for its pay modes, the list of modes
 * selects its first one and calls back into requestGoods, and that fills the product list from the
 * cache or from the server. Both steps go through clearGoods, which renews the lifetime that
 * replies are tied to, so it has to run before the next request is made. The constructor just
 * builds the parts, and the first tab is loaded once the popup is shown. The balance on display
 * follows the current tab.
 */
#include "features/shop/mall/MallPopup.h"

#include <algorithm>
#include <cctype>

#include "app/Const.h"
#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/pay/PurchaseManager.h"
#include "app/player/PlayerManager.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "features/shop/Amounts.h"
#include "features/shop/mall/CatalogueCache.h"
#include "features/shop/mall/GoodsRow.h"
#include "features/shop/mall/MallPayMethodView.h"
#include "features/shop/mall/MallRecord.h"
#include "ui/Palette.h"
#include "ui/TabBar.h"

namespace shop {
namespace {

using namespace ui;
using app::ProductType;
using base::Json;

constexpr Vec2 kTitleAt{-412, 296}, kTabsAt{170, 296}, kCloseAt{592, 300};
constexpr Vec2 kBalanceAt{-436, 186}, kBalanceIconAt{-520, 186}, kBalanceTextAt{-418, 186};
constexpr Rect kMethodsPane = Rect::around({-412, -48}, {324, 576}), kGoodsPane = Rect::around({170, -48}, {776, 576});
constexpr Rect kMethodsList = Rect::around({-412, -90}, {270, 464}), kGoodsList = Rect::around({170, -48}, {736, 556});
constexpr float kFirstRowHeight = 192;
constexpr Vec2 kSpinnerOffset{120, -60}, kHotInset{26, 4};

Size fullScreen() {
  // On a screen narrower than the design the popup keeps the design width, so the fixed positions
  // above still fit its body.
  return {std::max(engine::screen().size.width, engine::kDesignWidth), engine::screen().size.height};
}

std::string chipsCaption() {
  std::string caption = chipsUnit();
  // toupper is undefined for negative values, hence the cast to unsigned char. An empty caption
  // has no first letter to change.
  if (!caption.empty()) caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
  return caption;
}

Tab tabOf(ProductType type) {
  if (type == ProductType::gold) return {"shop.tab.gold", poker::text("MALL", "COIN_TITLE")};
  if (type == ProductType::props) return {"shop.tab.props", poker::text("MALL", "PROP_TITLE")};
  return {"shop.tab.chips", chipsCaption()};
}

}  // namespace

MallPopup::MallPopup(ProductType firstTab, LastTab& lastTab)
    : Panel({.name = "MallPopup", .size = fullScreen()}),
      tab_(app::isGoldGame(qv().app.gameId) ? ProductType::gold : firstTab),
      lastTab_(lastTab) {
  addBackdrop();
  addBalance();
  addTabs();
  addLists();
  addClose(kCloseAt, Res::Mall_close, {84, 84});
  // Registered after the parts are built, because the handler writes to the balance icon and
  // label.
  qv().bus.addListener(app::events::MALL_UPDATE, *this, [this] { onUpdateUserInfo(); });
}

void MallPopup::addBackdrop() {
  add<Sprite>({}, Res::Mall_bg_2).setSize(bodySize());
  add<Sprite>({.at = kTitleAt}, Res::Mall_title);
  for (const Rect& pane : {kMethodsPane, kGoodsPane})
    add<NineSlice>({.at = pane.center()}, Res::Common_bubble_2, pane.size);
}

void MallPopup::addBalance() {
  add<Sprite>({.at = kBalanceAt}, Res::Mall_chip_bg);
  balanceIcon_ = &add<Sprite>({.at = kBalanceIconAt});
  balance_ = &add<Label>({.at = kBalanceTextAt, .name = "shop.balance"}, "",
                         engine::LabelStyle{.size = 28, .color = palette::kGold, .bold = true, .maxWidth = 150});
  onUpdateUserInfo();
  add<UIButton>({.at = MallRecord::kButtonAt, .name = "shop.record"}, {.normal = Res::Mall_record, .callback = [this] {
                                                                         // The record covers the tab chosen last. Before any
                                                                         // tab has been chosen there is no type to ask for,
                                                                         // and the button does nothing.
                                                                         if (lastTab_) show<MallRecord>(*lastTab_);
                                                                       }});
}

void MallPopup::addTabs() {
  const bool sellsGold = qv().consts.isGoldShow == 1;
  tabs_ = {ProductType::chips, ProductType::gold, ProductType::props};
  // The tab bar reports a position, which is looked up in tabs_. With gold removed, props moves
  // from position 2 to 1 in the bar and in tabs_ alike.
  if (!sellsGold) std::erase(tabs_, ProductType::gold);

  TabBar::Options options{
      .tabSize = {236, 64}, .textSize = 30, .callback = [this](std::size_t i) { gotoTab(tabs_[i]); }};
  for (const ProductType type : tabs_) options.tabs.push_back(tabOf(type));
  tabBar_ = &add<TabBar>({.at = kTabsAt}, options);
  if (!sellsGold) return;
  // When gold is sold it is second in tabs_, so its button is number 1. Reordering tabs_ would put
  // the mark on another tab.
  UIButton& gold = tabBar_->button(1);
  gold.add<Sprite>({.at = Vec2{gold.width(), gold.height()} - kHotInset}, Res::Mall_gold_hot);
}

void MallPopup::addLists() {
  methods_ = &add<MallPayMethodView>({.at = kMethodsList.center()}, kMethodsList.size,
                                     [this](const PayMode& mode) { requestGoods(mode); });
  goods_ = &add<UIListView>({.at = kGoodsList.center(), .name = "shop.goods"}, kGoodsList.size);
  emptyNote_ =
      &add<Label>({.at = kGoodsList.center(), .name = "shop.empty", .visible = false},
                  poker::text("MALL", "NO_COIN_LABEL"), engine::LabelStyle{.size = 30, .color = palette::kMuted});
}

void MallPopup::onShowed() {
  // A gold game starts on gold even where no gold tab is offered. tab_ is then missing from tabs_,
  // and its products are loaded directly with no tab to select.
  if (const auto found = std::ranges::find(tabs_, tab_); found != tabs_.end()) {
    tabBar_->select(static_cast<std::size_t>(found - tabs_.begin()));
  } else {
    gotoTab(tab_);
  }
  qv().purchases.ios.resume();
}

void MallPopup::onClearPopup() {
  mallUtil_.cancelRequest();
  qv().bus.pushEvent(app::events::SLOT_BTN_ENABLE);
}

void MallPopup::gotoTab(ProductType tab) {
  // lastTab_ refers to a variable of the caller, so the choice outlasts this popup.
  lastTab_ = tab_ = tab;
  clearGoods();
  // Removes the previous tab's modes at once. An empty list selects nothing, so this does not lead
  // to requestGoods.
  methods_->updateData({});
  onUpdateUserInfo();
  app::MallUtil::getMode(tab)
      .cancelWith(choice_)
      .settled(choice_, [] { qv().loading.hide(); })
      .then(choice_, [this](const Json& rows) { paymentMethod(rows); });
}

void MallPopup::paymentMethod(const Json& rows) {
  // It stays unless the list finds a mode to select.
  emptyNote_->setVisible(true);
  // If there is a mode, requestGoods runs before this call returns and hides the note through
  // clearGoods. Showing the note after this line would leave it over the products.
  methods_->updateData(PayMode::listFrom(rows));
}

void MallPopup::requestGoods(const PayMode& mode) {
  clearGoods();
  // A cached catalogue is shown at once, without a request.
  if (const auto products = CatalogueCache::productsOf(mode)) return showBuyGoods(*products, mode);

  // The mode refers to an entry of the list, which updateData clears, so the handlers that run
  // later keep copies of it.
  qv().web.call("Pay-getAllPayList", {{"gid", qv().player.getGid()}, {"mode", mode.mode}, {"type", mode.type}})
      .withSpinner(app::Spinner::blocking, kSpinnerOffset)
      .withTimeoutTip(app::TimeoutTip::once)
      .cancelWith(choice_)
      .then(choice_, [this, mode](const Json& products) { showBuyGoods(products, mode); })
      .replied(choice_, [mode](const Json& reply) { CatalogueCache::store(mode, reply); });
}

void MallPopup::showBuyGoods(const Json& products, const PayMode& mode) {
  const std::vector<Goods> list = Goods::listFrom(products, mode.hidden);
  emptyNote_->setVisible(list.empty());
  for (const Goods& goods : list) {
    // The loop variable refers into the list, so comparing addresses finds the first item. Its row
    // is 192 high instead of 130, which leaves 62 for the picture at the top.
    const bool first = &goods == &list.front();
    Node& row = goods_->addRow(first ? Size{GoodsRow::kSize.width, kFirstRowHeight} : GoodsRow::kSize);
    if (first) row.add<Sprite>({.at = {0, row.height()}, .anchor = anchors::kTopLeft}, Res::Mall_top);
    // The list ends with this function, so the button keeps its own copy of the order.
    row.add<GoodsRow>({}, goods, [this, order = goods.order] { mallUtil_.createOrder(order); });
  }
}

void MallPopup::clearGoods() {
  choice_.renewLifetime();
  goods_->removeAllItems();
  emptyNote_->setVisible(false);
}

void MallPopup::onUpdateUserInfo() {
  using namespace app::MoneyUtil;
  // Props show the chip balance, as chips do. Gold is shown on its own tab alone.
  const bool gold = tab_ == ProductType::gold;
  balanceIcon_->setPicture(gold ? Res::Common_gold : Res::Common_coin);
  balance_->setText(splitMoney(gold ? formatGold(qv().player.getGold(), GoldForm::always) : qv().player.getMoney()));
}

}  // namespace shop
