/*
 * Lays a line over the text, 10 units longer than it and sized once, at construction.
 */
#include "ui/StruckLabel.h"

#include "engine/Sprite.h"
#include "ui/Res.h"

namespace ui {
namespace {

constexpr float kOverhang = 10, kThickness = 2;

}  // namespace

StruckLabel::StruckLabel(std::string text, const engine::LabelStyle& style) : Label(std::move(text), style) {
  // The parameter has been moved from, so the label's own text is asked.
  if (!this->text().empty())
    add<engine::Sprite>({.at = center()}, Res::common_red_line).setSize({width() + kOverhang, kThickness});
}

}  // namespace ui
