/*
 * Checks small widgets by their pixels, sizes and positions. addPicture() makes plain red
 * pictures, so a red channel of 255 means that the picture was drawn at a point, and 0 that it was
 * not. A screenshot shows the widget as last set, so it is taken after the change.
 */
#include <cmath>

#include "engine/Sprite.h"
#include "ui/HeaderNode.h"
#include "ui/KitTest.h"
#include "ui/NumberImage.h"
#include "ui/Progress.h"
#include "ui/ProgressBar.h"
#include "ui/Res.h"
#include "ui/ShakeNode.h"

namespace ui {
namespace {

class WidgetsTest : public KitTest {
 protected:
  void addPicture(const std::string& name, int width, int height) {
    addResource(name, platform::encodePng(platform::Bitmap({width, height}, 0xFFFF0000)));
  }
};

TEST_F(WidgetsTest, AnAvatarFillsItsCircleAndStaysDarkWithANewPicture) {
  addPicture("small.png", 30, 50);
  auto& avatar = scene().add<HeaderNode>({.at = {360, 360}}, Res::Common_default_man, Size{100, 100});
  avatar.setTexture("small.png");
  const auto bright = screenshot();
  // The radius is 50. The picture, 30 wide, reaches 46 to the side only if scaled up; the second
  // point is 65 from the centre, outside the circle.
  EXPECT_EQ(bright.colorAt(360 + 46, 360).r, 255);
  EXPECT_EQ(bright.colorAt(360 + 46, 360 + 46).r, 0);

  avatar.setDark();
  avatar.setTexture("small.png");
  EXPECT_LT(screenshot().colorAt(360, 360).r, 200);
}

TEST_F(WidgetsTest, GlyphNumbersSkipWhatTheyCannotDraw) {
  for (const char* glyph : {"1", "2", "dot", "k"}) addPicture(std::string("n_") + glyph + ".png", 10, 20);
  auto& number = scene().add<NumberImage>({}, "n_%s.png");
  number.setNumber("1.2 k?", -2);
  EXPECT_EQ(number.shownText(), "1.2k");
  // Four glyphs of 10 and three gaps of -2 make 34; the skipped space and "?" add no gap.
  EXPECT_EQ(number.size(), Size(34, 20));
}

TEST_F(WidgetsTest, AProgressBarKeepsItsFillWithinBounds) {
  auto& bar = scene().add<ProgressBar>({}, Res::Common_progress_bg_2, Res::Common_progress_2,
                                       ProgressBar::Sizes{300, 30, 40, 20});
  // A full fill is 290 wide: 0.5 gives 145, while 0.1 would give 29 and is raised to 40. Zero,
  // negatives and NaN hide it.
  const std::pair<double, float> cases[] = {{0.1, 40}, {0.5, 145}, {7, 290}, {0, 0}, {-1, 0}, {std::nan(""), 0}};
  for (const auto& [value, width] : cases) {
    bar.setValue(value);
    EXPECT_EQ(node("fill").isVisible() ? node("fill").width() : 0, width) << value;
  }
}

TEST_F(WidgetsTest, AProgressStartsFullAndFillsFromItsSide) {
  addPicture("fill.png", 100, 100);
  auto& progress = scene().add<Progress>({.at = {360, 360}}, "fill.png", Progress::BOTTOM_TO_TOP);
  EXPECT_EQ(screenshot().colorAt(360, 315).r, 255);
  progress.setProgress(30);
  const auto shot = screenshot();  // its rows count from the top
  // The picture covers rows 310 to 410, so 30 percent from the bottom starts at row 380.
  EXPECT_EQ(shot.colorAt(360, 384).r, 255);
  EXPECT_EQ(shot.colorAt(360, 376).r, 0);
}

TEST_F(WidgetsTest, AShakeStaysWithinOneUnitAndEndsAtRest) {
  auto& box = scene().add<ShakeNode>({}, Res::Common_coin).shake();
  float farthest = 0;
  for (int frame = 0; frame < 50; ++frame, step()) farthest = std::max(farthest, std::abs(box.sprite().x()));
  box.stopShake();
  step();
  EXPECT_EQ(farthest, 1);
  EXPECT_EQ(box.sprite().position(), Vec2());
}

}  // namespace
}  // namespace ui
