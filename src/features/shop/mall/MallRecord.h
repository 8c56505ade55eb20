#pragma once

#include "app/pay/OrderItem.h"
#include "ui/Panel.h"

namespace ui {
class UIListView;
}

namespace shop {

// The bubble beside the shop's record button: what the player has bought of one product type.
class MallRecord : public ui::Panel {
 public:
  // Where its arrow points, from the screen's centre.
  static constexpr ui::Vec2 kButtonAt{-292, 186};

  explicit MallRecord(app::ProductType type);

 private:
  void addHeader();
  void addPurchase(const base::Json& purchase);

  ui::UIListView& list_;
};

}  // namespace shop
