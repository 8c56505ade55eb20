/*
 * Counts down the betting seconds on a clock face with a repeating action tagged kTick. start()
 * shows and restarts it, stop() hides it and resets the count to 0.
 */
#include "games/dice/views/BettingClock.h"

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Audio.h"

namespace dice {
namespace {

using namespace engine::actions;

constexpr std::string_view kFace = "image/diceroom/dice_clock_bg.png";
constexpr int kWarnFrom = 5;
constexpr int kTick = 1;

}  // namespace

BettingClock::BettingClock(const Variant& variant)
    : variant_(variant),
      label_(add<room::Sprite>({.name = "dice.clock"}, kFace)
                 .add<room::Label>({.name = "dice.clock.seconds"}, "0", engine::LabelStyle{.size = 30, .bold = true})) {
  label_.setPosition(label_.parent()->center() + Vec2{0, -4});
  setVisible(false);
}

void BettingClock::start(int seconds) {
  // Without this, a second start() would leave two ticks running and the count would fall twice as
  // fast.
  stopAction(kTick);
  left_ = std::max(seconds, 0);
  setVisible(true);
  show();
  run(forever(sequence(delay(1s), call([this] {
                         // After start(7) the warning sounds at 5, 4, 3, 2 and 1 but not at 0. The
                         // tick then goes on, holding 0, until stop().
                         left_ = std::max(left_ - 1, 0);
                         if (left_ > 0 && left_ <= kWarnFrom) qv().sound.playSound(Audio::DICE_TIMEWARNING);
                         show();
                       }))),
      kTick);
}

void BettingClock::stop() {
  stopAction(kTick);
  left_ = 0;
  setVisible(false);
}

void BettingClock::show() { label_.setText(base::fill("%s", left_)); }

}  // namespace dice
