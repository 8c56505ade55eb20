#include "room/turns/SeatEffects.h"

#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "room/turns/TurnsRes.h"

namespace room {
namespace {

using namespace engine::actions;
using namespace TurnsRes;

constexpr Vec2 kArrowSides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr float kArrowFar = 90, kArrowNear = 70;
constexpr base::Seconds kArrowMove = 0.5s, kArrowRest = 0.2s, kWinnerTime = 3s;
constexpr float kPlateSwollen = 1.04f, kPlateShrunk = 0.96f;
constexpr Vec2 kLightOffset{0, -40};

}  // namespace

void playSeatMove(Node& layer, Vec2 seat) {
  for (const Vec2 side : kArrowSides) {
    const Vec2 far = seat + side * kArrowFar, near = seat + side * kArrowNear;
    auto& arrow = layer.add<Sprite>({.at = far}, side.x != 0 ? Gaple_seat_move_anim1 : Gaple_seat_move_anim);
    arrow.setFlippedX(side.x < 0);
    arrow.setFlippedY(side.y < 0);
    arrow.run(sequence(moveTo(kArrowMove, near), vanish(), moveTo(kArrowRest, far), appear(), moveTo(kArrowMove, near),
                       removeSelf()));
  }
}

void winAnim(Node& layer, Vec2 seat) {
  layer.add<Sprite>({.at = seat}, Gaple_room_circle2).run(sequence(rotateBy(kWinnerTime, 360), removeSelf()));
  playParticles(layer, Gpale_star, seat);
  auto& plate = layer.add<Sprite>({.at = seat, .name = "room.winner"}, Gaple_winner_bg);
  plate.add<Sprite>({.at = plate.center()}, Gaple_winner);
  plate.run(sequence(scaleTo(0.5s, kPlateSwollen), scaleTo(1s, kPlateShrunk), scaleTo(1s, kPlateSwollen),
                     scaleTo(0.5s, 1), removeSelf()));
  playParticles(layer, Gaple_winner_partical, seat);
  playParticles(layer, Gaple_result_light, seat + kLightOffset);
}

void playParticles(Node& layer, std::string_view effect, Vec2 at) {
  layer.add<engine::Particles>({.at = at}, effect).removeWhenDone();
}

}  // namespace room
