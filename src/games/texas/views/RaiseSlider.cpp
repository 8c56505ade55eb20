/*
 * Turns the height of a dragged thumb into a raise amount and reports to the owner through the
 * callbacks in options_. percent_, from 0 to 1, is the one state behind the amount, the thumb, the
 * fill and the readout, and setSliderPercentValue brings them all into line with it. The all-in
 * button and the presets pass the slider by and send their amount straight to onChosen. Nothing
 * here closes the panel; that is left to the owner.
 */
#include "games/texas/views/RaiseSlider.h"

#include <algorithm>

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/ProgressTimer.h"
#include "games/texas/DiceRes.h"
#include "games/texas/RoomViewPosition.h"
#include "room/TableBalance.h"
#include "room/betting/Caption.h"
#include "room/betting/SlidingBar.h"
#include "ui/Audio.h"
#include "ui/UIButton.h"

namespace texas {
namespace {

using namespace engine::actions;
using engine::ProgressTimer;
using room::betting::Caption;
using room::betting::SlidingBar;
using RoomViewPosition::fromBottomRight;

constexpr Vec2 kTrackAt{-130, 330};  // from the bottom right corner; the rest from the track's centre
constexpr Vec2 kPictureAt{0, 30}, kFillAt{2, -20}, kTopAt{0, 250}, kLightAt{-40, 246};
constexpr float kThumbBottom = -190, kThumbTravel = 350;
constexpr int kPresetBlinds[] = {100, 60, 40, 20};  // small blinds, from right to left
constexpr float kPresetPitch = 233;
constexpr int kMovesPerClick = 12;

}  // namespace

// Members are built in the order the header declares them, so track_ must stay ahead of the parts
// that are added to it. The last line of the body already calls onValue, before the owner holds
// the finished panel.
RaiseSlider::RaiseSlider(const Options& options)
    : options_(options),
      range_(RaiseRange::of(options.turn, options.unit, options.stack)),
      track_(add({.at = fromBottomRight(kTrackAt)})),
      fill_(track_.add<ProgressTimer>({.at = kFillAt}, DiceRes::kSliderFill, ProgressTimer::kBottomToTop)),
      thumb_(track_.add<Sprite>({.name = "texas.thumb"}, DiceRes::kSliderThumb)),
      readout_(track_.add<Caption>({.at = kTopAt, .name = "texas.raiseValue"},
                                   {.digits = DiceRes::raiseNumPath, .widest = 160})),
      allIn_(track_.add<ui::UIButton>({.at = kTopAt, .name = "texas.allIn"},
                                      {.normal = DiceRes::kSliderAllIn, .popModel = true, .callback = [this] {
                                         options_.onChosen(options_.turn.raiseMax);
                                       }})) {
  addCatcher();
  addPresets();
  track_.add<Sprite>({.at = kPictureAt, .z = -1}, DiceRes::kSliderTrack);
  thumb_.setTouchHandler([this](const Touch& touch) { return dragThumb(touch); });
  setSliderPercentValue(0);
}

// The catcher covers the whole screen at z -1, behind the track and the presets, and is there for
// taps beside them.
void RaiseSlider::addCatcher() {
  add<ui::UIButton>(
      {.at = engine::screen().center(), .z = -1},
      {.size = engine::screen().size, .pressLook = ui::PressLook::Still, .callback = options_.onDismissed});
}

void RaiseSlider::addPresets() {
  // With a unit of 50 the loop makes 5000, 3000, 2000 and 1000, each button 233 further left than
  // the last.
  Vec2 at = fromBottomRight({SlidingBar::kMiddle, SlidingBar::kRowHeight});
  for (const int blinds : kPresetBlinds) {
    const std::int64_t amount = blinds * options_.unit;
    auto& preset = add<ui::UIButton>({.at = at, .name = base::fill("texas.preset.%s", blinds)},
                                     {.normal = DiceRes::Texas_room_raise_bet,
                                      .disable = DiceRes::Texas_room_raise_bet_gray,
                                      .popModel = true,
                                      .callback = [this, amount] { options_.onChosen(amount); }});
    preset.setButtonEnabled(amount <= (blinds == kPresetBlinds[0] ? options_.stack : options_.turn.raiseMax));
    preset.add<Caption>({.at = preset.center() + SlidingBar::kCaptionLift}, {.digits = DiceRes::raiseNumPath})
        .show(room::amountText(amount));
    at.x -= kPresetPitch;
  }
}

bool RaiseSlider::dragThumb(const Touch& touch) {
  // The thumb moves by the finger's way from here, so it does not jump to the touched point.
  if (touch.phase == Touch::Phase::Began) percentAtGrab_ = percent_;
  if (touch.phase != Touch::Phase::Moved) return true;
  // Dragging 70 up from 0.5 gives 0.5 + 70 / 350 = 0.7. At the top the clamp yields exactly 1,
  // which the all-in checks with == rely on.
  const float percent = std::clamp(percentAtGrab_ + (touch.point.y - touch.start.y) / kThumbTravel, 0.f, 1.f);
  // A finger that moves on beyond either end changes nothing, so the sound and the all-in effects
  // do not start anew.
  if (percent == percent_) return true;
  playDragSound(percent);
  setSliderPercentValue(percent);
  return true;
}

// moves_ counts over the life of the panel, not per drag: the click comes with the 1st, 13th and
// 25th move that ends strictly between 0 and 1. Moves to either end are not counted.
void RaiseSlider::playDragSound(float percent) {
  if (percent == 1) {
    qv().sound.playSound(Audio::QIUQIU_ALLINSLIDER);
  } else if (percent > 0 && moves_++ % kMovesPerClick == 0) {
    qv().sound.playSound(Audio::QIUQIU_SLIDER);
  }
}

void RaiseSlider::setSliderPercentValue(float percent) {
  percent_ = percent;
  // The thumb runs from -190 at the bottom to 160 at the top.
  thumb_.setY(kThumbBottom + kThumbTravel * percent);
  fill_.setPercentage(percent * 100);
  readout_.show(room::amountText(getValue()));
  // The readout and the all-in button share one spot, so exactly one of them is visible at a time.
  readout_.setVisible(percent < 1);
  allIn_.setVisible(percent == 1);
  showAllInEffects(percent == 1);
  options_.onValue(getValue());
}

void RaiseSlider::showAllInEffects(bool shown) {
  // The old effects go in either case, so a second call with true restarts them and does not stack
  // another set.
  allInEffects_.remove();
  allInSparks_.remove();
  if (!shown) return;
  allInEffects_ = track_.add();
  auto& light = allInEffects_->add<Sprite>({.at = kLightAt, .anchor = {0.5, 0.6}, .scale = 0.7f}, DiceRes::kAllInLight);
  light.setOpacity(0);
  // The light swells for 0.15 s, dies away over 0.55 s and then stays unseen until the effects are
  // removed.
  light.run(sequence(spawn(scaleTo(0.15s, 1), fadeIn(0.15s)), spawn(scaleTo(0.55s, 0.6f), fadeOut(0.55s))));
  allInEffects_->add<engine::Particles>({.at = kTopAt}, DiceRes::kAllInStars);
  // From behind the button, whose word they would blot out.
  allInSparks_ = track_.add<engine::Particles>({.at = kTopAt, .z = -1}, DiceRes::kAllInSparks);
}

}  // namespace texas
