#pragma once

#include <optional>

#include "engine/Sprite.h"

namespace engine {

// Shows a share of a picture, anchored at its centre. It starts at 0 percent.
class ProgressTimer : public Sprite {
 public:
  // The radial kinds start at twelve o'clock.
  enum class Sweep { Clockwise, Anticlockwise };

  // Grows out of `origin`, a point of the picture in shares of its size, along the axes that are on.
  struct Bar {
    Vec2 origin{0, 0.5f};
    bool alongX = true, alongY = false;
  };
  static constexpr Bar kLeftToRight{{0, 0.5f}, true, false}, kRightToLeft{{1, 0.5f}, true, false};
  static constexpr Bar kBottomToTop{{0.5f, 0}, false, true}, kTopToBottom{{0.5f, 1}, false, true};

  explicit ProgressTimer(Picture picture, Sweep sweep = Sweep::Clockwise);
  ProgressTimer(Picture picture, const Bar& bar);

  float percentage() const { return percentage_; }
  // Held to 0..100.
  void setPercentage(float percentage);

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  void drawBar(Canvas& canvas, const DrawState& state) const;
  void drawSector(Canvas& canvas, const DrawState& state) const;

  std::optional<Bar> bar_;
  Sweep sweep_ = Sweep::Clockwise;
  float percentage_ = 0;
};

}  // namespace engine
