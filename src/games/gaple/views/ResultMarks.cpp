#include "games/gaple/views/ResultMarks.h"

#include <ranges>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/gaple/DiceRes.h"

namespace gaple {
namespace {

using namespace engine::actions;
using rules::Stretch;

constexpr base::Seconds kFade = 0.5s, kBlink = 2 * kFade;
constexpr float kHalfStanding = 15, kHalfLying = 30, kGap = 10;

std::string_view badgeOf(int rate) {
  return rate == 3 ? DiceRes::Gaple_show_rate3 : rate == 4 ? DiceRes::Gaple_show_rate4 : DiceRes::Gaple_show_rate2;
}

// The badge stands ahead of the tile, where the arm would have gone on.
float badgeOffset(const TilePlace& place, float badgeWidth) {
  const float reach = (place.spot.stands() ? kHalfStanding : kHalfLying) + badgeWidth / 2;
  const float outward = place.end == ChainEnd::right ? 1 : -1;
  switch (place.spot.stretch) {
    case Stretch::firstTurn:
      return outward * (reach - kGap);
    case Stretch::afterFirstTurn:
    case Stretch::secondRowOutside:
    case Stretch::secondRow:
      return -outward * (reach + kGap);
    case Stretch::secondTurn:
      return place.end == ChainEnd::right ? reach : reach - kGap;
    default:
      return outward * (reach + kGap);
  }
}

}  // namespace

void ResultMarks::tipsResultCard(const std::vector<TilePlace>& fitted, ChainEnd taken) {
  removeAllChildren();
  lastCard_.reset();
  base::Seconds before{}, after = kBlink * std::ssize(fitted);
  for (const TilePlace& place : fitted | std::views::reverse) {
    Sprite& ghost = addGhost(*this, place);
    ghost.setOpacity(0);
    ghost.run(forever(sequence(delay(before), fadeIn(kFade), fadeOut(kFade), delay(after -= kBlink))));
    before += kBlink;
    if (place.end == taken && taken != ChainEnd::center) lastCard_ = place;
  }
  placeBadge();
}

void ResultMarks::showCardRate(int rate) {
  rate_ = rate;
  placeBadge();
}

void ResultMarks::clearResultTipsCard() {
  rate_.reset();
  tipsResultCard({}, ChainEnd::center);
}

void ResultMarks::placeBadge() {
  badge_.remove();
  if (!lastCard_ || !rate_) return;
  badge_ = add<Sprite>({.name = "gaple.rate"}, badgeOf(*rate_));
  badge_->setPosition(lastCard_->at + Vec2{badgeOffset(*lastCard_, badge_->width()), 0});
}

}  // namespace gaple
