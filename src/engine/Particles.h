#pragma once

#include <memory>
#include <string_view>

#include "base/Time.h"
#include "engine/Node.h"

namespace engine {

// Plays a ".particles" effect (see docs/formats.md) around its position. It starts at once.
class Particles : public Node {
 public:
  explicit Particles(std::string_view path);
  ~Particles() override;

  // Emits no more; the particles in the air live out their lives.
  void stop();
  // Clears the air and starts from the beginning.
  void restart();
  // Removes the node once it has stopped emitting and its last particle has died.
  void removeWhenDone() { removeWhenDone_ = true; }

  bool emitting() const;
  int particleCount() const;

 protected:
  void update(base::Seconds elapsed) override;
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  std::unique_ptr<class ParticleEmitter> emitter_;
  bool removeWhenDone_ = false;
};

}  // namespace engine
