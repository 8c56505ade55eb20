#pragma once

#include <functional>
#include <vector>

#include "ui/Types.h"

namespace hall {

// The feature icons along the top of the hall. The server's switches decide which show; they close up to the right.
class HeaderManager : public ui::Node {
 public:
  HeaderManager();

  // Shows or hides every icon by its switch, and lays the row out.
  void isShowTopIcons();
  void isShowFistPay();
  void updateLotteryNew();
  void setMoneyTreeNewVisible(bool visible) { moneyTreeNew_->setVisible(visible); }
  void onLotteryClicked();
  void playItemInAnim();

 private:
  struct Icon {
    std::string_view name, picture;
    std::function<bool()> isOn;
    std::function<void()> open;
  };
  struct RowEntry {
    ui::Node* button;
    std::function<bool()> isOn;
  };

  ui::Node& addButton(const Icon& icon, ui::Vec2 at);
  ui::Node& addToRow(const Icon& icon);
  void addRow();
  void initPositon();

  ui::Node* firstpay_;
  ui::Ref<ui::Node> firstpayDecorations_;
  std::vector<RowEntry> row_;  // from left to right
  ui::Node* lotteryNew_ = nullptr;
  ui::Node* moneyTreeNew_ = nullptr;
};

}  // namespace hall
