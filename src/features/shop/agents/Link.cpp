/*
 * Makes a text button with a line drawn beneath its word.
 */
#include "features/shop/agents/Link.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/Res.h"

namespace shop {
namespace {

constexpr ui::Size kTouchArea{130, 48};

}  // namespace

Link::Link(std::string text, std::function<void()> callback)
    : UIButton({.size = kTouchArea,
                .text = std::move(text),
                .textColor = ui::palette::kMessage,
                .callback = std::move(callback)}) {
  // The base constructor has made the label by now, so the line can take its measured width. The
  // touch area stays 130 by 48 however long the word is.
  if (const ui::Label* label = getLabel()) {
    add<ui::Sprite>({.at = {label->x(), label->box().bottom()}}, Res::copy_line).setSize({label->box().size.width, 2});
  }
}

}  // namespace shop
