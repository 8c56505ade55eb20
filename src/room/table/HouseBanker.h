#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "room/table/DealerFigure.h"
#include "room/table/DealerTips.h"

namespace room {

class AnimManager;

// The house's banker at the top of a banker table, who breathes now and then and nods for a tip, or stands still;
// and the tip button beside it. Add it at the scene's origin.
class HouseBanker : public Node {
 public:
  struct Options {
    DealerFigure::Options figure;
    std::string_view still;  // a banker that never moves, in place of the figure
    Vec2 at;
    std::optional<Vec2> tipButtonAt;  // none: no tip button
    DealerTips::Route route;
    AnimManager* effects = nullptr;
    std::function<void()> onTip;
    std::string_view name = "room.banker";
  };

  explicit HouseBanker(const Options& options);

  // A tip flies from the seat (or the corner) to the banker; the game puts its chip on the node given.
  Node& tipped(std::optional<Vec2> from);
  // While a player banks, the house and its tip button stand aside.
  void showHouse(bool shown);
  void nod();

 private:
  Sprite& figure_;
  DealerFigure* moving_ = nullptr;
  Node* tipButton_ = nullptr;
  DealerTips* tips_ = nullptr;
};

}  // namespace room
