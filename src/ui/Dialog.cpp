/*
 * Builds a popup from a Frame, which supplies the size, background, title height and close button
 * place, and gives derived dialogs a row of buttons along the bottom. Places inside the body count
 * from its centre, with y upwards.
 */
#include "ui/Dialog.h"

#include "core/Services.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace ui {
namespace {

// Dialogs stand a little below the screen's centre.
constexpr Vec2 kOffset{0, -4};
// From the title's end.
constexpr Vec2 kFlowerOffset{54, -3};
constexpr float kButtonSpacing = 140, kButtonsAboveEdge = 73, kButtonTextSize = 32;
constexpr Vec2 kButtonTextOffset{0, 4};

PanelOptions framed(const Frame& frame, PanelOptions options) {
  options.size = frame.size;
  options.background = frame.background;
  // Only a caller that gave no place gets the default one.
  if (!options.at) options.at = engine::screen().center() + kOffset;
  return options;
}

}  // namespace

Dialog::Dialog(const Frame& frame, Picture title, PanelOptions options, CloseButton close)
    : Panel(framed(frame, std::move(options))),
      title_(add<Sprite>({.at = {0, frame.titleY}, .name = "popup.title"}, std::move(title))) {
  if (frame.flowers) {
    // Counted from the title's real width: a title 200 wide at (0, 234) puts the flowers at x 154
    // and -154, y 231.
    const Vec2 right = title_.position() + Vec2{title_.width() / 2, 0} + kFlowerOffset;
    add<Sprite>({.at = {-right.x, right.y}}, Res::hall_popup_flower);
    add<Sprite>({.at = right}, Res::hall_popup_flower).setFlippedX(true);
  }
  if (close == CloseButton::Shown) addClose(frame.close);
}

void Dialog::placeTitleByStyle(std::string_view section) {
  // TITLEY counts upwards, so a title inside the frame needs a negative one: -40 in a body 550
  // high gives 275 - 40 = 235. Without a number the title keeps the frame's height.
  const auto belowTop = poker::services().style.getAttr(section, "TITLEY").toInt();
  if (belowTop) title_.setY(bodySize().height / 2 + *belowTop);
}

Vec2 Dialog::placeOf(Slot slot) const {
  // In a body 610 high, Left is at (-140, 73 - 305 = -232).
  const float x = slot == Slot::Middle ? 0 : slot == Slot::Left ? -kButtonSpacing : kButtonSpacing;
  return {x, kButtonsAboveEdge - bodySize().height / 2};
}

UIButton& Dialog::addBottomButton(Slot slot, std::string_view name, Picture picture, std::string text,
                                  std::function<void()> callback) {
  return add<UIButton>({.at = placeOf(slot), .name = name}, {.normal = std::move(picture),
                                                             .text = std::move(text),
                                                             .textSize = kButtonTextSize,
                                                             .offset = kButtonTextOffset,
                                                             .callback = std::move(callback)});
}

}  // namespace ui
