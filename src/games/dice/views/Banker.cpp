/*
 * Puts the banker's figure at the top centre, adds the tip button where the room has one, and
 * sends tips flying to the figure. A press on the button merely calls onTip; the flight starts
 * when the owner calls tipped().
 */
#include "games/dice/views/Banker.h"

#include "base/Text.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "room/table/DealerFigure.h"
#include "room/table/DealerTips.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace dice {
namespace {

// The nod's 19 frames share 0.9 s, and the knock reuses the breathing frames.
constexpr room::DealerFigure::Options kFigure{.idle = {Banker::kBreathSheet, "#banker_breath_anim_%s.png", 6, 0.15s},
                                              .nod = {Banker::kNodSheet, "#banker_head_anim_%s.png", 19, 0.9s / 19},
                                              .knock = {Banker::kBreathSheet, "#banker_breath_anim_%s.png", 6, 0.15s}};
constexpr Vec2 kHiLoAt{0, -75}, kCrabsAt{0, -66};            // from the top centre
constexpr Vec2 kHiLoTipAt{-80, -56}, kCrabsTipAt{-92, -58};  // from the top centre
constexpr Vec2 kTipLands{0, -100}, kHeartAt{0, -40};         // from the top centre
constexpr base::Seconds kTipFlight = 1s;

bool isHiLo(const Variant& variant) { return variant.rules == rules::dice::Variant::HiLo; }

}  // namespace

// tips_ takes figure_ by reference, so figure_ has to be declared, and so built, first.
Banker::Banker(const Options& options)
    : figure_(add<room::DealerFigure>(
          {.at = fromTopCentre(isHiLo(*options.variant) ? kHiLoAt : kCrabsAt), .name = "dice.banker"}, kFigure)),
      tips_(add<room::DealerTips>(
          {}, figure_, *options.effects,
          room::DealerTips::Route{fromTopCentre(kTipLands), fromTopCentre(kHeartAt), kTipFlight})) {
  // Hi-Lo's gold room has no tip button; anything added below this return would be absent there as
  // well.
  if (isHiLo(*options.variant) && room::isGoldRoom()) return;
  add<ui::UIButton>({.at = fromTopCentre(isHiLo(*options.variant) ? kHiLoTipAt : kCrabsTipAt), .name = "dice.tip"},
                    {.normal = Res::Common_room_heart, .popModel = true, .callback = options.onTip});
}

void Banker::tipped(std::optional<Vec2> from, std::int64_t amount) {
  room::Node& tip = tips_.launch(from);
  // The amount just picks the picture: chip_12 above zero, otherwise chip_1.
  tip.add<room::Sprite>({.scale = 0.8f}, amount > 0 ? "#chip_12.png" : "#chip_1.png");
}

}  // namespace dice
