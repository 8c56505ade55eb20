/*
 * Builds the bet areas from the rules' list, turns touches on them into bets through onTap, and
 * shows the own stakes, the winning lights and the win rates. The constructor makes one Spot for
 * an area, filed under the bet's tag, and later calls look it up and switch its nodes on or off.
 * Hit boxes and lights are children of this layer, while stakes and badges hang on the node passed
 * in the options, so that node must exist before construction and outlive the calls here.
 */
#include "games/dice/views/AreaLayer.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"

namespace dice {
namespace {

using namespace engine::actions;
using room::Label;
using room::Node;
using room::Size;

constexpr std::string_view kCrabLight = "image/yxxroom/mid_area.png";
constexpr std::string_view kStakePlate = "image/diceyxxroom/bet_text_bg.png";
constexpr std::string_view kCrabStakePlate = "image/yxxroom/bet_tip.png";
constexpr Size kStakeSize{90, 28}, kCrabStakeSize{100, 31};
constexpr float kCrabStakeOpacity = 128;
constexpr base::Seconds kBlink = 0.6s;
// Tags the blink so that it can be stopped and restarted by itself.
constexpr int kLightAction = 1;
// The badges a win of these times the stake shows; fish-prawn-crab's three animals pay eleven.
constexpr std::int64_t kBadgeRates[] = {2, 3, 5, 7};
constexpr std::int64_t kCrabOnlyRate = 11;

std::string_view lightOf(const rules::dice::Area& area) {
  switch (area.light) {
    case rules::dice::Light::TopLeft:
      return "image/diceyxxroom/light_top_left.png";
    case rules::dice::Light::TopRight:
      return "image/diceyxxroom/light_top_right.png";
    case rules::dice::Light::BottomLeft:
      return "image/diceyxxroom/light_bottom_left.png";
    case rules::dice::Light::BottomRight:
      return "image/diceyxxroom/light_bottom_right.png";
    case rules::dice::Light::Eleven:
      return "image/diceyxxroom/light_11.png";
    case rules::dice::Light::Center:
      break;
  }
  // Center and a value outside the cases above both end here.
  return "image/diceyxxroom/light_center.png";
}

// The own stake sits low on an area, clear of its faces; the narrow strips hold it in the middle.
room::Vec2 stakeShift(rules::dice::Variant variant, rules::dice::Bet bet) {
  if (variant == rules::dice::Variant::FishPrawnCrab) {
    if (bet.type >= 1 && bet.type <= 6) return {0, -35};
    if (bet.type >= 22 && bet.type <= 24) return {0, -25};
    if (bet.type == 7 || bet.type == 8 || bet.type == 17 || bet.type == 21) return {0, -40};
    if (bet.type == 9 || (bet.type >= 18 && bet.type <= 20)) return {0, -20};
    return {};
  }
  switch (bet.type) {
    case 17:
      // The stake moves 5 units right for param 1 and 5 left otherwise.
      return {bet.param == 1 ? 5.f : -5.f, 0};
    case 12:
    case 13:
    case 14:
      return {0, -25};
    case 15:
      return {0, -35};
    case 16:
      return {0, bet.param == 2 || bet.param == 11 ? -40.f : -25.f};
    default:
      return {};
  }
}

}  // namespace

AreaLayer::AreaLayer(const Options& options) : options_(options) {
  for (const rules::dice::Area& area : rules::dice::areasOf(options_.variant->rules)) addArea(area);
}

void AreaLayer::addArea(const rules::dice::Area& area) {
  const int tag = area.bet.tag();
  Spot& spot = spots_[tag];
  // The address is kept, so the list behind areasOf() must outlive this layer.
  spot.area = &area;
  const Size size{static_cast<float>(area.width), static_cast<float>(area.height)};
  const room::Vec2 at{static_cast<float>(area.dx), static_cast<float>(area.dy)};
  const bool hiLo = options_.variant->rules == rules::dice::Variant::HiLo;
  spot.light = &add<room::NineSlice>({.at = at, .visible = false}, hiLo ? lightOf(area) : kCrabLight, size);
  // The badge's z of 3 puts it over the stake plate, which has 2.
  spot.badge = &options_.stakes->add<room::Sprite>(
      {.at = at, .z = 3, .name = base::fill("dice.rate.%s", tag), .visible = false});
  spot.box = &add<Node>({.at = at, .anchor = {0.5f, 0.5f}, .name = base::fill("dice.area.%s", tag)});
  spot.box->setSize(size);
  spot.box->setTag(tag);
  spot.stake = &options_.stakes->add<room::NineSlice>(
      {.at = at + stakeShift(options_.variant->rules, area.bet), .z = 2, .visible = false},
      hiLo ? kStakePlate : kCrabStakePlate, hiLo ? kStakeSize : kCrabStakeSize);
  spot.stake->setName(base::fill("dice.stake.%s", tag));
  if (!hiLo) spot.stake->setOpacity(kCrabStakeOpacity);
  // The text is a child of the plate, so hiding the plate hides it too.
  spot.stakeText = &spot.stake->add<Label>(
      {.at = spot.stake->center()}, "",
      hiLo ? engine::LabelStyle{.size = 20, .bold = true, .maxWidth = 84}
           : engine::LabelStyle{.size = 24, .color = {255, 255, 0}, .bold = true, .maxWidth = 94});
  takeTouches(spot);
}

void AreaLayer::takeTouches(Spot& spot) {
  const rules::dice::Bet bet = spot.area->bet;
  Node& box = *spot.box;
  if (options_.variant->betsOnTouchDown) {
    box.setTouchHandler([this, bet](const engine::Touch& touch) {
      // onTap is asked on the first contact alone, and its answer decides whether this box takes
      // the touch.
      return touch.phase == engine::Touch::Phase::Began && options_.onTap(bet);
    });
    return;
  }
  // A click: the finger lifts on the area it came down on, however far it went between.
  box.setTouchHandler([this, bet, &box](const engine::Touch& touch) {
    // The answer of onTap is dropped here: the box keeps the touch whether or not the bet is
    // accepted.
    if (touch.phase == engine::Touch::Phase::Ended && box.contains(touch.point)) options_.onTap(bet);
    return true;
  });
}

AreaLayer::Spot* AreaLayer::spotOf(rules::dice::Bet bet) {
  const auto found = spots_.find(bet.tag());
  // The tag finds the candidate, and the full comparison then makes sure that it is the same bet;
  // a different bet with an equal tag gives null instead of the wrong area.
  return found == spots_.end() || !(found->second.area->bet == bet) ? nullptr : &found->second;
}

// The amount replaces the one shown, so callers pass the area's total and not the latest addition.
void AreaLayer::showOwnStake(rules::dice::Bet bet, std::int64_t amount) {
  Spot* spot = spotOf(bet);
  if (!spot) return;
  spot->stake->setVisible(amount > 0);
  // Hi-Lo writes the whole sum; fish-prawn-crab shortens it.
  const app::MoneyUtil::Shown shown = app::MoneyUtil::formatGold(amount);
  const bool hiLo = options_.variant->rules == rules::dice::Variant::HiLo;
  spot->stakeText->setText(amount <= 0 ? "" : hiLo ? shown.text() : app::MoneyUtil::splitMoney(shown));
}

void AreaLayer::showRates(const std::vector<protocol::dice::SettledBet>& own) {
  for (const protocol::dice::SettledBet& settled : own) {
    Spot* spot = spotOf({settled.type, settled.point});
    const std::int64_t net = settled.win - settled.chip;
    // With a chip of 100, a win of 300 nets 200 and shows the badge for 2. A win of 200 gives a
    // rate of 1, which has no badge, and a win of 250 nets 150, which is no whole multiple. The
    // chip must be tested before the remainder, which would otherwise divide by zero.
    if (!spot || settled.chip <= 0 || net <= 0 || net % settled.chip != 0) continue;
    const std::int64_t rate = net / settled.chip;
    const bool crab = options_.variant->rules == rules::dice::Variant::FishPrawnCrab;
    if (std::ranges::count(kBadgeRates, rate) == 0 && !(crab && rate == kCrabOnlyRate)) continue;
    spot->badge->setPicture(base::fill("image/diceyxxroom/win_rate_%s.png", rate));
    spot->badge->setVisible(true);
  }
}

void AreaLayer::hideRates() {
  for (auto& [tag, spot] : spots_) spot.badge->setVisible(false);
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
    // Stopping first makes a repeated bet restart the blink instead of stacking a second one, and
    // the full opacity undoes a fade that was cut short.
    light.stopAction(kLightAction);
    light.setOpacity(255);
    light.setVisible(true);
    // Four steps of 0.6 s make 2.4 s before the light vanishes.
    light.run(sequence(delay(kBlink), fadeOut(kBlink), fadeIn(kBlink), fadeOut(kBlink), vanish()), kLightAction);
  }
}

// Besides the lights this takes down the rate badges, so showRates() must come after it; the own
// stakes stay until clearOwnStakes().
void AreaLayer::stopLights() {
  hideRates();
  for (auto& [tag, spot] : spots_) {
    spot.light->stopAction(kLightAction);
    spot.light->setVisible(false);
  }
}

}  // namespace dice
