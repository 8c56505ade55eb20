#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/Res.h"
#include "ui/Types.h"

namespace ui {

class UIButton;

struct Tab {
  std::string name;  // of its button
  std::string text;
};

inline constexpr Size kTabSize{240, 58};

struct TabBarOptions {
  std::vector<Tab> tabs;
  Size tabSize = kTabSize;
  float textSize = 26;
  Picture background = Res::Common_tab_bg_2, selection = Res::Common_tab_btn_2;
  std::function<void(std::size_t index)> callback;
};

// A row of tabs, anchored at its centre. None is selected at first.
class TabBar : public Node {
 public:
  using Options = TabBarOptions;

  explicit TabBar(const Options& options);

  // Runs the callback, unless that tab is the selected one already.
  void select(std::size_t index);
  // Draws that tab as selected without selecting it: for the tab a popup will open on, while it is opening.
  void light(std::size_t index);
  std::optional<std::size_t> selected() const { return selected_; }
  // To hang a red point on.
  UIButton& button(std::size_t index) { return *buttons_.at(index); }

 private:
  std::function<void(std::size_t)> callback_;
  NineSlice& selection_;
  std::vector<UIButton*> buttons_;
  std::optional<std::size_t> selected_;
};

}  // namespace ui
