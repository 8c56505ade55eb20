#include "games/gaple/views/RestTiles.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "games/gaple/DiceRes.h"
#include "room/views/DominoView.h"
#include "ui/NumberImage.h"

namespace gaple {
namespace {

using namespace engine::actions;

constexpr float REST_SCALE = 0.398f;
constexpr float kRowStart = 52, kRowStep = 28, kRowDrop = -5;
// From the centre of the last tile to its total.
constexpr float kTotalGap = 18, kOwnTotalGap = 44;
constexpr float kBackingMargin = 8, kBackingHeight = 58;
constexpr base::Seconds kWait = 0.2s, kSlide = 0.2s;

ui::NumberImage::Glyphs pointGlyphs() {
  ui::NumberImage::Glyphs glyphs{{'p', std::string(DiceRes::Gaple_point_dian)}};
  for (char digit = '0'; digit <= '9'; ++digit) glyphs[digit] = base::fill(DiceRes::Gaple_point, digit - '0');
  return glyphs;
}

void slideOut(Node& node, Vec2 from, float distance) {
  node.setPosition(from);
  node.setVisible(false);
  node.run(sequence(delay(kWait), appear(), moveBy(kSlide, {distance, 0})));
}

// The row may lie over the chain, and must read apart from it.
Node& addBacking(Node& parent, Vec2 center, float width) {
  return parent.add<engine::NineSlice>({.at = center, .z = -1}, DiceRes::Gaple_rest_bg,
                                       Size{width + 2 * kBackingMargin, kBackingHeight});
}

}  // namespace

void RestTiles::showRestCard(room::Place place, std::span<const Domino> tiles) {
  const Vec2 seat = SeatPosition(place) + Vec2{0, kRowDrop};
  float reach = kRowStart;
  for (const Domino tile : tiles.first(std::min<std::size_t>(tiles.size(), kHandSize))) {
    reach += kRowStep;
    slideOut(add<DominoView>({.scale = REST_SCALE, .name = "rest.tile"}, tile).showFront(), seat,
             inward(place) * reach);
  }
  Node& total = addTotal(place, rules::pipTotal(tiles));
  slideOut(total, seat, inward(place) * (reach + kTotalGap + total.width() / 2));

  const float near = kRowStart + kRowStep / 2, far = reach + kTotalGap + total.width();
  Node& backing = addBacking(*this, seat + Vec2{inward(place) * (near + far) / 2, 0}, far - near);
  backing.setOpacity(0);
  backing.run(sequence(delay(kWait), fadeIn(kSlide)));
}

void RestTiles::showMyRestCard(int tilesInHand, int total) {
  if (tilesInHand < 1) return;
  Node& number = addTotal(kOwnPlace, total);
  number.setPosition(PokerPosition(tilesInHand - 1) + Vec2{kOwnTotalGap + number.width() / 2, kRowDrop});
  addBacking(*this, number.position(), number.width());
}

Node& RestTiles::addTotal(room::Place place, int total) {
  const std::string name = base::fill("seat.%s.pips", number(place));
  return add<ui::NumberImage>({.anchor = anchors::kCenter, .name = name}, pointGlyphs())
      .setNumber(base::toText(total) + "p");
}

}  // namespace gaple
