/*
 * Runs a countdown bubble together with an endless shuffle of three equal stacks. Two kinds of cut
 * take turns: each draws out the middle stack, ends in `finishCut`, and from there starts the
 * other. Each cut begins with `initShuffle`, so the middle stack is the same sprite every time.
 * Stopping relies on that method too.
 */
#include "room/turns/ReadyCountdown.h"

#include "engine/Actions.h"
#include "engine/Services.h"
#include "room/turns/CountDownAnim.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr Vec2 kBubbleAt{0, 25};
constexpr Vec2 kBottom{0, 105}, kMiddle{0, 120}, kTop{0, 135};
constexpr Vec2 kDrawDown{0, -35}, kLiftUp{0, 70}, kDrawAside{150, 0}, kLiftAside{0, 50};
constexpr base::Seconds kStep = 0.3s;
constexpr int kOverAll = 4;

}  // namespace

ReadyCountdown::ReadyCountdown(const Picture& stack, Picture bubble)
    : shuffle_(add({.name = "room.shuffle", .visible = false})), bubblePicture_(std::move(bubble)) {
  setPosition(engine::screen().center());
  for (Sprite*& sprite : stacks_) sprite = &shuffle_.add<Sprite>({}, stack);
}

void ReadyCountdown::startTimerCountDown(int time) {
  stopTimerCountDown();
  bubble_ = add<CountDownAnim>({.at = kBubbleAt}, time, bubblePicture_);
  shuffle_.setVisible(true);
  shuffleAnim();
}

void ReadyCountdown::stopTimerCountDown() {
  bubble_.remove();
  shuffle_.setVisible(false);
  // Ends the chain of cuts, which would otherwise go on while hidden.
  initShuffle();
}

void ReadyCountdown::initShuffle() {
  for (int index = 0; const Vec2 place : {kBottom, kMiddle, kTop}) {
    Sprite& stack = *stacks_[index];
    stack.stopAllActions();
    stack.setPosition(place);
    // Gives z 1, 2 and 3 from bottom to top, so a stack at `kOverAll` lies over them.
    stack.setZ(++index);
  }
}

// The middle stack is drawn out and laid on top: first from the front, then from the side.
void ReadyCountdown::shuffleAnim() {
  initShuffle();
  stacks_[1]->run(sequence(moveBy(kStep, kDrawDown), call([this] { stacks_[1]->setZ(kOverAll); }),
                           moveBy(kStep, kLiftUp), call([this] { finishCut(&ReadyCountdown::shuffleSideways); })));
}

void ReadyCountdown::shuffleSideways() {
  initShuffle();
  stacks_[1]->run(sequence(moveBy(kStep, kDrawAside), call([this] { stacks_[1]->setZ(kOverAll); }),
                           moveBy(kStep, kLiftAside), moveBy(kStep, -kDrawAside),
                           call([this] { finishCut(&ReadyCountdown::shuffleAnim); })));
}

void ReadyCountdown::finishCut(void (ReadyCountdown::*next)()) {
  stacks_[2]->run(moveTo(kStep, kMiddle));
  // The drawn stack ends at the top and the old top in the middle; the next cut puts both back,
  // unseen since all show the same picture.
  stacks_[1]->run(sequence(moveTo(kStep, kTop), call([this, next] { (this->*next)(); })));
}

}  // namespace room
