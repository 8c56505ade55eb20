#pragma once

#include <functional>

#include "features/shop/mall/Goods.h"
#include "ui/Types.h"

namespace shop {

// A product in the shop's list. Its parts are named "goods.<id>.amount", ".former", ".rate", ".bonus" and ".buy".
class GoodsRow : public ui::Node {
 public:
  static constexpr ui::Size kSize{736, 130};

  GoodsRow(const Goods& goods, std::function<void()> onBuy);

 private:
  void addPicture(const Goods& goods);
  void addBonusBadge(const Goods& goods);
  void addAmount(const Goods& goods);
  void addDescription(const Goods& goods);
  void addFormer(std::string text, ui::Vec2 at, float size, std::string_view part);
  std::string nameOf(std::string_view part) const { return name() + "." + std::string(part); }
};

}  // namespace shop
