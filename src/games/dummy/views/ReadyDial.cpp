/*
 * Runs a countdown shown as a number and a ring in one box. start() sets both going, the number
 * through a tick on a child node and the ring through its own countdown. Whether stop() or the
 * ring's finish callback ends the count, the tick is removed and the box hidden. counting_ is left
 * alone by hide(), so show() can bring back a count still under way.
 */
#include "games/dummy/views/ReadyDial.h"

#include "base/Text.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/dummy/DummyRes.h"
#include "room/views/SeatCircleProgress.h"

namespace dummy {
namespace {

constexpr float kHeight = 80;
constexpr int kUsualSeconds = 15;
constexpr engine::LabelStyle kSecondsStyle{.size = 25, .bold = true};

}  // namespace

ReadyDial::ReadyDial(Node& layer)
    : box_(
          layer.add<Sprite>({.at = {engine::screen().center().x, kHeight}, .name = "dummy.readyDial", .visible = false},
                            DummyRes::count_down_bg)),
      seconds_(box_.add<Label>({.at = box_.center(), .name = "dummy.readyDial.seconds"}, "", kSecondsStyle)),
      ring_(box_.add<room::SeatCircleProgress>({.at = box_.center()}, 1.0f, Picture(DummyRes::count_down_load))) {
  ring_.setFinishCallback([this] {
    counting_ = false;
    ticking_.remove();
    box_.setVisible(false);
  });
}

void ReadyDial::start(std::optional<int> seconds) {
  count_ = seconds.value_or(kUsualSeconds);
  counting_ = true;
  seconds_.setText(base::toText(count_));
  box_.setVisible(true);
  // Drops the tick of an earlier count, or two ticks would lower count_ together after a second
  // start().
  ticking_.remove();
  Node& ticking = box_.add();
  ticking_ = Ref<Node>(ticking);
  engine::every(ticking, 1s, [this] {
    // From 3 the text goes 2, 1, 0 and then stays, as the ring ends the count.
    if (count_ > 0) seconds_.setText(base::toText(--count_));
  });
  // A time that is already up ends the count at once, as a full ring does.
  if (count_ <= 0) return stop();
  ring_.startCountDown(base::Seconds(count_));
}

void ReadyDial::stop() {
  ticking_.remove();
  ring_.stopCountDown();
  counting_ = false;
  box_.setVisible(false);
}

void ReadyDial::hide() { box_.setVisible(false); }

void ReadyDial::show() { box_.setVisible(counting_); }

}  // namespace dummy
