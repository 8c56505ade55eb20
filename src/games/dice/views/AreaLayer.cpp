#include "games/dice/views/AreaLayer.h"

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "room/TableBalance.h"

namespace dice {
namespace {

using namespace engine::actions;
using room::Label;
using room::Node;
using room::Size;

constexpr std::string_view kLight = "image/diceyxxroom/light_center.png";
constexpr std::string_view kStakePlate = "image/diceyxxroom/bet_text_bg.png";
constexpr Size kStakeSize{90, 28};
constexpr base::Seconds kBlink = 0.6s;
constexpr int kLightAction = 1;

// The own stake sits low on an area, clear of its faces; the narrow strips hold it in the middle.
float stakeDrop(rules::dice::Bet bet) {
  switch (bet.type) {
    case 11:
    case 18:
    case 19:
      return 0;
    case 15:
      return -35;
    case 16:
      return bet.param == 2 || bet.param == 11 ? -40 : -25;
    case 17:
      return -25;
    default:
      return -25;
  }
}

}  // namespace

AreaLayer::AreaLayer(const Options& options) : options_(options) {
  for (const rules::dice::Area& area : rules::dice::areasOf(options_.variant->rules)) addArea(area);
}

void AreaLayer::addArea(const rules::dice::Area& area) {
  const int tag = area.bet.tag();
  Spot& spot = spots_[tag];
  spot.area = &area;
  const Size size{static_cast<float>(area.width), static_cast<float>(area.height)};
  const room::Vec2 at{static_cast<float>(area.dx), static_cast<float>(area.dy)};
  spot.light = &add<room::NineSlice>({.at = at, .visible = false}, kLight, size);
  spot.box = &add<Node>({.at = at, .anchor = {0.5f, 0.5f}, .name = base::fill("dice.area.%s", tag)});
  spot.box->setSize(size);
  spot.box->setTag(tag);
  spot.stake = &options_.stakes->add<room::NineSlice>(
      {.at = at + room::Vec2{0, stakeDrop(area.bet)}, .z = 2, .visible = false}, kStakePlate, kStakeSize);
  spot.stake->setName(base::fill("dice.stake.%s", tag));
  spot.stakeText = &spot.stake->add<Label>({.at = spot.stake->center()}, "",
                                           engine::LabelStyle{.size = 20, .bold = true, .maxWidth = 84});
  takeTouches(spot);
}

void AreaLayer::takeTouches(Spot& spot) {
  const rules::dice::Bet bet = spot.area->bet;
  Node& box = *spot.box;
  if (options_.variant->betsOnTouchDown) {
    box.setTouchHandler([this, bet](const engine::Touch& touch) {
      return touch.phase == engine::Touch::Phase::Began && options_.onTap(bet);
    });
    return;
  }
  // A click: the finger lifts on the area it came down on, however far it went between.
  box.setTouchHandler([this, bet, &box](const engine::Touch& touch) {
    if (touch.phase == engine::Touch::Phase::Ended && box.contains(touch.point)) options_.onTap(bet);
    return true;
  });
}

AreaLayer::Spot* AreaLayer::spotOf(rules::dice::Bet bet) {
  const auto found = spots_.find(bet.tag());
  return found == spots_.end() || !(found->second.area->bet == bet) ? nullptr : &found->second;
}

void AreaLayer::showOwnStake(rules::dice::Bet bet, std::int64_t amount) {
  Spot* spot = spotOf(bet);
  if (!spot) return;
  spot->stake->setVisible(amount > 0);
  spot->stakeText->setText(amount > 0 ? room::amountText(amount) : "");
}

void AreaLayer::clearOwnStakes() {
  for (auto& [tag, spot] : spots_) {
    spot.stake->setVisible(false);
    spot.stakeText->setText("");
  }
}

void AreaLayer::light(const std::vector<rules::dice::Bet>& won) {
  for (const rules::dice::Bet bet : won) {
    Spot* spot = spotOf(bet);
    if (!spot) continue;
    Node& light = *spot->light;
    light.stopAction(kLightAction);
    light.setOpacity(255);
    light.setVisible(true);
    light.run(sequence(delay(kBlink), fadeOut(kBlink), fadeIn(kBlink), fadeOut(kBlink), vanish()), kLightAction);
  }
}

void AreaLayer::stopLights() {
  for (auto& [tag, spot] : spots_) {
    spot.light->stopAction(kLightAction);
    spot.light->setVisible(false);
  }
}

}  // namespace dice
