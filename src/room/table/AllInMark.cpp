/*
 * Builds the whole mark in the constructor, as child nodes whose endless actions need no further
 * calls. The ring turns inside a clipping window that cuts off what lies below ringFloor.
 */
#include "room/table/AllInMark.h"

#include "engine/Actions.h"
#include "engine/ClipRect.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::string_view head_allin = "platform/image/commonroom/head_allin.png";
constexpr std::string_view allin_circle = "image/commonroom/allin_circle.png";
constexpr std::string_view allin_star = "image/commonroom/allin_star.png";
constexpr std::string_view kSparks = "image/commonroom/allin_partical.particles";

struct Twinkle {
  float scale;
  base::Seconds wait, step;
};
constexpr Twinkle kTwinkles[] = {{1.2f, 0.7s, 0.7s}, {1, 0.3s, 0.6s}, {0.8f, 1.1s, 0.6s}};
constexpr base::Seconds kOneTurn = 3s;
constexpr Size kRingWindow{240, 180};

}  // namespace

AllInMark::AllInMark(const Look& look) {
  auto& window = add<engine::ClipRect>({.at = {0, look.ringFloor}, .anchor = anchors::kBottom}, kRingWindow);
  // The window's bottom stands at ringFloor, so the ring is raised by the same amount to keep its
  // centre on the mark's origin: -46 + 46 = 0.
  window.add<Sprite>({.at = {window.center().x, -look.ringFloor}, .scale = look.ringScale}, allin_circle)
      .run(forever(rotateBy(kOneTurn, 360)));
  add<Sprite>({.at = look.plateAt}, head_allin);
  // One index reads both starsAt and kTwinkles, so the two must keep the same length.
  for (std::size_t index = 0; index < look.starsAt.size(); ++index) {
    const auto& [scale, wait, step] = kTwinkles[index];
    add<Sprite>({.at = look.starsAt[index], .scale = scale}, allin_star)
        .run(forever(sequence(delay(wait), scaleTo(step, 1).eased(backOut), fadeIn(step), fadeOut(step))));
  }
  add<engine::Particles>({.scale = look.ringScale}, kSparks);
}

}  // namespace room
