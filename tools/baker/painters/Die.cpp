/*
 * Draws a die either as one flat face or as a cube showing three. Both work in units where a face
 * runs from -1 to 1, so the same pip routine serves the flat face and, through a transform for
 * each side, the slanted ones.
 */
#include "baker/painters/Painters.h"
#include "baker/painters/Pips.h"

namespace baker {
namespace {

constexpr Box kFace{2, 2};

// The two faces that show beside each top face, in the order of 1 to 6.
constexpr int kNeighbours[6][2] = {{2, 3}, {3, 1}, {5, 6}, {1, 5}, {6, 3}, {4, 5}};

// Where the unit face lies on a cube seen from above one corner: top, left, right.
constexpr cairo_matrix_t kCubeFaces[] = {
    {0.44, 0.24, -0.44, 0.24, 0, -0.52}, {0.44, 0.24, 0, 0.52, -0.44, 0.24}, {0.44, -0.24, 0, 0.52, 0.44, 0.24}};

void drawPips(Canvas& canvas, int count) {
  for (const Point place : pipPlaces(count)) {
    canvas.circle({place.x * 0.47, place.y * 0.5}, count == 1 ? 0.36 : 0.19)
        .fill(count == 1 || count == 4 ? "crimson" : "ink");
  }
}

void drawCube(Canvas& canvas, int top, const Paint& paint) {
  // The check guards the table lookup below. The count defaults to 0, so a cube needs an explicit
  // number.
  if (top < 1 || top > 6) fail("a cube shows 1 to 6, not {}", top);
  const Colour edge = paint.last().darker(0.16);
  // This hexagon lies under the faces; as they are slightly inset, it shows between them as the
  // edges.
  canvas.polygon({{0, -0.87}, {0.76, -0.45}, {0.76, 0.45}, {0, 0.87}, {-0.76, 0.45}, {-0.76, -0.45}})
      .fillWithRim(edge, edge, 0.125);
  // Counts, shades and transforms share one order: top, left, right.
  const int counts[] = {top, kNeighbours[top - 1][0], kNeighbours[top - 1][1]};
  const Colour shades[] = {paint.first(), paint.middle().darker(0.02), paint.last().darker(0.07)};
  for (int face = 0; face < 3; ++face) {
    const Canvas::Saved saved(canvas);
    // The three transforms bring one corner of each face to (0, -0.04), where the sides meet.
    cairo_transform(canvas.cairo(), &kCubeFaces[face]);
    canvas.rounded(kFace.inset(0.04), 0.36).fill(shades[face]);
    drawPips(canvas, counts[face]);
  }
}

}  // namespace

void paintDie(Canvas& canvas, const Layer& layer) {
  const Paint paint = layer["fill"].paint("ivory");
  const int count = layer.subject.number(0);
  canvas.scale(layer.box.shortSide() / 2, layer.box.shortSide() / 2);
  if (layer["cube"].flag()) return drawCube(canvas, count, paint);
  // The dark face goes first and the lighter one, smaller and shifted up, covers most of it. That
  // leaves 0.11 of dark rim below but only 0.03 above, which looks like thickness.
  canvas.rounded(kFace, 0.42).fill(paint.last().darker(0.25));
  // Moves the pips along with the upper face.
  canvas.translate(0, -0.04);
  canvas.rounded(kFace.scaled(0.97, 0.93), 0.39).fill(paint);
  drawPips(canvas, count);
}

}  // namespace baker
