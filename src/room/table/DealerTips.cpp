/*
 * Moves a node from a seat to the dealer and plays the answers when it arrives. The heart is one
 * sprite reused for each tip, while the flying node is made anew and removes itself.
 */
#include "room/table/DealerTips.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Services.h"
#include "engine/Sheet.h"
#include "room/anim/AnimManager.h"
#include "room/table/DealerFigure.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr int kHeartFrames = 15, kKiss = 1;
constexpr base::Seconds kHeartWaits = 0.5s, kHeartBeats = 1s;

std::vector<Picture> heartFrames() {
  const engine::Sheet sheet("image/diceyxxroom/hilo_heart.sheet");
  return engine::numberedFrames("#hilo_heart_%s.png", 1, kHeartFrames);
}

}  // namespace

DealerTips::DealerTips(DealerFigure* dealer, AnimManager& effects, const Route& route)
    : dealer_(dealer),
      effects_(effects),
      route_(route),
      heartFrames_(heartFrames()),
      heart_(add<Sprite>({.at = route.heartAt, .name = "dealer.heart", .visible = false}, heartFrames_.front())) {}

// The node given back is gone once the flight ends, so the caller must not keep it.
Node& DealerTips::launch(std::optional<Vec2> from) {
  Node& tip = add({.at = from.value_or(Vec2{0, engine::screen().top()}), .name = "dealer.tip"});
  const auto arrive = [this, from] {
    if (route_.thanks && dealer_) {
      hiloHeart();
      dealer_->nod();
    }
    // The kiss returns to the seat even when `thanks` is off or there is no dealer.
    if (from) effects_.playHddj(route_.dealerAt, *from, kKiss);
  };
  tip.run(sequence(moveTo(route_.flight, route_.dealerAt).eased(exponentialInOut), call(arrive), removeSelf()));
  return tip;
}

void DealerTips::hiloHeart() {
  // A tip that lands while the heart waits or beats hides it and starts the half second again.
  heart_.stopAllActions();
  heart_.setVisible(false);
  heart_.run(sequence(delay(kHeartWaits), appear(), call([this] {
                        heart_.setOpacity(255);
                        AnimManager::playBankerHeartAnim(heart_, heartFrames_, kHeartBeats / kHeartFrames);
                      })));
}

}  // namespace room
