#include "ui/markup/LabelTTFEx.h"

#include "engine/ColorLayer.h"
#include "engine/Label.h"

namespace ui {
namespace {

constexpr float kUnderlinesPerHeight = 18;
constexpr float kSlant = 12, kSlantWidening = 1.02f;
constexpr Vec2 kBoldOffset{0.9f, 0};

}  // namespace

LabelTTFEx::LabelTTFEx(std::string text, std::string font, float size, Color color)
    : label_(add<Label>({}, std::move(text), engine::LabelStyle{.size = size, .color = color, .font = std::move(font)})) {
  setAnchor(anchors::kCenter);
  setSize(label_.size());
  label_.setPosition(center());
}

LabelTTFEx& LabelTTFEx::enableUnderLine() {
  if (std::exchange(underlined_, true)) return *this;
  add<engine::ColorLayer>({}, label_.style().color, 255, Size{label_.width(), label_.height() / kUnderlinesPerHeight});
  return *this;
}

LabelTTFEx& LabelTTFEx::enableItalics() {
  label_.setSkew({kSlant, 0});
  setSize({label_.width() * kSlantWidening, height()});
  return *this;
}

LabelTTFEx& LabelTTFEx::enableBold() {
  auto style = label_.style();
  style.shadow = engine::TextShadow{.color = style.color, .offset = kBoldOffset, .opacity = 255};
  label_.setStyle(style);
  return *this;
}

}  // namespace ui
