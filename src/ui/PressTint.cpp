/*
 * Gives a node its pressed look through a TouchHelper and runs the callback on a click, after the
 * normal look is back.
 */
#include "ui/PressTint.h"

#include "core/TouchHelper.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace ui {
namespace {

constexpr Color kPressedTint{220, 220, 220};
constexpr float kPressedScale = 0.98f;

}  // namespace

void onTapWithTint(Node& node, std::function<void()> onTap, TapSound sound) {
  using poker::TouchHelper;
  node.setCascadeTint(true);
  TouchHelper(node, [&node, sound, onTap = std::move(onTap)](TouchHelper::Event event, bool /*inside*/) {
    // Moves are ignored, so the pressed look stays until another event comes.
    if (event == TouchHelper::TOUCH_MOVE) return;
    const bool pressed = event == TouchHelper::TOUCH_BEGIN;
    node.setTint(pressed ? kPressedTint : engine::kWhite);
    node.setScale(pressed ? kPressedScale : 1);
    if (event != TouchHelper::CLICK) return;
    if (sound == TapSound::click) kit().sound.playSound(Audio::Effects::CLICK_BUTTON);
    // Comes last, since the callback may remove the node that the lines above use.
    onTap();
  });
}

}  // namespace ui
