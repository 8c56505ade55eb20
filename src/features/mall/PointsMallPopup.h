#pragma once

#include <optional>

#include "features/mall/Goods.h"
#include "features/mall/Variant.h"
#include "ui/TabbedDialog.h"

namespace mall {

class GoodsGrid;
class PlayerListPage;

// The points mall or the gold mall, where a balance is exchanged for goods.
class PointsMallPopup : public ui::TabbedDialog {
 public:
  explicit PointsMallPopup(const Variant& variant);

 private:
  void addBalanceBox();
  void addRecordButton();
  void onShowed() override;
  void onTabSelected(std::size_t tab) override;

  void requestRemainList();
  void requestPointsGoods();
  void getPointsGoods();
  void onUpdatePoints();

  void buy(const Goods& goods);
  void buyPhoneCard(const Goods& goods);
  void confirmPurchase(const Goods& goods);
  // For a form to call with its fields.
  std::function<void(const base::Json&)> exchangeOf(const Goods& goods);
  void exChangeGift(const Goods& goods, const base::Json& fieldParam);

  const Variant& variant_;
  std::optional<Goods::Stock> stock_;  // of the last stock reply with a list
  std::string ruleTitle_, ruleContent_;
  bool showed_ = false, exchanging_ = false;
  ui::Label& balance_;
  ui::Node& addressButton_;
  GoodsGrid& grid_;
  std::vector<PlayerListPage*> listPages_;  // of the tabs after the first
};

}  // namespace mall
