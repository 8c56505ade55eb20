/*
 * Reads a particle description from JSON and blends a particle's colour from the shades in it.
 * Reading fills gaps with fallbacks and leaves at least one picture and one shade, which shadeAt()
 * and the emitter's choice of pictures depend on.
 */
#include "engine/drawing/ParticleEffect.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr int kDefaultLimit = 300, kHighestLimit = 5000;
constexpr float kDefaultSize = 16;
constexpr ParticleEffect::Shade kWhiteShade{255, 255, 255, 255};

float number(const base::Json& json, float fallback = 0) { return static_cast<float>(json.asDouble(fallback)); }

// An array gives both ends, and a single number gives a range without spread: 5 becomes {5, 5}.
// Null takes the fallback.
ParticleEffect::Range range(const base::Json& json, ParticleEffect::Range fallback = {}) {
  if (json.isArray()) return {number(json[0]), number(json[1])};
  return json.isNull() ? fallback : ParticleEffect::Range{number(json), number(json)};
}

// From "#rrggbb" or "#rrggbbaa".
ParticleEffect::Shade shade(const std::string& hex) {
  // Starting from white leaves alpha at 255 when the text has none.
  ParticleEffect::Shade result = kWhiteShade;
  // A channel is read only when both its digits are there: the 7 characters of "#rrggbb" allow
  // channels 0 to 2, while alpha needs 9.
  for (std::size_t channel = 0; channel < result.size() && 2 * channel + 3 <= hex.size(); ++channel) {
    const char* digits = hex.data() + 1 + 2 * channel;
    std::uint8_t value = 0;
    // A pair that does not start with a hex digit leaves the value at 0.
    std::from_chars(digits, digits + 2, value, 16);
    result[channel] = value;
  }
  return result;
}

}  // namespace

ParticleEffect ParticleEffect::from(const base::Json& json) {
  // Any blend other than "normal" is additive. A negative rate becomes 0, and a limit of 8000 is
  // cut to 5000.
  ParticleEffect effect{
      .blend = json["blend"].asString() == "normal" ? Blend::Normal : Blend::Additive,
      .duration = json["duration"].toDouble(),
      .rate = std::max(0.0f, number(json["rate"])),
      .burst = json["burst"].asInt(),
      .limit = std::clamp(json["limit"].asInt(kDefaultLimit), 0, kHighestLimit),
      .life = range(json["life"], {1, 1}),
      .radius = range(json["radius"]),
      .angle = range(json["angle"], {0, 360}),
      .speed = range(json["speed"]),
      .orbit = range(json["orbit"]),
      .startSize = range(json["size"][0], {kDefaultSize, kDefaultSize}),
      .endSize = range(json["size"][1], {kDefaultSize, kDefaultSize}),
      .rotation = range(json["rotation"]),
      .spin = range(json["spin"]),
      .area = {number(json["area"][0]), number(json["area"][1])},
      .gravity = {number(json["gravity"][0]), number(json["gravity"][1])},
      .drag = number(json["drag"]),
      .aligned = json["aligned"].asBool(),
      .trail = json["trail"].asBool(),
  };
  for (const base::Json& name : json["picture"].items()) effect.pictures.emplace_back(name.asString());
  // Without a list of names the value itself is taken as the one name, so there is always an entry
  // to pick.
  if (effect.pictures.empty()) effect.pictures.emplace_back(json["picture"].asString());
  for (const base::Json& color : json["colors"].items()) effect.shades.push_back(shade(color.asString()));
  if (effect.shades.empty()) effect.shades.push_back(kWhiteShade);
  return effect;
}

// Expects a progress from 0 to 1. With three shades, 0.75 gives place 1.5, halfway between the
// second and the third.
ParticleEffect::Shade ParticleEffect::shadeAt(float progress) const {
  const float place = progress * static_cast<float>(shades.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  // At progress 1 the place is the last shade itself; the minimum keeps the next index inside the
  // list. A single shade blends with itself.
  const Shade &from = shades[before], &to = shades[std::min(before + 1, shades.size() - 1)];
  Shade result;
  for (std::size_t channel = 0; channel < result.size(); ++channel)
    result[channel] = std::lerp(from[channel], to[channel], place - before);
  return result;
}

}  // namespace engine
