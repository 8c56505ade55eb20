/*
 * Draws plates, rounded boxes with a fill, a rim and an optional gloss, and the buttons, tiles,
 * panels and ribbons based on them. Each painter passes its own defaults to one shared function,
 * which lets the layer's parameters override them and gives back the box inside the rim. Painters
 * that add captions or shading place them in that inner box afterwards. Shadows and ribbon tails
 * come before the plate, which covers part of them.
 */
#include <algorithm>

#include "baker/drawing/Lettering.h"
#include "baker/painters/Painters.h"

namespace baker {
namespace {

using Radii = std::array<double, 4>;

// Painters fill this in by position, so the order of the fields matters: {\"well\", 14,
// \"white/7\", 1} sets fill, radius, rim and rim width and leaves the gloss at 0.
struct PlateDefaults {
  const char* fill;
  double radius = 12;
  const char* rim = "none";
  double rimWidth = 2;
  double gloss = 0;
};

// No value gives the fallback at all corners, a single number is repeated by the modulo, and four
// are taken in order. Two or three numbers fail.
Radii radiiOf(Value value, double fallback) {
  const auto corners = value.list();
  if (corners.size() > 1 && corners.size() != 4) fail("\"radius\" is one number or four");
  Radii radii;
  for (std::size_t i = 0; i < radii.size(); ++i) {
    radii[i] = corners.empty() ? fallback : corners[i % corners.size()].number();
  }
  return radii;
}

// An outline drawn further in needs smaller radii to stay parallel to the outer one.
Radii lessened(Radii radii, double by) {
  for (double& radius : radii) radius -= by;
  return radii;
}

// Draws the plate and gives the box inside its rim.
Box drawPlate(Canvas& canvas, const Layer& layer, Box box, const PlateDefaults& defaults) {
  const Radii radii = radiiOf(layer["radius"], defaults.radius);
  const Paint rim = layer["rim"].paint(defaults.rim);
  // A rim that can't be seen gets width 0, so it takes no room from the inside.
  const double rimWidth = layer["rimWidth"].number(defaults.rimWidth) * rim.visible();
  const double gloss = layer["gloss"].number(defaults.gloss);
  const Box inside = box.inset(rimWidth);

  // A stroke lies half on each side of its path. With a rim of 4 the path runs 2 inside the box,
  // so the rim covers 0 to 4 and ends where the inner box begins; the fill uses the same path and
  // leaves no gap.
  canvas.rounded(box.inset(rimWidth / 2), lessened(radii, rimWidth / 2)).fill(layer.subject.paint(defaults.fill));
  if (gloss > 0) {
    const Canvas::Saved saved(canvas);
    const double gap = std::clamp(box.shortSide() * 0.04, 1.0, 4.0);
    // The upper half of the box within the gap. An inside 40 high with a gap of 2 leaves 36, so
    // the gloss is 18 high and moves up by 9.
    const Box upper = inside.inset(gap).scaled(1, 0.5).moved(0, -(inside.height - 2 * gap) / 4);
    const Colour white{1, 1, 1};
    // Holds the gloss within the plate's corners, which may differ from its own; the enclosing
    // Saved ends the clip before the rim is drawn.
    canvas.rounded(inside.inset(gap), lessened(radii, rimWidth + gap)).clip();
    canvas.rounded(upper, std::min(radii[0] * 0.6, upper.height / 2))
        .fill(std::vector{white.faded(0.52 * gloss), white.faded(0.06 * gloss)});
  }
  if (rimWidth > 0) canvas.rounded(box.inset(rimWidth / 2), lessened(radii, rimWidth / 2)).stroke(rim, rimWidth);
  return inside;
}

void drawCaption(Canvas& canvas, const Layer& layer, Box box, Colour background) {
  const std::string text = layer["text"].text(), icon = layer["icon"].text();
  const double font = layer["font"].number(box.height * 0.5);
  if (!icon.empty()) {
    const double side = box.height * 0.72;
    // An icon alone stands in the middle; with text it moves to the left end.
    drawPictogram(canvas, icon, {side, side, text.empty() ? box.x : box.left() + box.height * 0.62, box.y});
    // Takes the icon's width off the left side only: for a box 50 high the icon is 36 wide, so the
    // rest is 36 narrower and its centre moves 18 to the right.
    box = {box.width - side, box.height, box.x + side / 2, box.y};
  }
  if (text.empty()) return;
  drawText(canvas, text, captionStyle(font, background),
           {box.width - box.height * 0.5, box.height * 0.86, box.x, box.y});
}

}  // namespace

void paintButton(Canvas& canvas, const Layer& layer) {
  const double depth = std::clamp(layer.box.shortSide() * 0.06, 1.5, 5.0);
  // Leaves room for the depth below the body: at depth 5 it ends 5 above the box's bottom but only
  // 1 below its top.
  const Box body = layer.box.inset(depth * 0.6).moved(0, -depth * 0.4);
  const double radius = body.shortSide() * 0.42;
  // Takes a single radius, so the third of the corners stands for all.
  canvas.shadow(body, radiiOf(layer["radius"], radius)[2], depth);
  const double rimWidth = std::clamp(body.shortSide() * 0.045, 1.5, 3.5);
  const Box inside = drawPlate(canvas, layer, body, {"green", radius, "gold", rimWidth, 1});
  drawCaption(canvas, layer, inside, layer.subject.paint("green").last());
}

void paintTile(Canvas& canvas, const Layer& layer) {
  constexpr double kDepth = 6;
  const Box body = layer.box.inset(kDepth * 0.6).moved(0, -kDepth * 0.4);
  const double radius = radiiOf(layer["radius"], 24)[0];
  canvas.shadow(body, radius, kDepth);
  const Box inside = drawPlate(canvas, layer, body, {"blue", radius, "gold", 4, 0.55});
  // Follows the inner edge of the default rim, 4 wide, to keep the sheen off it. The clip stays on
  // the canvas after the tile is done.
  canvas.rounded(inside, radius - 4).clip();
  canvas.ellipse(inside.scaled(0.95, 0.95).moved(0, -inside.height * 0.08))
      .fill({{{1, 1, 1, 0.26}, {1, 1, 1, 0.1}, {1, 1, 1, 0}}, Paint::Flow::radial});
}

void paintPlate(Canvas& canvas, const Layer& layer) { drawPlate(canvas, layer, layer.box, {"item"}); }
void paintWell(Canvas& canvas, const Layer& layer) { drawPlate(canvas, layer, layer.box, {"well", 14, "white/7", 1}); }
void paintGradient(Canvas& canvas, const Layer& layer) { drawPlate(canvas, layer, layer.box, {"night", 0}); }

void paintPanel(Canvas& canvas, const Layer& layer) {
  const Box inside = drawPlate(canvas, layer, layer.box, {"panel", 26, "gold", 4});
  canvas.rounded(inside.inset(1), lessened(radiiOf(layer["radius"], 26), 5)).stroke("black/25", 2);
}

void paintFrame(Canvas& canvas, const Layer& layer) {
  const double width = layer["width"].number(3);
  canvas.rounded(layer.box.inset(width / 2), lessened(radiiOf(layer["radius"], 12), width / 2))
      .stroke(layer.subject.paint("gold"), width);
}

void paintRibbon(Canvas& canvas, const Layer& layer) {
  const Paint cloth = layer.subject.paint("red");
  Box band = layer.box;
  if (layer["tails"].flag()) {
    const double height = layer.box.height, end = layer.box.right() - 2, drop = height * 0.2;
    // The band gives up a fifth of the height for the tails and moves up by half of that, so its
    // top stays at the box's top. At height 100 it is 80 high and centred on y = -10.
    band = {layer.box.width - height * 1.1, height - drop, 0, -drop / 2};
    const double top = band.top() + drop * 1.3, bottom = layer.box.bottom() - 2, root = end - height;
    // Mirrors one tail to both sides. The roots reach in behind the band, which is drawn later and
    // hides them; the middle point cuts the notch in the outer end.
    for (const int side : {-1, 1}) {
      canvas
          .polygon({{side * root, top},
                    {side * end, top},
                    {side * (end - height * 0.26), (top + bottom) / 2},
                    {side * end, bottom},
                    {side * root, bottom}})
          .fillWithRim(std::vector{cloth.middle().darker(0.15), cloth.last().darker(0.35)}, "gold", 2);
    }
  }
  const Box inside = drawPlate(canvas, layer, band, {"red", band.height * 0.27, "gold", 3.5, 0.45});
  drawText(canvas, layer["text"].text(), titleStyle(layer["font"].number(band.height * 0.56)),
           {inside.width - band.height * 0.4, inside.height - 4, inside.x, inside.y});
}

}  // namespace baker
