/*
 * Runs a reel's spin as a chain of callbacks over two strips: the first accelerates out, the
 * second passes evenly, and the first lands. Each pass parks and hides its strip at the end, so
 * the two take turns in the window. A new movement, or stop, ends a strip's current one without
 * calling its done, which also breaks the chain.
 */
#include "room/slots/ReelStrip.h"

#include <cmath>

#include "engine/Actions.h"

namespace room {

using namespace engine::actions;

ReelStrip::ReelStrip(const std::vector<engine::Picture>& pictures, float firstAt, StripMotion motion)
    : motion_(motion) {
  for (float at = firstAt; const engine::Picture& picture : pictures) {
    pictures_.push_back(&add<engine::Sprite>({.at = {0, at}}, picture));
    at += motion_.step;
  }
}

void ReelStrip::pass(bool accelerating, std::function<void()> done) {
  stopAllActions();
  setVisible(true);
  engine::Action move = moveTo(motion_.pass, {x(), motion_.end});
  if (accelerating) move = std::move(move).eased(easeIn(kAccelerateRate));
  run(sequence(std::move(move), call([this, done = std::move(done)] {
                 setY(motion_.park);
                 setVisible(false);
                 if (done) done();
               })));
}

void ReelStrip::land(float offset, std::function<void()> done) {
  stopAllActions();
  setVisible(true);
  run(sequence(moveTo(motion_.pass, {x(), offset}).eased(easeOut(kLandRate)), call([done = std::move(done)] {
                 if (done) done();
               })));
}

Reel::Reel(std::unique_ptr<ReelStrip> first, std::unique_ptr<ReelStrip> second)
    : first_(&adopt(std::move(first))), second_(&adopt(std::move(second))) {
  second_->setVisible(false);
}

void Reel::spin(Spin spin) {
  first_->pass(true, [this, spin = std::move(spin)]() mutable {
    if (spin.renew) {
      first_->removeFromParent();
      first_ = &adopt(spin.renew(), {.z = -1});
      // A renewed strip has not been through a pass that would hide it, so without this it would
      // show during the second strip's pass.
      first_->setVisible(false);
    }
    second_->pass(false, [this, spin = std::move(spin)] { land(spin); });
  });
}

void Reel::land(const Spin& spin) {
  if (spin.midway) spin.midway();
  first_->land(spin.landAt, spin.done);
}

void Reel::stop() {
  first_->stop();
  second_->stop();
}

}  // namespace room
