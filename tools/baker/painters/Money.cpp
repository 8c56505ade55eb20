/*
 * Draws chips and coins at a fixed radius of 50 around the origin and lets the canvas's scale fit
 * them to the layer's box. Single pieces go straight to the face functions. A pile first has its
 * stacks arranged from back to front, then measured to set scale and position, and is then drawn
 * piece by piece from the bottom up, each piece being an edge with a flattened face on top.
 */
#include <algorithm>
#include <cmath>

#include "baker/drawing/Lettering.h"
#include "baker/painters/Painters.h"

// Chips and coins, singly and in piles.
namespace baker {
namespace {

constexpr double kRadius = 50;  // chips and coins are drawn at this radius, then scaled
constexpr double kTilt = 0.48;  // how flat a piece lying on a pile looks
// Serves both as the height of a piece's edge and as the step from one level to the next, so that
// pieces in a stack rest on each other.
constexpr double kThickness = 13;
constexpr Box kFace{2 * kRadius, 2 * kRadius};

void drawChipFace(Canvas& canvas, const Paint& paint, const std::string& text) {
  // Keeps the line cap set below from reaching later drawing.
  const Canvas::Saved saved(canvas);
  canvas.ellipse(kFace).fill(std::vector{paint.first().mixedWith(paint.last(), 0.3), paint.last()});
  cairo_set_line_cap(canvas.cairo(), CAIRO_LINE_CAP_BUTT);
  // Eight arcs of 21 degrees, one every 45, are stroked as one path. At width 13 around radius
  // 42.5 they cover radii 36 to 49, just within the rim.
  for (int spot = 0; spot < 8; ++spot) canvas.arc(42.5, spot * 45 + 12, spot * 45 + 33);
  canvas.stroke("#fffdf5", 13);
  canvas.circle({}, 49.2).stroke(paint.last().darker(0.3), 1.6);
  const double inlay = text.empty() ? 29 : 33;
  canvas.circle({}, inlay).fill(paint);
  canvas.circle({}, inlay).stroke("white/80", 2.2);
  TextStyle style = captionStyle(36, paint.last().darker(0.4));
  style.weight = PANGO_WEIGHT_HEAVY;
  style.outlineWidth = 3;
  if (!text.empty()) drawText(canvas, text, style, {66, 44});
}

void drawCoinFace(Canvas& canvas, const Paint& metal, const std::string& text) {
  const Colour light = metal.first(), body = metal.middle(), deep = body.mixedWith({0.4, 0.17, 0}, 0.55);
  canvas.circle({}, 48).fillWithRim(metal, deep, 2);
  canvas.circle({}, 37).fill(std::vector{body.mixedWith(deep, 0.25), body.mixedWith(light, 0.4)});
  canvas.circle({}, 37).stroke(std::vector{deep, light}, 2.5);
  drawText(canvas, text,
           {.font = 58, .weight = PANGO_WEIGHT_HEAVY, .fill = light, .outline = deep, .outlineWidth = 2.6}, {56, 60});
}

void drawLyingPiece(Canvas& canvas, const Paint& paint, bool isCoin, int level, bool isTop) {
  const Canvas::Saved saved(canvas);
  const Colour side = isCoin ? paint.middle() : paint.last();
  // Builds the outline anew for each use, once to fill and once to clip. The ellipse is the
  // underside, and the rectangle from y = 0 to 13 joins it to the face, which is drawn last and
  // hides the rest.
  const auto edge = [&]() -> Canvas& {
    return canvas.ellipse(kFace.scaled(1, kTilt).moved(0, kThickness))
        .rounded({2 * kRadius, kThickness, 0, kThickness / 2}, 0);
  };
  edge().fillWithRim({{side.darker(0.3), side.lighter(0.25), side, side.darker(0.4)}, Paint::Flow::across},
                     side.darker(0.5), 1);
  if (!isCoin) {
    // Ends the clip with this block; otherwise the face would be cut to the edge's outline.
    const Canvas::Saved unclipped(canvas);
    edge().clip();
    // Stripes stand 50 degrees apart around the edge and shift by 25 on odd levels: -75, -25, 25,
    // 75 on level 0, then -50, 0, 50 on level 1. The cosine narrows them towards the sides, from
    // 16 at the middle to about 4 at 75 degrees.
    for (int angle = -75 + level * 25 % 50; angle < 85; angle += 50) {
      canvas.rounded({16 * std::cos(angle * kDegree), 100, kRadius * std::sin(angle * kDegree)}, 0).fill("#f1ead8");
    }
  }
  canvas.scale(1, kTilt);
  isCoin ? drawCoinFace(canvas, paint, isTop ? "$" : "") : drawChipFace(canvas, paint, "");
}

// The foot is the centre of the lowest piece's face. The index is the place in the given list,
// kept because sorting changes the order while colours follow the list.
struct Stack {
  Point foot;
  int height;
  int index;
};

// Up to three stacks stand in one row; more stand in two, the later ones in front.
std::vector<Stack> arrange(Value heights) {
  const auto list = heights.list();
  // With five stacks three stand behind and two in front; with four, three and one.
  const int count = list.size(), behind = count <= 3 ? count : count / 2 + 1;
  std::vector<Stack> stacks;
  for (int i = 0; i < count; ++i) {
    const bool inFront = i >= behind;
    // Centres each row on x = 0. For five stacks the back row gets -1, 0, 1 and the front row
    // -0.5, 0.5, so the front ones stand in the gaps.
    const double place = inFront ? i - behind - (count - behind - 1) / 2.0 : i - (behind - 1) / 2.0;
    const Point foot = count <= 3 ? Point{place * 78, i % 2 * 30.0} : Point{place * 100, inFront * 42.0};
    stacks.push_back({foot, static_cast<int>(list[i].number()), i});
  }
  if (stacks.empty()) fail("needs the stacks' heights");
  // A larger y is nearer to the viewer and must be drawn later to cover what is behind. Being
  // stable, the sort keeps list order within a row.
  std::ranges::stable_sort(stacks, {}, [](const Stack& stack) { return stack.foot.y; });
  return stacks;
}

void fitStacks(Canvas& canvas, const std::vector<Stack>& stacks, Box box) {
  double top = 0, bottom = 0, reach = 0;
  for (const Stack& stack : stacks) {
    // The top face lies height - 1 steps above the foot and reaches 24 further up. Three pieces at
    // y = 0 give top = -26 - 24 - 2 = -52 and bottom = 13 + 24 + 2 = 39.
    top = std::min(top, stack.foot.y - (stack.height - 1) * kThickness - kRadius * kTilt - 2);
    bottom = std::max(bottom, stack.foot.y + kThickness + kRadius * kTilt + 2);
    reach = std::max(reach, std::abs(stack.foot.x) + kRadius + 4);
  }
  const double factor = std::min(box.width / (2 * reach), box.height / (bottom - top));
  canvas.scale(factor, factor);
  // Moves the pile's middle to the origin, in the pile's own units as the scale is already set:
  // 6.5 down for the range -52 to 39. Sideways the reach is measured from x = 0, so no shift is
  // needed.
  canvas.translate(0, -(top + bottom) / 2);
}

void fitFace(Canvas& canvas, Box box) { canvas.scale(box.width / kFace.width, box.height / kFace.height); }

}  // namespace

void paintChip(Canvas& canvas, const Layer& layer) {
  fitFace(canvas, layer.box.square().scaled(0.94, 0.94));
  canvas.translate(0, -1.5);
  canvas.shadow(kFace, kRadius, 4.5);
  drawChipFace(canvas, layer.subject.paint("red"), layer["text"].text());
}

void paintCoin(Canvas& canvas, const Layer& layer) {
  fitFace(canvas, layer.box.square());
  drawCoinFace(canvas, layer.subject.paint("gold"), layer["text"].text("$"));
}

void paintPile(Canvas& canvas, const Layer& layer) {
  const bool coins = layer["coins"].flag();
  std::vector<Paint> paints;
  for (const Value colour : layer["colors"].list()) paints.emplace_back(colour);
  if (paints.empty())
    paints =
        coins ? std::vector<Paint>{"gold"} : std::vector<Paint>{"red", "blue", "green", "purple", "yellow", "teal"};

  const auto stacks = arrange(layer.subject);
  fitStacks(canvas, stacks, layer.box);
  for (const Stack& stack : stacks) {
    for (int level = 0; level < stack.height; ++level) {
      const Canvas::Saved saved(canvas);
      // The sine nudges pieces up to 2 units sideways, differently by level and stack but the same
      // on every run. The margin of 4 in fitStacks leaves room for it.
      canvas.translate(stack.foot.x + 2 * std::sin(level * 2.4 + stack.index), stack.foot.y - level * kThickness);
      // Colours start over when there are more stacks than paints.
      drawLyingPiece(canvas, paints[stack.index % paints.size()], coins, level, level == stack.height - 1);
    }
  }
}

}  // namespace baker
