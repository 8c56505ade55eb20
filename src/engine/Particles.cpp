/*
 * Steps a particle emitter once per frame and draws its live particles, each scaled, rotated and
 * tinted by its age. The emitter holds all the state of the effect; the node supplies the time,
 * its position and the drawing.
 */
#include "engine/Particles.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Services.h"
#include "engine/drawing/ParticleEmitter.h"
#include "engine/drawing/Placing.h"

namespace engine {
namespace {

// After a stall the effect goes on where it was, rather than emitting all that it owes in one clump.
constexpr base::Seconds kLongestStep = 0.1s;

Color toColor(const ParticleEffect::Shade& shade) {
  const auto channel = [&](int index) { return static_cast<std::uint8_t>(shade[index]); };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

Particles::Particles(std::string_view path)
    : emitter_(std::make_unique<ParticleEmitter>(ParticleEffect::from(services().textures.description(path)),
                                                 services().random.next())) {
  setUpdating(true);
}

// Defined here because the header only declares ParticleEmitter, and the owning pointer needs the
// whole type to delete it.
Particles::~Particles() = default;

void Particles::stop() { emitter_->stop(); }

void Particles::restart() { emitter_->restart(); }

bool Particles::emitting() const { return emitter_->emitting(); }

int Particles::particleCount() const { return static_cast<int>(emitter_->particles().size()); }

void Particles::update(base::Seconds elapsed) {
  emitter_->advance(static_cast<float>(std::min(elapsed, kLongestStep).count()), position());
  if (removeWhenDone_ && !emitting() && particleCount() == 0) removeFromParent();
}

void Particles::draw(Canvas& canvas, const DrawState& state) {
  const ParticleEffect& effect = emitter_->effect();
  // Birthplaces are in the parent's space, but drawing starts from the node's own. The inverse
  // cancels the node's movement, so a trail stays where it was emitted.
  const Affine fromParent = transform().inverse();
  for (const auto& particle : emitter_->particles()) {
    if (!*particle.picture) continue;
    const Size natural = particle.picture->size();
    // Sizes are widths, and the height keeps its proportion: halfway from 20 to 40 is 30, so a
    // picture 60 wide is drawn at 0.5.
    const float scale = std::lerp(particle.startSize, particle.endSize, particle.progress()) / natural.width;
    const Vec2 at = effect.trail ? particle.position + fromParent.apply(particle.birthplace) : particle.position;
    const DrawState own{state.transform * placing(at, particle.rotation, {scale, scale}), state.opacity,
                        state.tint * toColor(effect.shadeAt(particle.progress()))};
    canvas.draw(*particle.picture, Rect::around({}, natural), own, effect.blend);
  }
}

}  // namespace engine
