/*
 * Presses, drags and releases a finger over a row that covers 100 to 200 both ways, and compares
 * the events its touch helper reports.
 */
#include "core/TouchHelper.h"

#include "CoreStage.h"

namespace poker {
namespace {

using engine::Vec2;

class TouchHelperTest : public CoreStage {
 protected:
  std::string drag(Vec2 from, Vec2 to) {
    touches.press(from);
    if (to != from) touches.move(to);
    touches.release(to);
    return noted();
  }

  engine::Touches& touches = core.director.touches();
  engine::Node& row = scene().add({.at = {100, 100}}, engine::Size{100, 100});
  TouchHelper helper{row, [this](TouchHelper::Event event, bool inside) {
                       const char* names[] = {"begin", inside ? "within" : "beyond", "click", "end"};
                       trace.push_back(names[event]);
                     }};
};

TEST_F(TouchHelperTest, ClicksWhenTheFingerLiftsOnTheNodeOrItsChildren) {
  // Extends the touchable area to x = 250, so 240 still clicks and 260 does not.
  row.add({.at = {100, 0}}, engine::Size{50, 100});
  EXPECT_EQ(drag({150, 150}, {150, 150}), "begin click");
  EXPECT_EQ(drag({150, 150}, {240, 150}), "begin within click");
  EXPECT_EQ(drag({150, 150}, {260, 150}), "begin beyond end");
  EXPECT_EQ(drag({50, 150}, {150, 150}), "");
}

TEST_F(TouchHelperTest, ScrollingAListClicksNoRow) {
  helper.setMoveNoResponse(true).setMoveNoResponse(false);
  // The limit holds for each axis: 19 both ways still clicks, though the distance is about 27,
  // while 20 along one axis does not.
  EXPECT_EQ(drag({150, 150}, {169, 131}), "begin within click");
  EXPECT_EQ(drag({150, 150}, {170, 150}), "begin within");

  touches.press({150, 150});
  // Once another node has captured the touch, lifting the finger ends it without a click.
  touches.capture(scene());
  touches.release({150, 150});
  EXPECT_EQ(noted(), "begin end");
}

}  // namespace
}  // namespace poker
