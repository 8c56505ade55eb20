/*
 * Checks how labels measure, wrap, shrink and paint their text, and how seldom they paint it. Most
 * sizes are read straight from a Label without a scene, while colours and placement are counted in
 * pixels after shoot. A separate test builds its own Services around a counting shaper, to see
 * when the canvas asks for new text bitmaps.
 */
#include "engine/Label.h"

#include "DrawingStage.h"

namespace engine {
namespace {

using Labels = DrawingStage;

// A sum of at most 60 counts as empty. Pure blue or red is still ink, so shadows and outlines are
// counted along with the letters.
bool isInk(platform::Rgba pixel) { return pixel.r + pixel.g + pixel.b > 60; }

TEST_F(Labels, MixedScriptsAreShapedAndEmojiKeepTheirColours) {
  const LabelStyle large{.size = 60};
  // Marks stack on their consonant, and boxes for missing glyphs would all be equally wide.
  EXPECT_FLOAT_EQ(Label("ที่", large).width(), Label("ท", large).width());
  EXPECT_GT(Label("ณ", large).width(), 2 * Label("เ", large).width());
  EXPECT_NEAR(Label("中", large).width(), 60, 1);
  EXPECT_LT(Label("1 2", large).width(), 100) << "the emoji font has digits too, each a square";

  auto& label = scene().add<Label>({.at = {640, 360}}, "Win ชนะ 赢 🍀", large);
  // The line is about 1.2 times the font size high: 60 gives 72.
  EXPECT_NEAR(label.height(), 72, 6);
  shoot();
  const Rect box = label.worldBox();
  EXPECT_GT(countIn(box, [](auto pixel) { return pixel.r > 250 && pixel.b > 250; }), 2000);
  EXPECT_GT(countIn({{box.right() - 80, box.bottom()}, {80, 72}}, [](auto pixel) { return pixel.g > pixel.b + 60; }),
            800);
  // The box grown by 2 on each side holds as much ink as the whole screen, so no glyph is cut from
  // the measured size or spills past it.
  EXPECT_EQ(countIn(screen(), isInk),
            countIn(Rect::around(box.center(), {box.size.width + 4, box.size.height + 4}), isInk));
}

TEST_F(Labels, TextWrapsShrinksAndSurvivesAnyBytes) {
  const std::string thai = "ยินดีต้อนรับสู่เกมไพ่ออนไลน์ที่สนุกที่สุดในประเทศไทย";
  const Label wrapped(thai, {.wrapWidth = 200});
  EXPECT_GE(wrapped.lineCount(), 3);
  EXPECT_LE(wrapped.textSize().width, 200);
  // There is no space to break at, so the word itself must be broken.
  EXPECT_LE(Label(std::string(80, 'W'), {.wrapWidth = 200}).textSize().width, 200);
  EXPECT_LE(Label(thai, {.box = {200, 60}}).textSize().height, 66);
  // Text that is too wide shrinks to exactly the width allowed, while text that already fits, as
  // on the next line, is not enlarged.
  EXPECT_EQ(Label(thai, {.maxWidth = 120}).width(), 120);
  EXPECT_EQ(Label("ok", {.maxWidth = 120}).size(), Label("ok").size());

  // The length of 8 keeps the zero byte, at which the string would otherwise end. The stray 0xff,
  // the zero and the unfinished last character add no width, and <b> counts as plain text, not as
  // markup.
  EXPECT_EQ(Label(std::string("a\xff\0<b>\xe0\xb8", 8)).size(), Label("a<b>").size());
  scene().add<Label>({.at = {0, 300}, .anchor = anchors::kLeft}, std::string(100'000, 'x'));
  shoot();
  EXPECT_GT(countIn(screen(), isInk), 0);
}

TEST_F(Labels, AlignmentPlacesTheTextInItsBoxAndOutlineAndShadowSurroundIt) {
  scene().add<Label>({.at = {0, 0}, .anchor = anchors::kBottomLeft}, "H",
                     LabelStyle{.size = 60,
                                .box = {400, 400},
                                .align = Align::Right,
                                .verticalAlign = VerticalAlign::Top,
                                .shadow = TextShadow{Color::hex(kBlue), {0, -12}},
                                .outline = TextOutline{Color::hex(kRed), 3}});
  shoot();
  // The box ends at 400 in both directions, so all the ink of one letter must lie in its top right
  // corner. The area reaches 5 past the right edge to leave room for the outline of 3.
  EXPECT_EQ(countIn({{350, 320}, {55, 80}}, isInk), countIn(screen(), isInk));
  EXPECT_GT(countIn(screen(), [](auto pixel) { return pixel.r > 250 && pixel.g < 5; }), 300);
  // The shadow is moved 12 down, so pure blue shows in the lowest rows of that corner, where
  // neither letter nor outline covers it.
  EXPECT_GT(countIn({{350, 320}, {55, 18}}, [](auto pixel) { return pixel.b > 250 && pixel.r < 5; }), 100);
}

// Passes text on to a real shaper, counting each measurement and noting the scale of each painting
// in order.
class CountingShaper final : public platform::TextShaper {
 public:
  std::string addFontFile(const std::string&) override { return {}; }
  platform::TextExtent measure(const platform::TextLayout& layout) override {
    ++measured;
    return real_.measure(layout);
  }
  platform::TextBitmap paint(const platform::TextLayout& layout, const platform::TextPaint& paint,
                             float scale) override {
    paintedAt.push_back(scale);
    return real_.paint(layout, paint, scale);
  }

  int measured = 0;
  std::vector<float> paintedAt;

 private:
  platform::PangoShaper real_;
};

TEST(LabelCost, ALabelIsPaintedAtTheWindowsScaleOnlyWhenSeenAndChanged) {
  support::TestPorts world({.window = {1920, 1080}});
  CountingShaper shaper;
  Services services({.ports = {world.clock, world.renderer, shaper, world.audio, world.http, world.tcp, world.store,
                               world.secrets, world.files, world.resources, world.opener, world.native}});
  support::raiseCurtain(services);
  auto& label = services.director.runningScene()->add<Label>({.at = {100, 100}}, "1,000");
  label.add<Label>({.at = {0, 5000}}, "far above the screen");
  services.draw();

  // None of these changes needs new pixels: the text and colour are what they were, and position
  // and opacity are applied when the bitmap is drawn.
  label.setText("1,000");
  label.setTextColor(kWhite);
  label.setPosition({200.3, 50});
  label.setOpacity(100);
  services.draw();
  // Both labels are measured once, but only the one on the screen is painted. Its scale is 1.5
  // because the window is 1920 wide for a scene of 1280.
  EXPECT_EQ(shaper.measured, 2);
  EXPECT_THAT(shaper.paintedAt, testing::ElementsAre(1.5f));
  EXPECT_EQ(services.canvas().uploads(), 1);

  label.setText("2,000");
  services.draw();
  EXPECT_EQ(services.canvas().uploads(), 2);

  // The first three scales are each seen for one frame and cause no painting. Resting at 3.0
  // paints at 3 * 1.5 = 4.5, and returning to 1.0 paints at 1.5 again; 1.1 is close enough to
  // reuse that bitmap even at rest.
  for (const float scale : {0.2f, 1.6f, 2.4f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f, 1.1f, 1.1f}) {
    label.setScale(scale);
    services.draw();
  }
  EXPECT_THAT(shaper.paintedAt, testing::ElementsAre(1.5f, 1.5f, 4.5f, 1.5f)) << "anew only where it comes to rest";
}

class LabelsInALargeWindow : public DrawingStage {
 protected:
  LabelsInALargeWindow() : DrawingStage({.window = {1920, 1080}}) {}
};

TEST_F(LabelsInALargeWindow, ALongPageKeepsItsLastLines) {
  std::string page;
  for (int line = 0; line < 120; ++line) page += "\nRule";
  scene().add<Label>({.at = {0, 0}, .anchor = anchors::kBottomLeft}, page);
  shoot();
  // The label stands on the bottom edge, so this corner holds the end of the page, which would be
  // empty if a very tall text were cut short.
  EXPECT_GT(countIn({{}, {100, 40}}, isInk), 100);
}

}  // namespace
}  // namespace engine
