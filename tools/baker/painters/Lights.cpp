/*
 * Paints soft lights from radial fades: a glow, a fan of rays, a four-pointed sparkle and a night
 * backdrop dotted with coloured spots. The first three take the middle colour of the subject's
 * paint and shape its falloff with one shared helper, while the night scene builds its own stops.
 * Rays, sparkle and night change the canvas's scale, rotation or clip and leave it so.
 */
#include <cmath>
#include <random>

#include "baker/painters/Painters.h"

namespace baker {
namespace {

constexpr const char* kLightColours[] = {"#ffd152", "#ff6bcb", "#4fb8ff", "#ffb070", "#b07bff"};

// From full strength at the centre to nothing at the edge.
Paint fading(Colour colour, double steepness) {
  // The loop includes both ends, so there are 13 stops. With steepness 1.8 the first is 1, the
  // middle one 0.5^1.8, about 0.29, and the last 0; a higher steepness draws the light closer to
  // the centre.
  constexpr int kStops = 12;
  std::vector<Colour> stops;
  for (int i = 0; i <= kStops; ++i) {
    stops.push_back(colour.faded(std::pow((1 + std::cos(180.0 * i / kStops * kDegree)) / 2, steepness)));
  }
  return {stops, Paint::Flow::radial};
}

}  // namespace

void paintGlow(Canvas& canvas, const Layer& layer) {
  canvas.ellipse(layer.box).fill(fading(layer.subject.paint("amber").middle(), 1.3));
}

void paintRays(Canvas& canvas, const Layer& layer) {
  const int count = layer["count"].number(14);
  const Colour colour = layer.subject.paint("amber").middle();
  // From here the box reaches from -1 to 1 on both axes, so rays in a box that isn't square
  // stretch with it.
  canvas.scale(layer.box.width / 2, layer.box.height / 2);
  for (int i = 0; i < count; ++i) {
    // A ray fills 0.46 of its share of the circle: with 14 rays the step is about 25.7 degrees and
    // a ray about 11.8 wide. The line to the origin makes the arc a wedge.
    canvas.arc(1, (i - 0.23) * 360 / count, (i + 0.23) * 360 / count);
    cairo_line_to(canvas.cairo(), 0, 0);
  }
  // The wedges form one path and are filled together, so a single fade runs out from the common
  // centre. The 2 by 2 box is the unit circle's.
  fading(colour, 0.9).setAsSource(canvas.cairo(), {2, 2});
  cairo_fill(canvas.cairo());
  canvas.circle({}, 0.6).fill(fading(colour.lighter(0.4).faded(0.8), 1.4));
}

void paintSparkle(Canvas& canvas, const Layer& layer) {
  constexpr double kWaist = 0.07;
  const Colour colour = layer.subject.paint("cream").middle();
  canvas.scale(layer.box.width / 2, layer.box.height / 2);
  canvas.circle({}, 0.75).fill(fading(colour.faded(0.7), 1.8));
  cairo_move_to(canvas.cairo(), 0, -1);
  for (int arm = 0; arm < 4; ++arm) {
    // The quarter turn puts the next curve's start (0, -1) where this one ended (1, 0), so four
    // equal curves close the star. Control points near the centre make its sides hollow.
    cairo_curve_to(canvas.cairo(), kWaist, -2 * kWaist, 2 * kWaist, -kWaist, 1, 0);
    canvas.rotate(90);
  }
  canvas.fill({{colour.lighter(1), colour}, Paint::Flow::radial});
}

void paintNight(Canvas& canvas, const Layer& layer) {
  const Box box = layer.box;
  const int lights = layer["lights"].number(26);
  // Spots may lie close to the edge and would spill out of the box without this clip.
  canvas.rounded(box, 0).clip();
  layer.subject.paint("night")
      .flowing(Paint::Flow::radial)
      .setAsSource(canvas.cairo(), box.scaled(1.45, 1.8).moved(0, -box.height * 0.12));
  cairo_paint(canvas.cairo());

  std::mt19937 random(layer["seed"].number(7));
  // Dividing by 2^32 gives a share from 0 up to but not including 1. The same seed repeats the
  // same picture; each light takes four shares (x, y, strength, radius), so another call in the
  // loop would move the later lights.
  const auto share = [&] { return random() / 4294967296.0; };
  for (int i = 0; i < lights; ++i) {
    const Point at{box.left() + share() * box.width, box.top() + share() * box.height};
    const Colour colour = Paint(kLightColours[i % std::size(kLightColours)]).first().faded(0.07 + 0.13 * share());
    // Three equal stops keep the inner part of the spot even before it drops to nothing at the
    // edge.
    canvas.circle(at, 14 + 26 * share())
        .fill({{colour, colour, colour, colour.faded(0.85), colour.faded(0.3), colour.faded(0)}, Paint::Flow::radial});
  }
}

}  // namespace baker
