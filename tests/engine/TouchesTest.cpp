/*
 * Checks which nodes hear a touch, in what order, and which phases reach them. Pads write a letter
 * and a phase to a shared log, and the tests compare that log after pressing, moving and releasing
 * at chosen points.
 */
#include <gtest/gtest.h>

#include "engine/ClipRect.h"
#include "engine/Scene.h"
#include "support/stage/Stage.h"

namespace engine {
namespace {

class TouchRouting : public support::Stage {
 protected:
  // Logs its mark and the phase: b, m, e or c.
  Node& pad(Node& parent, char mark, TouchOptions options = {}, bool claims = true) {
    Node& node = parent.add({}, Size{100, 100});
    node.setTouchHandler(
        [=, this](const Touch& touch) {
          // The letters stand in the order of the phase values, which index them; a change to that
          // enum must be matched here.
          log += {mark, "bmec"[static_cast<int>(touch.phase)], ' '};
          return claims;
        },
        options);
    return node;
  }

  std::string tap(Vec2 point) {
    touches.press(point);
    touches.release(point);
    // Hands out the log and empties it, so each tap is judged alone.
    return std::exchange(log, {});
  }

  Touches& touches = services.director.touches();
  std::string log;
};

TEST_F(TouchRouting, TheTopmostGoesFirstAndMayDeclinePassOnOrSwallow) {
  Node& bottom = pad(scene(), 'A');
  pad(scene(), 'B');
  pad(scene(), 'C', {.swallow = false});
  pad(scene(), 'D', {}, false);
  // D declines and hears no more, C claims but lets the touch through, and B swallows it before A.
  EXPECT_EQ(tap({50, 50}), "Db Cb Bb Ce Be ");
  bottom.setZ(1);
  EXPECT_EQ(tap({50, 50}), "Ab Ae ");
}

TEST_F(TouchRouting, HitsFollowTransformsClipsAndVisibility) {
  Node& turned = scene().add({.at = {300, 300}});
  turned.setRotation(90);
  pad(turned, 'A').setScale(2, 1);
  // Turned clockwise, the pad's doubled width points down: it covers x 300 to 400 and y 100 to
  // 300.
  EXPECT_EQ(tap({350, 150}), "Ab Ae ");
  EXPECT_EQ(tap({350, 350}), "");
  turned.setVisible(false);
  EXPECT_EQ(tap({350, 150}), "");

  pad(scene().add<ClipRect>({.anchor = {0, 0}}, Size{50, 50}), 'B');
  EXPECT_EQ(tap({25, 25}), "Bb Be ");
  EXPECT_EQ(tap({75, 75}), "");
}

TEST_F(TouchRouting, AListWatchesItsRowsTouchesAndMayCaptureThem) {
  Node& list = pad(scene(), 'L', {.watchDescendants = true});
  pad(list, 'R');
  touches.press({50, 50});
  touches.capture(list);
  touches.move({50, 500});
  touches.release({50, 500});
  // The capture cancels the row, and the list then follows the finger even outside its own box.
  EXPECT_EQ(log, "Rb Lb Rc Lm Le ");
}

TEST_F(TouchRouting, ANodeHiddenUnderTheFingerIsCancelled) {
  Node& button = pad(scene(), 'A');
  touches.press({50, 50});
  button.setVisible(false);
  touches.release({50, 50});
  // Hiding turns the expected end into a cancel.
  EXPECT_EQ(log, "Ab Ac ");
}

}  // namespace
}  // namespace engine
