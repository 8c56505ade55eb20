#pragma once

#include "features/mall/Goods.h"
#include "ui/ListView.h"

namespace mall {

struct Variant;

// A mall's goods, four to a row, each over its price button.
class GoodsGrid : public ui::ListView {
 public:
  GoodsGrid(const Variant& variant, std::function<void(const Goods&)> onPriceTapped);

  // The grid stays where the player has scrolled it.
  void updatePointsGoods(std::vector<Goods> goods);
  bool isEmpty() const { return goods_.empty(); }

 private:
  void goodsDelegate(ui::Node& row, std::size_t rowIndex);
  void addPriceButton(ui::Node& row, float x, const Goods& goods);

  const Variant& variant_;
  std::function<void(const Goods&)> onPriceTapped_;
  std::vector<Goods> goods_;
};

}  // namespace mall
