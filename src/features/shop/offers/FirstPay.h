#pragma once

#include <array>
#include <optional>

#include "app/pay/MallUtil.h"
#include "engine/Sheet.h"
#include "ui/Panel.h"

namespace shop {

// The package that is on sale until the player has bought it: chips, points and an extra, for one price.
class FirstPay : public ui::Panel {
 public:
  // The callback runs once, however the popup goes.
  explicit FirstPay(std::function<void()> closeCallback);

 private:
  void onShowed() override { updateInfo(); }
  void onClearPopup() override;

  void updateInfo();
  void updateText(const base::Json& info);
  void showPrices(const base::Json& info);
  void fillBoxes(const base::Json& info);
  void revealBoxes();

  std::function<void()> closeCallback_;
  engine::Sheet sheet_;
  app::MallUtil mallUtil_;
  std::optional<app::OrderItem> package_;
  Node& contents_;
  std::array<ui::Sprite*, 3> boxes_;
  ui::UIButton* payButton_;
};

}  // namespace shop
