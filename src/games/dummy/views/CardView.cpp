/*
 * Makes a card node, turns it face up and hangs its marks on it as children, so that they follow
 * the card's place and scale.
 */
#include "games/dummy/views/CardView.h"

#include "base/Text.h"
#include "engine/Sprite.h"
#include "games/dummy/DummyRes.h"
#include "room/views/PokerCard.h"

namespace dummy {
namespace {

constexpr int kMarksZ = 10;
constexpr Vec2 kBadgeAt{20, 46}, kFlagAt{-30, -44};

}  // namespace

PokerCard& addCard(Node& layer, const engine::Placement& placement, int card, const CardMarks& marks) {
  auto& view = layer.add<PokerCard>(placement);
  view.setCard(card).showFront();
  const Vec2 middle = view.center();
  // The badge sits at the top right and the flag at the bottom left, so a card can carry both. A
  // badge of any other name draws nothing.
  if (marks.badge == "plus_50.png") view.add<Sprite>({.at = middle + kBadgeAt, .z = kMarksZ}, DummyRes::plus_50);
  if (marks.badge == "flag_2_q.png") view.add<Sprite>({.at = middle + kBadgeAt, .z = kMarksZ}, DummyRes::flag_2_q);
  if (marks.ownerView) {
    view.add<Sprite>({.at = middle + kFlagAt, .z = kMarksZ}, base::fill(DummyRes::save_card_flag, *marks.ownerView));
  }
  return view;
}

}  // namespace dummy
