/*
 * Adds short-lived sprites and particles to a given layer and keeps no reference to them, since
 * each takes itself away when it is done.
 */
#include "room/turns/SeatEffects.h"

#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "room/table/WinEffect.h"
#include "room/turns/TurnsRes.h"

namespace room {
namespace {

using namespace engine::actions;
using namespace TurnsRes;

constexpr Vec2 kArrowSides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr float kArrowsMove = 20;
constexpr base::Seconds kArrowMove = 0.5s, kArrowRest = 0.2s;

}  // namespace

void playSeatMove(Node& layer, Vec2 seat, float reach) {
  for (const Vec2 side : kArrowSides) {
    // With a reach of 90 an arrow runs from 90 to 70 away from the seat's point.
    const Vec2 far = seat + side * reach, near = seat + side * (reach - kArrowsMove);
    auto& arrow = layer.add<Sprite>({.at = far}, side.x != 0 ? Gaple_seat_move_anim1 : Gaple_seat_move_anim);
    arrow.setFlippedX(side.x < 0);
    arrow.setFlippedY(side.y < 0);
    // The arrow is hidden on its way back out, so that both visible strokes point inwards.
    arrow.run(sequence(moveTo(kArrowMove, near), vanish(), moveTo(kArrowRest, far), appear(), moveTo(kArrowMove, near),
                       removeSelf()));
  }
}

void winAnim(Node& layer, Vec2 seat) { layer.add<WinEffect>({.at = seat, .name = "room.winner"}, kDominoWin); }

void playParticles(Node& layer, std::string_view effect, Vec2 at) {
  layer.add<engine::Particles>({.at = at}, effect).removeWhenDone();
}

}  // namespace room
