/*
 * Builds a row of equally wide buttons and one highlight that moves to the chosen tab. A tap and a
 * call from code both go through select(), which draws the tab with light(), stores it and then
 * runs the callback. light() stores nothing, so selecting a tab that is merely lit still runs the
 * callback.
 */
#include "ui/TabBar.h"

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace ui {

// Three tabs of 240 make a bar of 720, with button centres at 120, 360 and 600.
TabBar::TabBar(const Options& options)
    : Node({options.tabSize.width * options.tabs.size(), options.tabSize.height}),
      callback_(options.callback),
      selection_(add<NineSlice>({.visible = false}, options.selection, options.tabSize)) {
  setAnchor(anchors::kCenter);
  add<NineSlice>({.at = center(), .z = -1}, options.background, size());
  for (const Tab& tab : options.tabs) {
    const std::size_t index = buttons_.size();
    const Vec2 at = options.tabSize.center() + Vec2{options.tabSize.width * index, 0};
    buttons_.push_back(&add<UIButton>({.at = at, .name = tab.name}, {.size = options.tabSize,
                                                                     .text = tab.text,
                                                                     .textSize = options.textSize,
                                                                     .callback = [this, index] { select(index); }}));
    if (Label* label = buttons_.back()->getLabel()) label->setTextColor(palette::kMuted);
  }
}

void TabBar::select(std::size_t index) {
  // An empty selected_ equals no index, so the first selection passes.
  if (selected_ == index) return;
  // Comes first because button() throws for a wrong index, which leaves selected_ as it was. The
  // callback comes last and can already read the new selection.
  light(index);
  selected_ = index;
  if (callback_) callback_(index);
}

void TabBar::light(std::size_t index) {
  selection_.setPosition(button(index).position());
  selection_.setVisible(true);
  for (UIButton* tab : buttons_) {
    if (Label* label = tab->getLabel()) label->setTextColor(tab == buttons_[index] ? engine::kWhite : palette::kMuted);
  }
}

}  // namespace ui
