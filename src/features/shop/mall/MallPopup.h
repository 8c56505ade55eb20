#pragma once

#include <optional>
#include <vector>

#include "app/pay/MallUtil.h"
#include "features/shop/mall/PayMode.h"
#include "ui/Panel.h"

namespace ui {
class TabBar;
class UIListView;
}  // namespace ui

namespace shop {

class MallPayMethodView;

// The full-screen shop: a tab for each product type, the ways to pay for it, and the products of the selected one.
class MallPopup : public ui::Panel {
 public:
  // The tab chosen last, in this shop or an earlier one.
  using LastTab = std::optional<app::ProductType>;

  // In a gold game it opens on gold, whichever tab is asked for.
  MallPopup(app::ProductType firstTab, LastTab& lastTab);

 private:
  void onShowed() override;
  void onClearPopup() override;

  void addBackdrop();
  void addBalance();
  void addTabs();
  void addLists();

  void gotoTab(app::ProductType tab);
  void paymentMethod(const base::Json& rows);
  void requestGoods(const PayMode& mode);
  void showBuyGoods(const base::Json& products, const PayMode& mode);
  void clearGoods();
  void onUpdateUserInfo();

  app::ProductType tab_;
  LastTab& lastTab_;
  std::vector<app::ProductType> tabs_;
  app::MallUtil mallUtil_;
  // Renewed by each choice of a tab or a pay mode, so that a reply to an earlier choice is dropped.
  base::Lifetime choice_{base::Owner(*this)};

  ui::Sprite* balanceIcon_;
  ui::Label *balance_, *emptyNote_;
  ui::TabBar* tabBar_;
  MallPayMethodView* methods_;
  ui::UIListView* goods_;
};

}  // namespace shop
