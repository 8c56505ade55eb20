/*
 * Runs actions on one node over simulated time and checks its state, with lettered callbacks
 * showing the order and number of calls.
 */
#include "engine/Actions.h"

#include <gmock/gmock.h>

#include "engine/Scene.h"
#include "support/stage/Stage.h"

namespace engine {
namespace {

using namespace actions;

class Actions : public support::Stage {
 protected:
  Action note(char mark) {
    return call([this, mark] { notes += mark; });
  }

  Node& node = scene().add();
  std::string notes;
};

TEST_F(Actions, ASequenceKeepsItsTimesAndEndsExactly) {
  // The pair moves on when its longer half is done: a at 0.5 s, b at 1.5 s. At 1 s the move is
  // halfway and the fade complete.
  node.run(sequence(delay(0.5s), note('a'), spawn(moveTo(1s, {100, 0}), fadeOut(0.5s)), note('b')));
  advance(0.48s);
  EXPECT_EQ(notes, "");
  advance(0.52s);
  EXPECT_EQ(notes, "a");
  EXPECT_NEAR(node.x(), 50, 0.01);
  EXPECT_EQ(node.opacity(), 0);
  advance(0.5s);
  EXPECT_EQ(notes, "ab");
  EXPECT_EQ(node.position(), Vec2(100, 0));
  EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, EachCallOfAnEasedSequenceFiresOnceAndTheLastOnlyAtTheEnd) {
  // These curves may run past the end or turn back, crossing the moment of b more than once or
  // reaching that of c early.
  for (const Easing& easing : {Easing(backOut), Easing(backInOut), Easing(bounceOut), easeIn(3)}) {
    notes.clear();
    node.setPosition({});
    node.run(sequence(note('a'), moveBy(0.9s, {90, 0}), note('b'), moveBy(0.1s, {10, 0}), note('c')).eased(easing));
    advance(0.99s);
    EXPECT_EQ(notes, "ab");
    advance(0.1s);
    EXPECT_EQ(notes, "abc");
    EXPECT_FLOAT_EQ(node.x(), 100);
  }
}

TEST_F(Actions, BackEasingOvershoots) {
  node.run(scaleTo(1s, 2).eased(backOut));
  advance(0.6s);
  // At 0.6 the curve stands near 1.10, so a scale going from 1 to 2 is at about 2.10.
  EXPECT_NEAR(node.scaleX(), 2.1, 0.01);
}

TEST_F(Actions, ALongFrameSkipsNoRoundOfARepeat) {
  node.run(sequence(repeat(sequence(moveBy(0.1s, {1, 0}), note('r')), 3), note('e'), forever(rotateBy(1s, 90))));
  // One frame covers three rounds of 0.1 s; the remaining 2.5 s at 90 degrees a second turn the
  // node by 225.
  step(2.8s);
  EXPECT_EQ(notes, "rrre");
  EXPECT_FLOAT_EQ(node.x(), 3);
  EXPECT_NEAR(node.rotation(), 225, 0.01);
}

TEST_F(Actions, AnActionMayStopItsNodesActionsAndStartOthers) {
  const auto restart = [this] {
    node.stopAllActions();
    node.run(note('n'));
  };
  node.run(sequence(call(restart), note('x')));
  node.run(sequence(delay(0.1s), note('y')));
  advance(1s);
  EXPECT_EQ(notes, "n");
}

TEST_F(Actions, ADetachedNodeWaitsAndGoesOnElsewhere) {
  node.run(moveTo(1s, {100, 0}));
  advance(0.5s);
  auto held = node.detach();
  // Time spent detached does not count: 0.5 s before and 0.25 s after give 75.
  advance(5s);
  scene().add().adopt(std::move(held));
  advance(0.25s);
  EXPECT_NEAR(node.x(), 75, 0.01);
}

}  // namespace
}  // namespace engine
