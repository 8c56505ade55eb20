#pragma once

#include <string_view>
#include <vector>

#include "base/Time.h"
#include "engine/Sprite.h"
#include "room/Types.h"

namespace room {

// The dealer behind a table: she idles now and then, nods for a tip and knocks when the player is slow.
class DealerFigure : public Sprite {
 public:
  struct Clip {
    std::string_view sheet, frames;  // %s in `frames` counts from 1
    int count = 0;
    base::Seconds perFrame{};
    int times = 1;
  };
  struct Options {
    Clip idle, nod, knock;
    base::Seconds shortestRest = 3s, longestRest = 7s;
  };

  explicit DealerFigure(const Options& options);

  void nod() { playThenRest(nod_); }
  void knock() { playThenRest(knock_); }

 private:
  struct Motion {
    explicit Motion(const Clip& from);

    Clip clip;
    std::vector<Picture> frames;
  };

  void playThenRest(const Motion& motion);
  void rest();

  base::Seconds shortestRest_, longestRest_;
  Motion idle_, nod_, knock_;
};

// The house dealer that the banker tables share: her sheets, which a room loads first, and her clips.
inline constexpr std::string_view kHouseDealerBreath = "image/diceyxxroom/banker_breath_anim.sheet";
inline constexpr std::string_view kHouseDealerNod = "image/diceyxxroom/banker_head_anim.sheet";
inline constexpr DealerFigure::Options kHouseDealer{
    .idle = {kHouseDealerBreath, "#banker_breath_anim_%s.png", 6, 0.15s},
    .nod = {kHouseDealerNod, "#banker_head_anim_%s.png", 19, 0.9s / 19},
    .knock = {kHouseDealerBreath, "#banker_breath_anim_%s.png", 6, 0.15s}};

}  // namespace room
