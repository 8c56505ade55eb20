#pragma once

#include <optional>

#include "games/dice/Variant.h"

namespace room {
class AnimManager;
class DealerFigure;
class DealerTips;
}  // namespace room

namespace dice {

// The house's banker at the top of the table, who breathes now and then and nods for a tip, and the tip button.
class Banker : public room::Node {
 public:
  static constexpr std::string_view kBreathSheet = "image/diceyxxroom/banker_breath_anim.sheet";
  static constexpr std::string_view kNodSheet = "image/diceyxxroom/banker_head_anim.sheet";

  struct Options {
    const Variant* variant = nullptr;
    room::AnimManager* effects = nullptr;
    std::function<void()> onTip;
  };

  explicit Banker(const Options& options);

  // A tip flies from the seat (or the corner) to the banker, who nods when it arrives.
  void tipped(std::optional<Vec2> from, std::int64_t amount);

 private:
  room::DealerFigure& figure_;
  room::DealerTips& tips_;
};

}  // namespace dice
