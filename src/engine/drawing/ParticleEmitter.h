#pragma once

#include <vector>

#include "base/Random.h"
#include "engine/drawing/ParticleEffect.h"

namespace engine {

// The motion of one running particle effect.
class ParticleEmitter {
 public:
  struct Particle {
    float progress() const { return age / life; }

    Vec2 birthplace;  // the emitter's place in its parent at the time
    Vec2 position, velocity;
    float age = 0, life = 0;
    float startSize = 0, endSize = 0;
    float rotation = 0, spin = 0, orbit = 0;
    const Picture* picture = nullptr;
  };

  ParticleEmitter(ParticleEffect effect, std::uint64_t seed);

  void restart();
  void stop() { emitting_ = false; }
  void advance(float seconds, Vec2 place);

  bool emitting() const { return emitting_; }
  const ParticleEffect& effect() const { return effect_; }
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void emit(float seconds, Vec2 place);
  Particle born(Vec2 place);
  void move(Particle& particle, float seconds) const;
  float roll(ParticleEffect::Range range);

  ParticleEffect effect_;
  base::Random random_;
  std::vector<Particle> particles_;
  bool emitting_ = true;
  double elapsed_ = 0;
  float owed_ = 0;  // particles due but not yet born
};

}  // namespace engine
