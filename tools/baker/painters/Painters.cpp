/*
 * Finds the function that paints a layer from the name the layer gives, and holds the painter for
 * groups, which hands its subject back to drawLayers so that layers can nest.
 */
#include "baker/painters/Painters.h"

#include "baker/drawing/Layers.h"

namespace baker {
namespace {

void paintGroup(Canvas& canvas, const Layer& layer) {
  if (!layer["clip"].flag()) return drawLayers(canvas, layer.subject);
  canvas.rounded(layer.box, 0).clip();
  // Draws the layers on a canvas of their own and puts the result through the clip as one picture,
  // rather than clipping layer by layer.
  canvas.put(canvas.aside([&](Canvas& inside) { drawLayers(inside, layer.subject); }));
}

// Searched from the top for an exact match, so the alphabetical order is for readers only. A new
// painter can be named in a layer once it has an entry here.
constexpr std::pair<std::string_view, Painter> kPainters[] = {
    {"bubble", paintBubble},
    {"button", paintButton},
    {"card", paintCard},
    {"cards", paintCards},
    {"chip", paintChip},
    {"coin", paintCoin},
    {"die", paintDie},
    {"disc", paintDisc},
    {"domino", paintDomino},
    {"dominoes", paintDominoes},
    {"frame", paintFrame},
    {"glow", paintGlow},
    {"gradient", paintGradient},
    {"group", paintGroup},
    {"line", paintLine},
    {"night", paintNight},
    {"page", paintPage},
    {"panel", paintPanel},
    {"pictogram", paintPictogram},
    {"pile", paintPile},
    {"pip", paintPip},
    {"plate", paintPlate},
    {"polygon", paintPolygon},
    {"rays", paintRays},
    {"ribbon", paintRibbon},
    {"ring", paintRing},
    {"sparkle", paintSparkle},
    {"star", paintStar},
    {"svg", paintSvg},
    {"table", paintTable},
    {"text", paintText},
    {"tile", paintTile},
    {"title", paintTitle},
    {"well", paintWell},
};

}  // namespace

// An unknown name ends in fail, which must not return, as there is no painter to give back.
Painter painterNamed(std::string_view name) {
  for (const auto& [known, painter] : kPainters) {
    if (known == name) return painter;
  }
  fail("there is no such painter or template (a layer's first key names it)");
}

}  // namespace baker
