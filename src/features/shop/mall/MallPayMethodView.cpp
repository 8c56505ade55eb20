/*
 * Lists the pay modes and keeps one of them selected. Every selectable entry is recorded in
 * choices_, and its position there is what its button hands to updateButtonState, which redraws
 * all entries and reports the mode through onSelected_. Banks are set aside while the rows are
 * built and then share one last row, which is either a closed entry or an open panel. The closed
 * entry and the panel's fold button are not choices: they open and fold the row and leave the
 * selection alone.
 */
#include "features/shop/mall/MallPayMethodView.h"

#include "app/Services.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "platform/Resources.h"
#include "ui/Res.h"

namespace shop {
namespace {

using namespace ui;
using namespace engine::actions;

constexpr int kBankGroup = 123, kAnyMode = 0;
constexpr std::size_t kBankCount = 4;

constexpr Size kRow{246, 81}, kBankButton{226, 53};
constexpr float kOpenHeight = 299, kBankSpacing = 55, kFirstBankY = 197, kSlideDistance = 99;
constexpr Vec2 kHotAt{210, 62}, kArrowAt{216, 38};
constexpr base::Seconds kSlide = 0.3s;

// The server may offer a mode that is newer than our pictures.
Picture pictureOf(int mode, std::string_view pattern = Res::Mall_method_mode) {
  const std::string path = base::fill(pattern, mode);
  // A mode without a picture of its own takes the one for mode 0, in the normal pattern even when
  // the selected one was asked for.
  return qv().ports.resources.exists(path) ? path : base::fill(pattern, kAnyMode);
}

std::string nameOf(int mode) { return "method." + base::toText(mode); }

}  // namespace

MallPayMethodView::MallPayMethodView(Size size, std::function<void(const PayMode&)> onSelected)
    : UIListView(size), onSelected_(std::move(onSelected)) {}

void MallPayMethodView::updateData(const std::vector<PayMode>& modes) {
  // The choices hold plain pointers to buttons and sprites inside the rows, so the two must be
  // emptied together.
  choices_.clear();
  removeAllItems();

  std::vector<PayMode> banks;
  for (const PayMode& mode : modes) {
    if (mode.isBank()) {
      banks.push_back(mode);
      continue;
    }
    UIButton& entry = addEntry(addRow(kRow), mode.mode, {});
    addChoice(mode, entry);
    if (mode.hot) entry.add<Sprite>({.at = kHotAt, .name = "method.hot"}, Res::Mall_hot);
  }
  // The group is laid out for exactly four banks. With any other number none of them is listed.
  if (banks.size() == kBankCount) addBankGroup(banks);

  // With nothing to select, onSelected_ is not called, so the owner must handle an empty list
  // itself.
  if (choices_.empty()) return;
  // Banks are added after all other modes, so one comes first only when there is nothing else. The
  // row is then opened, or the selected entry would be out of sight.
  if (choices_.front().mode.isBank()) changeMolBank();
  updateButtonState(0);
}

UIButton& MallPayMethodView::addEntry(Node& row, int mode, std::function<void()> onTap) {
  return row.add<UIButton>({.at = kRow.center(), .name = nameOf(mode)},
                           {.normal = Res::Mall_method_n, .disable = Res::Mall_method_s, .callback = std::move(onTap)});
}

void MallPayMethodView::addChoice(const PayMode& mode, UIButton& button) {
  // The size before the push is the position that this choice is about to take.
  button.setParam([this, index = choices_.size()] { updateButtonState(index); });
  choices_.push_back({mode, &button, &button.add<Sprite>({.at = button.center()})});
}

void MallPayMethodView::addBankGroup(const std::vector<PayMode>& banks) {
  const auto decorate = [](Node& button, Picture arrow) {
    button.add<Sprite>({.at = button.center()}, pictureOf(kBankGroup));
    button.add<Sprite>({.at = kArrowAt}, std::move(arrow));
  };
  bankRow_ = addRow(kRow);
  bankEntry_ = addEntry(*bankRow_, kBankGroup, [this] { changeMolBank(); });
  decorate(*bankEntry_, Res::Mall_arrow_down);

  bankPanel_ = bankRow_->add({.visible = false}, Size{kRow.width, kOpenHeight});
  bankPanel_->add<Sprite>({.at = bankPanel_->center()}, Res::Mall_mol_bank_item_bg);
  decorate(bankPanel_->add<UIButton>({.at = {kRow.width / 2, kOpenHeight - kRow.height / 2}, .name = "method.fold"},
                                     {.normal = Res::Mall_mol_bank, .callback = [this] { hideMolBank(); }}),
           Res::Mall_arrow_up);
  for (std::size_t place = 0; place < banks.size(); ++place) addBank(banks[place], place);
}

void MallPayMethodView::addBank(const PayMode& bank, std::size_t place) {
  // Places 0 to 3 stand at heights 197, 142, 87 and 32.
  const Vec2 at{kRow.width / 2, kFirstBankY - kBankSpacing * static_cast<float>(place)};
  const bool last = place + 1 == kBankCount;
  addChoice(bank, bankPanel_->add<UIButton>({.at = at, .name = nameOf(bank.mode)},
                                            {.normal = Res::Common_Blank,
                                             .disable = last ? Res::Mall_mol_item_select2 : Res::Mall_mol_item_select1,
                                             .size = kBankButton}));
}

void MallPayMethodView::updateButtonState(std::size_t selected) {
  for (std::size_t index = 0; index < choices_.size(); ++index) {
    const auto& [mode, button, picture] = choices_[index];
    // The selected button is disabled, which gives it its selected background and stops a second
    // tap from reporting the same mode again.
    button->setButtonEnabled(index != selected);
    picture->setPicture(pictureOf(mode.mode, index == selected ? Res::Mall_method_mode_s : Res::Mall_method_mode));
  }
  onSelected_(choices_[selected].mode);
}

void MallPayMethodView::changeMolBank() {
  resizeBankRow(kOpenHeight);
  // The panel starts 99 below its place and slides to it in 0.3 seconds.
  bankPanel_->setY(-kSlideDistance);
  bankPanel_->run(moveTo(kSlide, {}));
  reveal(*bankRow_);
}

void MallPayMethodView::hideMolBank() {
  // A fold may come while the panel is still sliding. Where it stops does not matter, since the
  // next opening sets its position again.
  bankPanel_->stopAllActions();
  resizeBankRow(kRow.height);
}

void MallPayMethodView::resizeBankRow(float height) {
  // The height alone decides the state: 299 shows the panel, 81 the closed entry.
  const bool open = height > kRow.height;
  bankEntry_->setVisible(!open);
  bankPanel_->setVisible(open);
  bankRow_->setSize({kRow.width, height});
  refreshView();
}

}  // namespace shop
