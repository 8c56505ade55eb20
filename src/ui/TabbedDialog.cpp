/*
 * Ties a tab bar to one page per tab: a newly selected tab shows its page, hides the others and
 * then calls onTabSelected().
 */
#include "ui/TabbedDialog.h"

namespace ui {
namespace {

constexpr Vec2 kTabsAt{0, 184};

}  // namespace

// The first page is visible before any selection, but onTabSelected() has not run for it.
TabbedDialog::TabbedDialog(Picture title, std::vector<Tab> tabs, PanelOptions options, Size tabSize)
    : Dialog(kTabbedFrame, std::move(title), std::move(options)),
      tabs_(add<TabBar>({.at = kTabsAt}, {.tabs = tabs, .tabSize = tabSize, .callback = [this](std::size_t index) {
                                            showPage(index);
                                          }})) {
  while (pages_.size() < tabs.size()) pages_.push_back(&add({.visible = pages_.empty()}));
}

void TabbedDialog::showPage(std::size_t index) {
  for (Node* other : pages_) other->setVisible(other == &page(index));
  onTabSelected(index);
}

}  // namespace ui
