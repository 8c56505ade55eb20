#pragma once

#include <string_view>
#include <vector>

#include "base/Time.h"
#include "room/Types.h"

namespace room {

// The seconds left to bet at a banker table, stepped once a second. It draws the start value, then each second the
// value and one less, down to the last value it draws; the second after that it hides. Near the end it warns with a
// sound and shakes; a clock with a hand swings it while it runs.
class BettingClock : public Node {
 public:
  struct Frames {
    std::string_view sheet, frames;  // %s counts from 1
    int count = 0;
    base::Seconds perFrame{};
  };
  struct Options {
    std::string_view face;
    std::string_view hand;  // none: no swinging hand
    Vec2 digitsAt;          // from the face's centre
    float digitsSize = 30;
    int lastShown = 0;
    int warnFrom = 5;  // the warnings sound from here down to the last value
    bool warns = true;
    Frames shake;  // from `warnFrom` on, until it hides
    std::string_view name = "room.clock";
  };

  explicit BettingClock(const Options& options);

  void start(int seconds);
  // It hides at the next step.
  void stop();
  // What it shows; nothing while hidden.
  int secondsLeft() const { return isVisible() ? shown_ : 0; }
  bool isShaking() const { return shaking_; }

 private:
  void step();
  void hide();

  Options options_;
  Sprite& face_;
  Sprite* hand_ = nullptr;
  Label& digits_;
  std::vector<Picture> shakeFrames_;
  int next_ = kIdle, shown_ = 0;
  bool shaking_ = false;
  static constexpr int kIdle = -1000;
};

}  // namespace room
