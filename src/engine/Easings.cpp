/*
 * Maps progress from 0 to 1 onto eased progress. Most curves are written once, as the slow start,
 * and the helpers derive the slow end and the two-sided form from it; bounces are written from the
 * end instead.
 */
#include <cmath>
#include <numbers>

#include "engine/Actions.h"

namespace engine::actions {
namespace {

constexpr float kOvershoot = 1.70158f;

float mirrored(auto in, float t) { return 1 - in(1 - t); }

// Each half runs the curve at double speed and half height: 0.25 gives in(0.5) / 2, and 0.75 gives
// 1 - in(0.5) / 2, so they meet at one half.
float bothEnds(auto in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

// Dips below zero before it rises: about -0.088 at t = 0.5. Users must accept values outside 0 to
// 1.
float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float backOut(float t) { return mirrored(backIn, t); }
float backInOut(float t) { return bothEnds(backIn, t); }

float sineIn(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float sineOut(float t) { return mirrored(sineIn, t); }
float sineInOut(float t) { return bothEnds(sineIn, t); }

// The formula alone would start at 2^-10, about 0.001, rather than at 0.
float exponentialIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float exponentialOut(float t) { return mirrored(exponentialIn, t); }
float exponentialInOut(float t) { return bothEnds(exponentialIn, t); }

// A fall and three bounces, each a parabola a quarter as high as the one before.
float bounceOut(float t) {
  // Stretched so that the first fall lands at x = 1, and the bounces at 2, 2.5 and 2.75, which is
  // t = 1.
  const float x = t * 2.75f;
  const auto arc = [x](float peak, float height) { return (x - peak) * (x - peak) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.f / 4);
  if (x < 2.5f) return arc(2.25f, 1.f / 16);
  return arc(2.625f, 1.f / 64);
}
float bounceIn(float t) { return mirrored(bounceOut, t); }

Easing easeIn(float rate) {
  return [rate](float t) { return std::pow(t, rate); };
}

// The inverse power: rate 2 takes 0.25 to 0.5.
Easing easeOut(float rate) { return easeIn(1 / rate); }

Easing easeInOut(float rate) {
  return [rate](float t) { return bothEnds([rate](float u) { return std::pow(u, rate); }, t); };
}

}  // namespace engine::actions
