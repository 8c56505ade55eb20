/*
 * Moves the particles of one effect and bears new ones. Each step ages and moves the living, drops
 * those whose life is over and only then emits, so dead particles make room under the limit and
 * newborn ones first move in the next step. Fractions of a particle are carried between steps in
 * owed_.
 */
#include "engine/drawing/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/Placing.h"

namespace engine {
namespace {

// Keeps progress(), which divides by life, from dividing by zero.
constexpr float kShortestLife = 0.01f;

Vec2 turnedClockwise(Vec2 vector, float degrees) { return placing({}, degrees).apply(vector); }

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleEffect effect, std::uint64_t seed)
    : effect_(std::move(effect)), random_(seed) {
  restart();
}

// The burst is only owed here and is born in the next advance(). The random numbers are not
// reseeded, so they run on from the last run.
void ParticleEmitter::restart() {
  particles_.clear();
  emitting_ = true;
  elapsed_ = 0;
  owed_ = static_cast<float>(effect_.burst);
}

void ParticleEmitter::advance(float seconds, Vec2 place) {
  for (Particle& particle : particles_) move(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) emit(seconds, place);
}

void ParticleEmitter::emit(float seconds, Vec2 place) {
  owed_ += effect_.rate * seconds;
  // At a rate of 30, a step of 0.05 seconds owes 1.5: one is born and 0.5 waits.
  for (; owed_ >= 1 && std::ssize(particles_) < effect_.limit; --owed_) particles_.push_back(born(place));
  // Drops whole particles that the limit held back; otherwise they would pour out as soon as
  // places came free.
  owed_ -= std::floor(owed_);
  elapsed_ += seconds;
  // Without a rate this ends after one step, which leaves just the burst. Without a duration it
  // goes on until stop().
  emitting_ = effect_.rate > 0 && (!effect_.duration || elapsed_ < *effect_.duration);
}

ParticleEmitter::Particle ParticleEmitter::born(Vec2 place) {
  const float angle = roll(effect_.angle);
  // Start offset and speed share this direction, so a particle leaves straight outward from its
  // scattered centre.
  const Vec2 direction = turnedClockwise({1, 0}, -angle);
  const Vec2 scatter{effect_.area.x * roll({-0.5f, 0.5f}), effect_.area.y * roll({-0.5f, 0.5f})};
  return {.birthplace = place,
          .position = scatter + direction * roll(effect_.radius),
          .velocity = direction * roll(effect_.speed),
          .life = std::max(roll(effect_.life), kShortestLife),
          .startSize = roll(effect_.startSize),
          .endSize = roll(effect_.endSize),
          .rotation = roll(effect_.rotation) + (effect_.aligned ? 90 - angle : 0),
          .spin = roll(effect_.spin),
          .orbit = roll(effect_.orbit),
          .picture = &random_.pick(effect_.pictures)};
}

void ParticleEmitter::move(Particle& particle, float seconds) const {
  particle.age += seconds;
  // With a drag of 5, a step of 0.3 seconds would give a factor of -0.5 and throw the particle
  // backwards; the floor of 0 stops it instead.
  particle.velocity = (particle.velocity + effect_.gravity * seconds) * std::max(0.0f, 1 - effect_.drag * seconds);
  particle.position = particle.position + particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
  if (particle.orbit == 0) return;
  const float turn = particle.orbit * seconds;
  // Positions count from the birthplace, so this circles around it. The velocity turns along, or
  // the path would not bend with the orbit.
  particle.position = turnedClockwise(particle.position, turn);
  particle.velocity = turnedClockwise(particle.velocity, turn);
  if (effect_.aligned) particle.rotation += turn;
}

float ParticleEmitter::roll(ParticleEffect::Range range) {
  return static_cast<float>(random_.uniform(range.least, range.most));
}

}  // namespace engine
