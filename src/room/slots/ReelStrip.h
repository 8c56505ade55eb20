#pragma once

#include <functional>
#include <vector>

#include "engine/Sprite.h"
#include "room/Types.h"

namespace room {

// How a strip moves: its passes, one symbol's step, and the offsets at which a pass ends and the strip then waits.
// An offset is the strip's origin from the centre of the reel's window.
struct StripMotion {
  base::Seconds pass{};
  float step = 0;
  float end = 0, park = 0;
};

// One column of symbol pictures on a slot reel, moved as one node: the pictures stand a step apart from `firstAt`
// upwards, and a moving strip carries them down through the window.
class ReelStrip : public engine::Node {
 public:
  static constexpr float kAccelerateRate = 2.5f, kLandRate = 1.5f;

  ReelStrip(const std::vector<engine::Picture>& pictures, float firstAt, StripMotion motion);

  // From wherever it stands to the end of a pass, easing in or at an even speed; then it waits at the parking offset,
  // hidden, and calls done.
  void pass(bool accelerating, std::function<void()> done);
  // Shown, and eased out to the offset.
  void land(float offset, std::function<void()> done);
  void stop() { stopAllActions(); }

  float offset() const { return y(); }
  engine::Sprite& picture(int index) const { return *pictures_.at(index); }

 private:
  StripMotion motion_;
  std::vector<engine::Sprite*> pictures_;
};

// A reel of two strips: the first shows at rest and lands, the second runs the middle pass. A spin runs the first
// accelerating, the second even, then lands the first; `renew` may replace the first before it lands.
class Reel : public engine::Node {
 public:
  using MakeStrip = std::function<std::unique_ptr<ReelStrip>()>;

  Reel(std::unique_ptr<ReelStrip> first, std::unique_ptr<ReelStrip> second);

  struct Spin {
    float landAt = 0;
    MakeStrip renew;               // none keeps the first strip
    std::function<void()> midway;  // as the landing starts
    std::function<void()> done;
  };
  void spin(Spin spin);
  void stop();

  ReelStrip& first() const { return *first_; }
  ReelStrip& second() const { return *second_; }

 private:
  void land(const Spin& spin);

  ReelStrip* first_;
  ReelStrip* second_;
};

}  // namespace room
