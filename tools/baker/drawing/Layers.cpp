/*
 * Turns a recipe into an image. render sets up a canvas with its origin in the middle and
 * drawLayers paints the list onto it, bottom first. A layer is placed, then either painted
 * straight onto the canvas or built in images of its own by drawWithEffects. Masks are lists of
 * layers too, so drawing can recurse. Parameters are read through Params along the way, and the
 * check for unknown ones comes after the painter has run.
 */
#include "baker/drawing/Layers.h"

#include <cmath>

#include "baker/painters/Painters.h"

namespace baker {
namespace {

constexpr double kDefaultHalo = 8;
constexpr int kEdgeDirections = 16;

// What is done to a layer's pixels once its painter has finished.
struct Effects {
  // Reads the effect keys even when an effect is off, which also marks them as known for
  // expectAllRead.
  explicit Effects(Params& layer)
      : opacity(layer["opacity"].number(1)),
        blur(layer["blur"].number()),
        shadow(layer["shadow"].number()),
        haloSize(layer["haloSize"].number(kDefaultHalo)),
        edgeWidth(layer["edgeWidth"].number(2)),
        grey(layer["grey"].flag()),
        erase(layer["erase"].flag()),
        halo(layer["halo"].paint("none")),
        edge(layer["edge"].paint("none")),
        tint(layer["tint"].paint("none")),
        mask(layer["mask"]) {}

  // haloSize and edgeWidth do not count, as they show nothing without a visible halo or edge.
  bool any() const {
    return opacity < 1 || blur > 0 || shadow > 0 || grey || erase || halo.visible() || edge.visible() ||
           tint.visible() || mask.given();
  }

  double opacity, blur, shadow, haloSize, edgeWidth;
  bool grey, erase;
  Paint halo, edge, tint;
  Value mask;
};

// A plain copy would share its pixels with the original, and the blur would reach both. Cropping
// to the full size gives an image to blur instead.
Image blurred(const Image& image, double radius) {
  Image copy = image.cropped({0, 0, image.width(), image.height()});
  copy.blur(radius);
  return copy;
}

void drawBackdrop(Canvas& canvas, const Image& body, const Effects& effects, Box box) {
  const double zoom = canvas.zoom();
  if (effects.shadow > 0) {
    // A shadow of 10 at zoom 2 is blurred by 14 and shifted by 10.
    canvas.putSilhouette(blurred(body, effects.shadow * zoom * 0.7), "black/55", box, {0, effects.shadow * zoom / 2});
  }
  if (effects.halo.visible()) {
    const Image light = blurred(body, effects.haloSize * zoom * 0.7);
    for (int pass = 0; pass < 2; ++pass) canvas.putSilhouette(light, effects.halo.middle(), box);
  }
  if (!effects.edge.visible()) return;
  // Sixteen copies of the shape, 22.5 degrees apart on a circle, add up to an outline around it.
  for (int i = 0; i < kEdgeDirections; ++i) {
    const double angle = 360.0 * i / kEdgeDirections * kDegree, reach = effects.edgeWidth * zoom;
    canvas.putSilhouette(body, effects.edge, box, {reach * std::cos(angle), reach * std::sin(angle)});
  }
}

void drawWithEffects(Canvas& canvas, const Canvas::Drawing& drawing, const Effects& effects, Box box) {
  Image body = canvas.aside([&](Canvas& layer) {
    drawing(layer);
    if (effects.mask.given()) layer.keepOnly(layer.aside([&](Canvas& mask) { drawLayers(mask, effects.mask); }));
    if (!effects.tint.visible()) return;
    // ATOP keeps the layer's own alpha, so the tint colours what was drawn and leaves the
    // transparent parts empty.
    cairo_set_operator(layer.cairo(), CAIRO_OPERATOR_ATOP);
    effects.tint.setAsSource(layer.cairo(), box);
    cairo_paint(layer.cairo());
  });
  // Grey comes after the tint, so a tint turns grey as well.
  if (effects.grey) body.turnGrey();
  if (effects.blur > 0) body.blur(effects.blur * canvas.zoom());
  // Backdrop and body are joined first, so that opacity fades them as one and the shadow does not
  // show through a faded body.
  const Image whole = canvas.aside([&](Canvas& layer) {
    drawBackdrop(layer, body, effects, box);
    layer.put(body);
  });
  // DEST_OUT takes away what lies below by the alpha of the new pixels; their colours do not
  // matter.
  if (effects.erase) cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_DEST_OUT);
  canvas.put(whole, effects.opacity);
}

// False when the layer is scaled to nothing, as an animation's first frame may be.
bool place(Canvas& canvas, Params& layer) {
  const Point at = layer["at"].point(), scale = layer["scale"].point({1, 1});
  const std::string flip = layer["flip"].text();
  if (flip.find_first_not_of("xy") != flip.npos) fail("\"flip\" is \"x\", \"y\" or \"xy\"");
  // Cairo goes into an error state on a matrix that cannot be inverted, so this must come before
  // the scaling.
  if (std::abs(scale.x * scale.y) < 1e-6) return false;
  // Recipes count y upwards and Cairo downwards. Moving before turning and scaling keeps "at" in
  // the units of the surroundings.
  canvas.translate(at.x, -at.y);
  canvas.rotate(layer["rotate"].number());
  canvas.scale(flip.starts_with('x') ? -scale.x : scale.x, flip.ends_with('y') ? -scale.y : scale.y);
  return true;
}

void drawLayer(Canvas& canvas, Params& layer, const std::string& painterName) {
  const Canvas::Saved saved(canvas);
  if (!place(canvas, layer)) return;
  const Point size = layer["size"].point();
  const Box box{size.x, size.y};
  const Effects effects(layer);
  const Painter painter = painterNamed(painterName);
  const auto drawing = [&](Canvas& on) {
    const Canvas::Saved untouched(on);
    painter(on, {layer[painterName], layer, box});
  };
  effects.any() ? drawWithEffects(canvas, drawing, effects, box) : drawing(canvas);
  // Has to follow the drawing, since the painter is handed the layer and may ask for further keys.
  layer.expectAllRead();
}

}  // namespace

void drawLayers(Canvas& canvas, Value layers) {
  for (const Value value : layers.list()) {
    Params layer(value);
    const std::string painter = layer["painter"].text();
    within(painter, [&] { drawLayer(canvas, layer, painter); });
  }
}

Image render(Value recipe) {
  Params picture(recipe);
  const Point size = picture["size"].point();
  const Image blank(std::lround(size.x), std::lround(size.y));
  Canvas canvas(blank);
  canvas.translate(blank.width() / 2.0, blank.height() / 2.0);
  const Image image = canvas.aside([&](Canvas& on) { drawLayers(on, picture["layers"]); });
  // Trimming narrows the width alone: ink from 12 to 88 in a 100 x 40 image gives 76 x 40.
  if (!picture["trim"].flag()) return image;
  const Image::Bounds ink = image.inkBounds();
  return image.cropped({ink.left, 0, ink.right, image.height()});
}

}  // namespace baker
