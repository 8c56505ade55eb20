#pragma once

#include <optional>
#include <vector>

#include "base/Time.h"
#include "room/Types.h"

namespace room {

class AnimManager;
class DealerFigure;

// Flies tips to the dealer, who answers each with a heart, a nod and a kiss. Add it at the scene's origin.
class DealerTips : public Node {
 public:
  struct Route {
    Vec2 dealerAt, heartAt;
    base::Seconds flight{};
    // The dealer answers with a heart and a nod; without, only the kiss comes back.
    bool thanks = true;
  };

  DealerTips(DealerFigure& dealer, AnimManager& effects, const Route& route) : DealerTips(&dealer, effects, route) {}
  // Without a dealer figure there is nobody to nod.
  DealerTips(DealerFigure* dealer, AnimManager& effects, const Route& route);

  // Gives the flying node, for the game to put its chip on. A tip from no seat comes from the top left corner and gets
  // no kiss.
  Node& launch(std::optional<Vec2> from);

 private:
  void hiloHeart();

  DealerFigure* dealer_;
  AnimManager& effects_;
  Route route_;
  std::vector<Picture> heartFrames_;
  Sprite& heart_;
};

}  // namespace room
