#pragma once

#include "app/Routes.h"
#include "base/Json.h"
#include "ui/TabbedDialog.h"

namespace ui {
class UIListView;
}

namespace social {

// The table-gift shop: gifts on sale, for the player, for a seated player or for the whole table, and the gifts the
// player owns, one of which is worn.
class GiftMallPopup : public ui::TabbedDialog {
 public:
  enum Tab : std::size_t { TAG_SHOP, TAG_MY };

  explicit GiftMallPopup(app::GiftShopRequest request);

 private:
  void onEnter() override;
  void onTabSelected(std::size_t index) override;
  void onClearPopup() override;
  bool isRoomMode() const { return request_.from == app::GiftShopRequest::From::room; }

  void updateGoods();
  void requestMyGiftInfo();
  void updateMyGift(const base::Json& gifts);
  // Fills a grid of 5 columns; the first cell is selected.
  void addGrid(ui::UIListView& grid, const std::vector<base::Json>& cells, bool isShop, std::size_t& selection);
  void buyGift(bool forTheTable);
  void wearGift();
  bool seatedOrLeave(std::string_view refusalKey);

  app::GiftShopRequest request_;
  base::Json catalogue_;
  std::vector<base::Json> goods_, myGifts_;
  std::size_t curGoodsSel_ = 0, curGiftSel_ = 0;
  ui::UIListView& shopGrid_;
  ui::UIListView& myGrid_;
  ui::UIButton& wear_;
  ui::Label& noGift_;
};

}  // namespace social
