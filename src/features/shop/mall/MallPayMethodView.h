#pragma once

#include <functional>
#include <vector>

#include "features/shop/mall/PayMode.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace shop {

// The shop's list of ways to pay, of which one is selected. The four banks fold into one entry that opens in place.
class MallPayMethodView : public ui::UIListView {
 public:
  MallPayMethodView(ui::Size size, std::function<void(const PayMode&)> onSelected);

  // Rebuilds the list and selects its first pay mode.
  void updateData(const std::vector<PayMode>& modes);

 private:
  struct Choice {
    PayMode mode;
    ui::UIButton* button;
    ui::Sprite* picture;
  };

  ui::UIButton& addEntry(Node& row, int mode, std::function<void()> onTap);
  void addChoice(const PayMode& mode, ui::UIButton& button);
  void addBankGroup(const std::vector<PayMode>& banks);
  void addBank(const PayMode& bank, std::size_t place);
  void updateButtonState(std::size_t selected);
  void changeMolBank();
  void hideMolBank();
  void resizeBankRow(float height);

  std::function<void(const PayMode&)> onSelected_;
  std::vector<Choice> choices_;
  ui::Ref<> bankRow_, bankEntry_, bankPanel_;
};

}  // namespace shop
