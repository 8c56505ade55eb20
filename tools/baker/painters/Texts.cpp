/*
 * Draws titles, plain text and pictograms. Titles and texts differ only in the style they start
 * from; one shared function then lays the layer's own settings over it and draws.
 */
#include "baker/drawing/Lettering.h"
#include "baker/painters/Painters.h"

namespace baker {
namespace {

constexpr double kFontPerHeight = 0.74;
constexpr double kWrappedFont = 24;

Align alignOf(const std::string& name) {
  if (name == "left") return Align::left;
  if (name == "right") return Align::right;
  if (name != "center") fail("\"align\" is left, center or right");
  return Align::centre;
}

double fontOf(const Layer& layer) {
  // A single line takes its size from the box, 74 for a height of 100. Wrapped text has an unknown
  // number of lines, so it starts from a fixed size.
  return layer["font"].number(layer["wrap"].flag() ? kWrappedFont : layer.box.height * kFontPerHeight);
}

void drawStyled(Canvas& canvas, const Layer& layer, TextStyle style) {
  // Fill and outline replace the style's own only when given, so a title keeps its look otherwise.
  if (const Value fill = layer["fill"]; fill.given()) style.fill = Paint(fill);
  if (const Value outline = layer["outline"]; outline.given()) style.outline = Paint(outline);
  // Must follow the choice of outline: an invisible one makes the width 0, whatever the layer asks
  // for.
  style.outlineWidth = layer["outlineWidth"].number(titleStyle(style.font).outlineWidth) * style.outline.visible();
  style.weight = layer["weight"].number(style.weight);
  style.italic = layer["italic"].flag();
  style.align = alignOf(layer["align"].text("center"));
  style.wrap = layer["wrap"].flag();
  style.fit = layer["fit"].flag(true);
  drawText(canvas, layer.subject.text(), style, layer.box);
}

}  // namespace

void paintTitle(Canvas& canvas, const Layer& layer) { drawStyled(canvas, layer, titleStyle(fontOf(layer))); }
void paintText(Canvas& canvas, const Layer& layer) { drawStyled(canvas, layer, {.font = fontOf(layer)}); }
void paintPictogram(Canvas& canvas, const Layer& layer) { drawPictogram(canvas, layer.subject.text(), layer.box); }

}  // namespace baker
