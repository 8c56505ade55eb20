/*
 * Paints a card table from the outside in: shadow, wooden rail with a light streak and dark edge,
 * felt, gold border, an optional line and faint lettering. Each outline is inset from the one
 * before, and its radius shrinks by the same amount to keep the curves parallel.
 */
#include "baker/drawing/Lettering.h"
#include "baker/painters/Painters.h"

namespace baker {

void paintTable(Canvas& canvas, const Layer& layer) {
  constexpr double kDepth = 16, kInnerShade = 12;
  const Box outer = layer.box.inset(kDepth * 0.6).moved(0, -kDepth * 0.4);
  // Half the shorter side gives fully round ends unless the layer sets a radius.
  const double radius = layer["radius"].number(outer.shortSide() / 2);
  const double rail = layer["rail"].number(outer.shortSide() * 0.058);
  const double lineInset = layer["line"].number(outer.shortSide() * 0.09);
  const Box felt = outer.inset(rail);

  canvas.shadow(outer, radius, kDepth);
  canvas.rounded(outer, radius).fill(layer["wood"].paint("wood"));
  canvas.rounded(outer.inset(rail * 0.3), radius - rail * 0.3)
      .stroke(std::vector<Colour>{{1, 0.9, 0.8, 0.13}, {1, 0.9, 0.8, 0.03}}, rail * 0.28);
  canvas.rounded(outer.inset(1), radius - 1).stroke("black/40", 2);

  layer.subject.paint("felt")
      .flowing(Paint::Flow::radial)
      .setAsSource(canvas.cairo(), felt.scaled(1.12, 1.35).moved(0, -felt.height * 0.06));
  cairo_fill(canvas.rounded(felt, radius - rail).cairo());
  // Strokes 2, 4 and so on to 12 wide all start at the felt's edge and overlap. The edge gets six
  // layers and the innermost strip one, which makes a soft shade.
  for (double width = 2; width <= kInnerShade; width += 2) {
    canvas.rounded(felt.inset(width / 2), radius - rail - width / 2).stroke("black/5", width);
  }
  canvas.rounded(felt, radius - rail).stroke("gold", 4);
  if (lineInset > 0) canvas.rounded(felt.inset(lineInset), radius - rail - lineInset).stroke("white/15", 2);
  drawText(canvas, layer["text"].text(),
           {.font = felt.height * 0.125, .weight = PANGO_WEIGHT_HEAVY, .fill = "white/10"},
           felt.scaled(0.5, 0.2).moved(0, felt.height * 0.22));
}

}  // namespace baker
