/*
 * Slides one sprite from wherever it last lay to the dealer's seat, and hides it without moving
 * it.
 */
#include "room/turns/DealerMark.h"

#include "engine/Actions.h"
#include "engine/Services.h"
#include "room/turns/TurnsRes.h"

namespace room {
namespace {

constexpr Vec2 kStartsAt{0, 180};
constexpr base::Seconds kMove = 0.3s;

}  // namespace

DealerMark::DealerMark() : Sprite(TurnsRes::Gaple_room_dealer) {
  setName("room.dealerMark");
  setPosition(engine::screen().center() + kStartsAt);
  hideBanker();
}

void DealerMark::showBanker(Vec2 at) {
  // A move still under way is stopped, or two would pull the mark to different places.
  stopAllActions();
  setVisible(true);
  run(engine::actions::moveTo(kMove, at));
}

void DealerMark::hideBanker() {
  stopAllActions();
  setVisible(false);
}

}  // namespace room
