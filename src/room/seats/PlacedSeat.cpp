/*
 * Adds a win-streak fire and a winner's ring to a seat placed by a shared SeatLayout. The layout
 * decides what can appear: without fireAt there is no fire, and without glow playWinnerGlow does
 * nothing. SeatView calls the two hooks when the seat is filled or emptied, which settles the
 * plate's visibility and puts the fire out.
 */
#include "room/seats/PlacedSeat.h"

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "room/seats/AmountPlate.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::string_view kFires[] = {"image/diceyxxroom/fire_small.png", "image/diceyxxroom/fire_nomal.png",
                                       "image/diceyxxroom/fire_big.png"};
constexpr float kFlameScales[] = {0.4f, 0.6f, 0.8f};
constexpr int kFirstFire = 2, kLastFire = 4, kFireTimer = 11;
constexpr base::Seconds kFlicker = 0.25s, kGlowHalf = 1s;
constexpr std::string_view kGlowStars = "image/pokdengroom/star.particles";
constexpr std::string_view kGlowSparks = "image/pokdengroom/winner_partical.particles";
constexpr std::string_view kGlowLight = "image/pokdengroom/result_light.particles";

}  // namespace

// The layout is kept by reference, so it must outlive the seat.
PlacedSeat::PlacedSeat(Place place, const SeatLayout& layout)
    : SeatView(place, layout.look(place, false), layout.look(place, true)), layout_(layout) {
  setPosition(layout.point(place));
}

void PlacedSeat::onFilled() { plate().setVisible(!isOwn() || !layout_.hidesOwnPlate); }

void PlacedSeat::onEmptied() { showFire(0); }

bool PlacedSeat::isFireShown() const { return fire_ && fire_->isVisible(); }

void PlacedSeat::showFire(int level) {
  if (!layout_.fireAt) return;
  fireLevel_ = level;
  // A fire still waiting to appear loses its timer before its sprite goes; otherwise the old timer
  // could reveal the next fire too early.
  stopAction(kFireTimer);
  fire_.remove();
  if (level < kFirstFire || level > kLastFire) return;
  // Level 3 gives index 1: the middle picture, flickering between 1 and 1 + 0.6 / 4 = 1.15.
  const std::size_t size = static_cast<std::size_t>(level - kFirstFire);
  Sprite& fire = add<Sprite>(
      {.at = layout_.fireAt(place(), level), .z = 6, .name = base::fill("%s.fire", name()), .visible = false},
      kFires[size]);
  fire_ = fire;
  // The flame flickers about its size.
  const float flame = 1 + kFlameScales[size] / 4;
  fire.run(forever(sequence(scaleTo(kFlicker, flame), scaleTo(kFlicker, 1))));
  run(sequence(delay(kFireAfter), call([this] {
                 if (fire_) fire_->setVisible(true);
               })),
      kFireTimer);
}

void PlacedSeat::playWinnerGlow() {
  if (layout_.glow.empty()) return;
  const float scale = isOwn() ? layout_.ownGlowScale : 1;
  // The ring turns about once in two seconds and then removes itself.
  add<Sprite>({.scale = scale, .z = -1}, layout_.glow)
      .run(sequence(rotateTo(kGlowHalf, 180), rotateTo(kGlowHalf, 359.9f), removeSelf()));
  // Stars and sparks at the centre, a light below it.
  for (const auto& [effect, at] : {std::pair{kGlowStars, Vec2{}}, {kGlowSparks, Vec2{}}, {kGlowLight, Vec2{0, -40}}})
    add<engine::Particles>({.at = at, .z = 7}, effect).removeWhenDone();
}

}  // namespace room
