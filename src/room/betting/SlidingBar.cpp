/*
 * Keeps a row of buttons hidden depth_ below its place until slideIn raises it, and lowers it
 * again in slideOut; isCalled_ changes at the call, before the motion has run.
 */
#include "room/betting/SlidingBar.h"

#include <utility>

#include "engine/Actions.h"
#include "engine/Services.h"
#include "ui/UIButton.h"

namespace room::betting {
namespace {

using namespace engine::actions;

constexpr base::Seconds kSlide = 0.1s;

}  // namespace

SlidingBar::SlidingBar(float depth) : depth_(depth) { setVisible(false); }

ui::UIButton& SlidingBar::addButton(std::string_view name, float fromRight, ui::ButtonOptions options) {
  options.popModel = true;
  return add<ui::UIButton>({.at = Vec2{engine::screen().right() + fromRight, kRowHeight}, .name = name}, options);
}

void SlidingBar::slideIn(base::Seconds wait, std::function<void()> beforeRising) {
  isCalled_ = true;
  // Stops a slide that is still running, which would otherwise work against the new one.
  stopAllActions();
  setVisible(false);
  setY(-depth_);
  run(sequence(delay(wait), call(std::move(beforeRising)), appear(), moveTo(kSlide, {})));
}

void SlidingBar::slideOut() {
  // Without a slideIn before it, or when called twice, this does nothing.
  if (!std::exchange(isCalled_, false)) return;
  stopAllActions();
  run(sequence(moveTo(kSlide, {0, -depth_}), vanish()));
}

}  // namespace room::betting
