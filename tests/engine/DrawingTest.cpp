/*
 * Draws small scenes of sprites, layers, clips, timers, polygons and labels and compares single
 * pixels, pixel counts or canvas counters with values worked out by hand. Nodes are added to the
 * stage's scene, shoot draws them, and at or countIn reads the result, so a scene changed after
 * one shoot needs another before its pixels are read. Scene coordinates grow upwards while the
 * painted pictures count their rows from the top. Sprites lie centred on their position, whereas
 * layers and ClipRects reach up and right from theirs.
 */
#include "DrawingStage.h"
#include "engine/ClipPicture.h"
#include "engine/ClipRect.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Polygon.h"
#include "engine/ProgressTimer.h"

namespace engine {
namespace {

using Drawing = DrawingStage;

TEST_F(Drawing, SpritesAreUprightAndFlipAndTurnClockwise) {
  // Red fills only the top left quarter, so each orientation has its own answer: flipping in x
  // moves it to the top right, flipping in y to the bottom left, and a clockwise quarter turn to
  // the top right again. A 40 pixel sprite at 100 covers 80 to 119, which is why 79 is already
  // empty.
  const Picture marked = painted({40, 40}, [](int x, int y) { return x < 20 && y < 20 ? kRed : kBlue; });
  scene().add<Sprite>({.at = {100, 100}}, marked);
  scene().add<Sprite>({.at = {200, 100}}, marked).setFlippedX(true);
  scene().add<Sprite>({.at = {300, 100}}, marked).setFlippedY(true);
  scene().add<Sprite>({.at = {400, 100}}, marked).setRotation(90);
  shoot();
  EXPECT_THAT(at(80, 119), Is(kRed));
  EXPECT_THAT(at(79, 119), Is(kNothing));
  EXPECT_THAT(at(119, 80), Is(kBlue));
  EXPECT_THAT(at(210, 110), Is(kRed));
  EXPECT_THAT(at(290, 90), Is(kRed));
  EXPECT_THAT(at(410, 110), Is(kRed));
}

TEST_F(Drawing, ZOrderDecidesWhatCoversWhat) {
  auto& red = scene().add<ColorLayer>({.z = 1}, Color::hex(kRed), Size{50, 50});
  // The blue layer is a child of the green one, yet its z of -1 puts it behind its own parent, so
  // it shows only beyond the green 100 by 100 square.
  scene()
      .add<ColorLayer>({}, Color::hex(kGreen), Size{100, 100})
      .add<ColorLayer>({.z = -1}, Color::hex(kBlue), Size{150, 150});
  shoot();
  EXPECT_THAT(at(25, 25), Is(kRed));
  EXPECT_THAT(at(75, 75), Is(kGreen));
  EXPECT_THAT(at(125, 125), Is(kBlue));

  red.setZ(-1);
  shoot();
  EXPECT_THAT(at(25, 25), Is(kGreen));
}

TEST_F(Drawing, OpacityTintGrayAndBlendModesGiveTheirColours) {
  scene().add<ColorLayer>({}, Color{0, 0, 200});
  auto& faded = scene().add();
  faded.setOpacity(128);
  // Colours here carry their alpha already multiplied in. Alpha 128 under a parent's opacity of
  // 128 leaves 128 * 128 / 255 = 64, so red becomes 0x40 and the blue 200 behind keeps 191 / 255
  // of itself, which is 150 or 0x96.
  faded.add<Sprite>({.at = {20, 20}}, painted({20, 20}, 0x80800000));
  scene().add<Sprite>({.at = {60, 20}}, painted({20, 20}, kBright)).setTint({10, 200, 30});
  scene().add<Sprite>({.at = {100, 20}}, painted({20, 20}, 0xff643200)).setGray(true);
  // Adding keeps the background's blue of 200 beside the full red, giving ff00c8. Multiplying by
  // 0x80, on the next line, halves that blue to 100, or 0x64.
  scene().add<Sprite>({.at = {140, 20}}, painted({20, 20}, kRed)).setBlend(Blend::Additive);
  scene().add<Sprite>({.at = {180, 20}}, painted({20, 20}, 0xff808080)).setBlend(Blend::Multiply);
  shoot();
  EXPECT_THAT(at(20, 20), Is(0x400096));
  EXPECT_THAT(at(60, 20), Is(0x0ac81e));
  EXPECT_THAT(at(100, 20), Is(0x3c3c3c));
  EXPECT_THAT(at(140, 20), Is(0xff00c8));
  EXPECT_THAT(at(180, 20), Is(0x000064));
}

TEST_F(Drawing, NineSliceKeepsItsCornersAndShrinksThemInASmallBox) {
  const Picture frame = painted({30, 30}, [](int x, int y) {
    // Counts in how many directions the pixel lies outside the middle third: 2 in a corner (red),
    // 1 along an edge (green), 0 in the centre (blue).
    const int edges = (x / 10 != 1) + (y / 10 != 1);
    return std::array{kBlue, kGreen, kRed}[edges];
  });
  scene().add<NineSlice>({.at = {0, 0}, .anchor = anchors::kBottomLeft}, frame, Size{400, 200});
  // Two corners of 10 don't fit a width of 10, so each shrinks to 5 and no middle column is left.
  // At half height only the green side edges remain, meeting at x = 505.
  scene().add<NineSlice>({.at = {500, 0}, .anchor = anchors::kBottomLeft}, frame, Size{10, 200});
  shoot();
  EXPECT_THAT(at(9, 9), Is(kRed));
  EXPECT_THAT(at(390, 190), Is(kRed));
  EXPECT_THAT(at(10, 9), Is(kGreen));
  EXPECT_THAT(at(10, 10), Is(kBlue));
  EXPECT_THAT(at(389, 189), Is(kBlue));
  EXPECT_THAT(at(505, 100), Is(kGreen));
  EXPECT_THAT(at(510, 100), Is(kNothing));
}

TEST_F(Drawing, ProgressShowsItsShare) {
  const Picture square = painted({100, 100}, kRed);
  // 37.5 percent is 135 degrees clockwise from the top, a sweep that ends on the diagonal to the
  // bottom right corner. The point 40 right and 35 down lies just before that line and is shown;
  // 35 right and 40 down lies just after it and is not.
  scene().add<ProgressTimer>({.at = {100, 100}}, square).setPercentage(37.5);
  scene().add<ProgressTimer>({.at = {300, 100}}, square, ProgressTimer::Sweep::Anticlockwise).setPercentage(25);
  // A share above 100 counts as full. The counted area is 10 pixels wider than the square on each
  // side, so anything drawn beyond the square would spoil the exact count.
  scene().add<ProgressTimer>({.at = {500, 100}}, square).setPercentage(140);
  const Picture halves = painted({100, 100}, [](int, int y) { return y < 80 ? kGreen : kBlue; });
  // The square covers y 50 to 149, so 30 percent shows 50 to 79. The lowest 20 rows are blue and
  // the 10 above them green, which shows that the picture is cut off and not squeezed into the
  // share.
  scene().add<ProgressTimer>({.at = {700, 100}}, halves, ProgressTimer::kBottomToTop).setPercentage(30);
  shoot();
  EXPECT_THAT(at(148, 148), Is(kRed));
  EXPECT_THAT(at(140, 65), Is(kRed));
  EXPECT_THAT(at(135, 60), Is(kNothing));
  EXPECT_THAT(at(95, 140), Is(kNothing));
  EXPECT_THAT(at(280, 120), Is(kRed));
  EXPECT_THAT(at(320, 120), Is(kNothing));
  EXPECT_EQ(countIn({{440, 40}, {120, 120}}, [](auto pixel) { return pixel.r > 250; }), 100 * 100);
  EXPECT_THAT(at(700, 69), Is(kBlue));
  EXPECT_THAT(at(700, 79), Is(kGreen));
  EXPECT_THAT(at(700, 80), Is(kNothing));
}

TEST_F(Drawing, NestedClipRectsShowAndTakeTouchesOnlyWhereTheyOverlap) {
  auto& outer = scene().add<ClipRect>({.at = {100, 100}}, Size{100, 100});
  // The inner box starts at 100 + 50 = 150 and is doubled to reach 350, while the outer one ends
  // at 200. They overlap from 150 to 200 in both directions, hence 50 * 50 pixels; a touch at 220
  // is inside the inner box only and finds nothing.
  auto& inner = outer.add<ClipRect>({.at = {50, 50}, .scale = 2}, Size{100, 100});
  inner.add<ColorLayer>({.at = {-200, -200}}, Color::hex(kRed)).swallowTouches();
  // Added after the clips and lying outside both, so it shows only if clipping has ended by the
  // time it is drawn.
  scene().add<ColorLayer>({}, Color::hex(kGreen), Size{10, 10});
  shoot();
  EXPECT_EQ(countIn(screen(), [](auto pixel) { return pixel.r > 0; }), 50 * 50);
  EXPECT_THAT(at(150, 150), Is(kRed));
  EXPECT_THAT(at(5, 5), Is(kGreen));
  EXPECT_EQ(services.director.touches().candidatesAt({170, 170}).size(), 1u);
  EXPECT_EQ(services.director.touches().candidatesAt({220, 220}).size(), 0u);
}

TEST_F(Drawing, APictureClipsItsChildrenEvenInsideOtherClips) {
  scene().add<ColorLayer>({}, Color::hex(kBlue));
  auto& list = scene().add<ClipRect>({}, Size{1000, 220});
  auto& disc = list.add<ClipPicture>({.at = {200, 200}}, painted({8, 8}, kGreen).round(100));
  // Three clips act at once: the list cuts at y = 220, the disc has a radius of 50 around (200,
  // 200), and a 10 pixel square is left out of its middle. Each blue check below fails exactly one
  // of them, and the red one passes all three.
  auto& holed = disc.add<ClipPicture>({}, painted({10, 10}, kGreen), ClipSide::Outside);
  holed.add<Sprite>({}, painted({200, 200}, kRed));
  shoot();
  EXPECT_THAT(at(200, 155), Is(kRed));
  EXPECT_THAT(at(158, 158), Is(kBlue));
  EXPECT_THAT(at(200, 200), Is(kBlue));
  EXPECT_THAT(at(200, 230), Is(kBlue));
}

TEST_F(Drawing, AnInvertedClipHasSeveralHolesThatCanMove) {
  scene().add<ColorLayer>({}, Color::hex(kGreen));
  auto& shade = scene().add<ClipPicture>({}, ClipSide::Outside);
  shade.add<ColorLayer>({}, Color{0, 0, 0, 128});
  // With ClipSide::Outside the stencil's shapes are the holes. The point 35 above the circle's
  // centre is inside its radius of 40; the one 35 away in both directions is about 49 from the
  // centre, so the half black layer darkens green 255 to 127, or 0x7f.
  shade.stencil().add<Polygon>({.at = {100, 100}}, Polygon::circle(40));
  auto& hole = shade.stencil().add<Sprite>({.at = {300, 600}}, painted({50, 50}, kRed));
  shoot();
  EXPECT_THAT(at(100, 135), Is(kGreen));
  EXPECT_THAT(at(135, 135), Is(0x007f00));
  EXPECT_THAT(at(300, 600), Is(kGreen));

  // Only a stencil node moves here, so its old place must darken and its new one clear without the
  // clip being told.
  hole.setX(500);
  shoot();
  EXPECT_THAT(at(300, 600), Is(0x007f00));
  EXPECT_THAT(at(500, 600), Is(kGreen));
}

TEST_F(Drawing, AStencilOfTwoShapesOrATurnedOneKeepsWhatAnyOfItCovers) {
  scene().add<ColorLayer>({}, Color::hex(kBlue));
  auto& pair = scene().add<ClipPicture>();
  pair.add<ColorLayer>({}, Color::hex(kRed));
  pair.stencil().add<Sprite>({.at = {100, 100}}, painted({40, 40}, kBright));
  pair.stencil().add<Sprite>({.at = {300, 100}}, painted({40, 40}, kBright));
  auto& turned = scene().add<ClipPicture>({.at = {600, 300}});
  turned.add<ColorLayer>({.at = {-100, -100}}, Color::hex(kGreen), Size{200, 200});
  turned.stencil().add<Sprite>({}, painted({100, 100}, kBright)).setRotation(45);
  shoot();
  EXPECT_THAT(at(100, 100), Is(kRed));
  EXPECT_THAT(at(300, 100), Is(kRed));
  EXPECT_THAT(at(200, 100), Is(kBlue));
  EXPECT_THAT(at(600, 300), Is(kGreen));
  // The turned square reaches about 71 from its centre along each axis. A point 60 left and 60
  // down is within those bounds but beyond the slanted edge, so clipping by the bounding box alone
  // would show green.
  EXPECT_THAT(at(600 - 60, 300 - 60), Is(kBlue)) << "a corner of the turned square's bounds";
}

TEST_F(Drawing, AConcavePolygonIsFilledAndOutlinedAroundItsPosition) {
  const std::vector<Vec2> arrow{{-50, 0}, {0, 100}, {50, 0}, {0, 40}};
  scene().add<Polygon>({.at = {200, 200}}, arrow,
                       PolygonStyle{.fill = Color::hex(kRed), .line = Color::hex(kBlue), .lineWidth = 6});
  shoot();
  EXPECT_THAT(at(200, 260), Is(kRed));
  // The notch of the arrow rises to 40 above its position. A point 20 above is therefore outside
  // the shape, though a fill of its convex hull would cover it; 60 above is inside.
  EXPECT_THAT(at(200, 220), Is(kNothing));
  // The middle of the edge from (0, 100) to (50, 0), where the line covers the fill.
  EXPECT_THAT(at(225, 250), Is(kBlue));
}

TEST_F(Drawing, CutOutsShowThePicturesCentre) {
  // Only the middle third is green, so a cut-out taken from the left end, or squeezed from the
  // whole width, would show red near its rim.
  const Picture wide = painted({300, 100}, [](int x, int) { return x / 100 == 1 ? kGreen : kRed; });
  scene().add<Sprite>({.at = {100, 100}}, wide.round(60));
  scene().add<Sprite>({.at = {300, 100}},
                      wide.maskedBy(painted({60, 60}, [](int, int y) { return y < 30 ? kBright : 0; })));
  shoot();
  EXPECT_THAT(at(73, 100), Is(kGreen));
  EXPECT_THAT(at(74, 74), Is(kNothing));
  EXPECT_THAT(at(300, 120), Is(kGreen));
  EXPECT_THAT(at(300, 80), Is(kNothing));
}

TEST_F(Drawing, NineSeatsOfLoosePicturesAvatarsAndLabelsAreOneDrawCall) {
  for (int seat = 0; seat < 9; ++seat) {
    auto& view = scene().add({.at = {100 + 130 * seat, 300}});
    view.add<NineSlice>({}, painted({30, 30}, kBlue), Size{110, 160});
    // Adding the seat to the colour makes nine different pictures, so the single draw call can't
    // come from one picture being repeated.
    view.add<Sprite>({}, painted({200, 200}, kRed + seat).round(90));
    view.add<ProgressTimer>({}, painted({100, 100}, 0x40004000)).setPercentage(60);
    view.add<Sprite>({}, painted({40, 40}, kGreen)).setBlend(Blend::Additive);
    view.add<Label>({.at = {0, 64}}, "Player " + std::to_string(seat));
  }
  EXPECT_FALSE(renderer.isOpen());
  shoot();
  EXPECT_EQ(services.canvas().drawCalls(), 1);
}

TEST_F(Drawing, AFinePatternThatRestsAtASmallSizeIsDrawnAsItsAverage) {
  // One column in eight is bright, so the average is 255 / 8, about 32 or 0x20. Sampling single
  // columns at a small scale would give bright and dark stripes instead.
  const Picture stripes = painted({320, 160}, [](int x, int) { return x % 8 == 0 ? kBright : kNothing; });
  Sprite& whole = scene().add<Sprite>({.at = {100, 100}, .scale = 0.2f}, stripes);
  shoot();
  whole.setScale(0.12f);
  shoot();
  EXPECT_EQ(services.canvas().uploads(), 1) << "no copy is made on the way";

  // The part starts at column 160, a multiple of eight, so it holds the same pattern and must give
  // the same average. It is drawn twice at one scale, since the average is expected only once the
  // size rests.
  scene().add<Sprite>({.at = {200, 100}, .scale = 0.12f}, stripes.part(160, 0, 160, 160));
  shoot();
  shoot();
  for (int x = -6; x < 6; ++x) {
    EXPECT_THAT(at(100 + x, 100), Is(0xff202020u));
    EXPECT_THAT(at(200 + x, 100), Is(0xff202020u));
  }
}

TEST_F(Drawing, ATransparentNodeHidesItsChildrenOnlyWhenItsOpacityCascades) {
  Node& holder = scene().add<ColorLayer>({}, Color::hex(kRed), Size{100, 100});
  holder.add<ColorLayer>({}, Color::hex(kGreen), Size{50, 50});
  holder.setOpacity(0);
  shoot();
  EXPECT_THAT(at(25, 25), Is(kNothing));
  // The holder keeps its own opacity of 0 and stays unseen at (75, 75); only the child stops
  // inheriting it.
  holder.setCascadeOpacity(false);
  shoot();
  EXPECT_THAT(at(25, 25), Is(kGreen));
  EXPECT_THAT(at(75, 75), Is(kNothing));
}

}  // namespace
}  // namespace engine
