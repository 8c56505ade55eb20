#include "ui/ScrollText.h"

#include <algorithm>

namespace ui {
namespace {

// Room for marks above the first line and below the last.
constexpr float kPadding = 4;

}  // namespace

ScrollText::ScrollText(Size size, std::string text, engine::LabelStyle style)
    : ScrollView(size), label_(content().add<Label>({.anchor = anchors::kTopLeft})) {
  style.wrapWidth = size.width;
  label_.setStyle(style);
  setText(std::move(text));
}

void ScrollText::setText(std::string text) {
  label_.setText(std::move(text));
  const bool centred = label_.style().align == engine::Align::Center;
  label_.setY(-std::max(kPadding, centred ? (height() - label_.height()) / 2 : 0));
  setContentLength(label_.height() + 2 * kPadding);
  jumpToOffset(0);
}

}  // namespace ui
