/*
 * Paints plain shapes: discs, rings, polygons, lines, speech bubbles and stars. Each painter
 * builds a path that fits the layer's box or follows the given points, then fills or strokes it
 * with paints from the layer. Where a rim or ring is stroked along the box, the path is first
 * drawn in so that the stroke stays within it.
 */
#include <algorithm>
#include <cmath>

#include "baker/painters/Painters.h"

namespace baker {
namespace {

// Points are given with y upwards, while the canvas has y downwards, so the sign is turned. Fewer
// than two points fail, as they make no line.
std::vector<Point> pointsOf(Value list) {
  std::vector<Point> points;
  for (const Value value : list.list()) points.push_back({value.point().x, -value.point().y});
  if (points.size() < 2) fail("needs a list of [x, y] points");
  return points;
}

// How far a bubble that points down must turn to point to this side.
int quarterTurnsFor(const std::string& side) {
  // The place in this list is the number of quarter turns. It follows the canvas's direction of
  // rotation, in which down turns to left, then up, then right, so the order can't change.
  constexpr std::array<std::string_view, 4> kSides{"down", "left", "up", "right"};
  const auto found = std::ranges::find(kSides, side);
  if (found == kSides.end()) fail("\"tail\" is down, left, up or right");
  return found - kSides.begin();
}

}  // namespace

void paintDisc(Canvas& canvas, const Layer& layer) {
  const Paint rim = layer["rim"].paint("none");
  // An invisible rim counts as width 0, which lets the body fill the whole box.
  const double rimWidth = layer["rimWidth"].number(std::clamp(layer.box.shortSide() * 0.04, 1.5, 5.0)) * rim.visible();
  const double gloss = layer["gloss"].number();
  const Box body = layer.box.inset(rimWidth / 2);
  canvas.ellipse(body).fill(layer.subject.paint("panel"));
  if (gloss > 0) {
    canvas.ellipse(body.scaled(0.72, 0.46).moved(0, -body.height * 0.22))
        .fill(std::vector<Colour>{{1, 1, 1, 0.5 * gloss}, {1, 1, 1, 0}});
  }
  canvas.ellipse(body).stroke(rim, rimWidth);
}

void paintRing(Canvas& canvas, const Layer& layer) {
  const double width = layer["width"].number(4), from = layer["from"].number(), to = layer["to"].number(360);
  // A full ring follows the box and may be oval. A part of one is always an arc of a circle fitted
  // to the shorter side: for a side of 100 and width 4 its radius is 48.
  if (to - from >= 360) {
    canvas.ellipse(layer.box.inset(width / 2));
  } else {
    // Butt caps end the arc exactly at its angles; other caps would reach beyond them.
    cairo_set_line_cap(canvas.cairo(), CAIRO_LINE_CAP_BUTT);
    canvas.arc((layer.box.shortSide() - width) / 2, from, to);
  }
  canvas.stroke(layer.subject.paint("gold"), width);
}

void paintPolygon(Canvas& canvas, const Layer& layer) {
  canvas.polygon(pointsOf(layer.subject))
      .fillWithRim(layer["fill"].paint("gold"), layer["rim"].paint("none"), layer["rimWidth"].number(2));
}

void paintLine(Canvas& canvas, const Layer& layer) {
  // One length serves for both dashes and gaps. Zero must not reach cairo, which treats a pattern
  // of only zeros as an error.
  if (const double dash = layer["dash"].number(); dash > 0) cairo_set_dash(canvas.cairo(), &dash, 1, 0);
  canvas.line(pointsOf(layer.subject)).stroke(layer["fill"].paint("white"), layer["width"].number(2));
}

void paintBubble(Canvas& canvas, const Layer& layer) {
  const int turns = quarterTurnsFor(layer["tail"].text("down"));
  const double tail = layer["tailSize"].number(12), rimWidth = layer["rimWidth"].number(2);
  // Evens out the turn's effect on direction: a positive \"tailAt\" moves the tail right when it
  // points up or down, and up when it points left or right.
  const double shift = layer["tailAt"].number() * (turns == 0 || turns == 3 ? 1 : -1);
  // The bubble is built pointing down and then turned, so for a quarter turn to the side width and
  // height change places first.
  const Box whole = (turns % 2 ? Box{layer.box.height, layer.box.width} : layer.box).inset(rimWidth);
  const Box body{whole.width, whole.height - tail, 0, -tail / 2};
  {
    // The rotation ends with this block but the path stays, so the paint is laid on the bubble
    // unturned.
    const Canvas::Saved saved(canvas);
    canvas.rotate(90 * turns);
    // The tail's base lies 1 inside the body so that no gap shows between them.
    canvas.rounded(body, layer["radius"].number(14))
        .polygon({{shift - tail, body.bottom() - 1}, {shift + tail, body.bottom() - 1}, {shift, whole.bottom()}});
  }
  canvas.fillWithRim(layer.subject.paint("ivory"), layer["rim"].paint("gold"), rimWidth);
}

void paintStar(Canvas& canvas, const Layer& layer) {
  const int points = std::max(2.0, layer["points"].number(5));
  const double inner = layer["inner"].number(0.5), rimWidth = layer["rimWidth"].number(2);
  const Box box = layer.box.inset(rimWidth);
  std::vector<Point> corners;
  // Corners alternate between outer and inner reach, starting at the top. Five points give ten
  // corners, 36 degrees apart; with inner 0.5 every second one lies half as far out.
  for (int i = 0; i < 2 * points; ++i) {
    const double reach = (i % 2 ? inner : 1) / 2, angle = 180.0 * i / points * kDegree;
    corners.push_back({box.width * reach * std::sin(angle), -box.height * reach * std::cos(angle)});
  }
  canvas.polygon(corners).fillWithRim(layer.subject.paint("gold"), layer["rim"].paint("none"), rimWidth);
}

}  // namespace baker
