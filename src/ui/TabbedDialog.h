#pragma once

#include "ui/Dialog.h"
#include "ui/TabBar.h"

namespace ui {

// The large dialog with tabs under its title and a page for each. Select the first tab yourself, usually in onShowed().
class TabbedDialog : public Dialog {
 public:
  // What the tabs leave free, from the popup's centre.
  static constexpr Rect kPageArea{{-468, -282}, {936, 424}};

  TabbedDialog(Picture title, std::vector<Tab> tabs, PanelOptions options = {}, Size tabSize = kTabSize);

 protected:
  // Shown while its tab is selected. Its children are placed from the popup's centre.
  Node& page(std::size_t index) { return *pages_.at(index); }
  TabBar& tabs() { return tabs_; }
  virtual void onTabSelected(std::size_t /*index*/) {}

 private:
  void showPage(std::size_t index);

  TabBar& tabs_;
  std::vector<Node*> pages_;
};

}  // namespace ui
