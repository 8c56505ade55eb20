/*
 * Draws every seat's melds from the model and keeps in drawn_ a record of what is on the table.
 * sync compares that record with the model and redraws just the melds that differ, then announce
 * puts a label on the meld named in the news and sends a star to the mover. Places depend on the
 * own seat, so a change of it discards the whole record. The model must already hold the change
 * when sync is called, since both the drawing and the news read from it.
 */
#include "games/dummy/views/MeldsView.h"

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/dummy/DummyRes.h"
#include "games/dummy/RoomViewPosition.h"
#include "games/dummy/views/CardView.h"
#include "room/views/PokerCard.h"

namespace dummy {
namespace {

using namespace engine::actions;

constexpr float kScale = 0.5f, kColumn = 139, kRow = 60, kSpread = 72, kRises = 30, kStarBelowSeat = 88;
constexpr std::size_t kColumns = 3, kLeast = 3;
constexpr base::Seconds kNew = 0.15s, kGrown = 0.25s, kLabelGrows = 0.4s, kLabelShown = 3s, kStarFlies = 0.3s;
constexpr float kStarEnd = 0.3f;

// Card values alone, in meld order: the form in which drawn melds are compared with the model's.
std::vector<int> bytesOf(const Meld& meld) {
  std::vector<int> cards;
  for (const MeldCard& card : meld) cards.push_back(card.card);
  return cards;
}

}  // namespace

MeldsView::MeldsView(Node& layer, Node& starLayer, const TableModel& model)
    : layer_(layer), starLayer_(starLayer), model_(model) {}

void MeldsView::clear() {
  for (auto& seat : drawn_) {
    for (Drawn& meld : seat) {
      for (Ref<PokerCard>& view : meld.views) view.remove();
    }
    seat.clear();
  }
}

// The anchor is where a row's first card stands, so half the spread is added to reach the middle.
// Melds fill three columns and then the next row: index 4 is column 1, row 1, which is 139 to the
// right and 60 down.
Vec2 MeldsView::meldCentre(int seat, std::size_t index) const {
  const Vec2 anchor = SuitCardPosition(model_.viewOf(seat));
  return {anchor.x + static_cast<float>(index % kColumns) * kColumn + kSpread / 2,
          anchor.y - static_cast<float>(index / kColumns) * kRow};
}

void MeldsView::sync(std::optional<News> news) {
  // The table has turned: every meld stands elsewhere.
  if (drawnFor_ != model_.ownSeat()) clear();
  // drawnFor_ starts at -2. After a clear the records are empty, so every meld counts as new below
  // and slides in.
  drawnFor_ = model_.ownSeat();
  for (int seat = 0; seat < TableModel::kSeats; ++seat) {
    const std::vector<Meld>& melds = model_.meldsAt(seat);
    auto& drawn = drawn_[static_cast<std::size_t>(seat)];
    // Surplus records go from the back. If an earlier meld was the one to vanish, the comparison
    // below finds the shifted ones different and redraws them.
    while (drawn.size() > melds.size()) {
      for (Ref<PokerCard>& view : drawn.back().views) view.remove();
      drawn.pop_back();
    }
    for (std::size_t index = 0; index < melds.size(); ++index) {
      const bool known = index < drawn.size();
      // The order of the cards counts as well as their values. Marks are not compared, so they are
      // set when a meld is drawn and stay until its cards change.
      if (known && drawn[index].cards == bytesOf(melds[index])) continue;
      draw(seat, index, known);
    }
  }
  if (news) announce(*news);
}

void MeldsView::draw(int seat, std::size_t index, bool grown) {
  auto& drawn = drawn_[static_cast<std::size_t>(seat)];
  // sync goes through the indexes upwards, so the record grows by one meld at a time.
  if (index >= drawn.size()) drawn.resize(index + 1);
  Drawn& meld = drawn[index];
  for (Ref<PokerCard>& view : meld.views) view.remove();
  meld.views.clear();
  const Meld& cards = model_.meldsAt(seat)[index];
  // The cards are recorded before the early return, so a meld of fewer than three, which gets no
  // views, is not taken up again at each sync. The return also keeps the step's divisor at two or
  // more.
  meld.cards = bytesOf(cards);
  if (cards.size() < kLeast) return;
  const int view = model_.viewOf(seat);
  const Vec2 anchor = SuitCardPosition(view);
  // A meld is 72 wide from first to last card whatever its size: three cards stand 36 apart, seven
  // stand 12 apart.
  const float step = kSpread / static_cast<float>(cards.size() - 1);
  for (std::size_t j = 0; j < cards.size(); ++j) {
    const Vec2 at{anchor.x + static_cast<float>(index % kColumns) * kColumn + static_cast<float>(j) * step,
                  anchor.y - static_cast<float>(index / kColumns) * kRow};
    // A card laid off carries the flag of whoever laid it, on their own meld too.
    const CardMarks marks =
        marksOf(cards[j].card, model_.firstCard(), model_.flagSeatOf(cards[j].card), model_.ownSeat());
    const std::string name = base::fill("dummy.meld.%s", view);
    PokerCard& card = addCard(layer_,
                              {.at = grown ? at : at - Vec2{0, kRises},
                               .scale = grown ? 0.1f : kScale,
                               .z = static_cast<int>(j) + 1,
                               .name = name},
                              cards[j].card, marks);
    // A grown meld is redrawn whole, and its cards swell in place from 0.1 to 0.5 of full size;
    // the cards of a new one slide up 30 into place.
    card.run(grown ? scaleTo(kGrown, kScale).eased(backOut) : moveTo(kNew, at).eased(backOut));
    meld.views.emplace_back(card);
  }
}

void MeldsView::announce(const News& news) {
  // News about a seat or meld the model does not have is dropped without a label.
  if (news.seat < 0 || news.seat >= TableModel::kSeats) return;
  if (news.meld >= model_.meldsAt(news.seat).size()) return;
  const Vec2 centre = meldCentre(news.seat, news.meld);
  const std::string_view label = news.kind == Kind::build  ? DummyRes::build_card
                                 : news.kind == Kind::meld ? DummyRes::suit_card
                                                           : DummyRes::save_card;
  auto& shown = layer_.add<Sprite>({.at = centre, .scale = 0, .z = 50, .name = "dummy.meldLabel"}, label);
  // The growing counts towards the 3 s: 0.4 s of it and then 2.6 s of standing, after which the
  // label removes itself.
  shown.run(sequence(scaleTo(kLabelGrows, 1).eased(backOut), delay(kLabelShown - kLabelGrows), removeSelf()));
  // A mover of -1, the default, leaves the label without a star.
  if (news.moverSeat < 0 || news.moverSeat >= TableModel::kSeats) return;
  const Vec2 to = SeatPosition(model_.viewOf(news.moverSeat)) - Vec2{0, kStarBelowSeat};
  // The star's path sags by a tenth of the horizontal distance. From (100, 400) to (400, 100) the
  // drop is 30, so the control points are (200, 270) and (300, 170); straight up or down it is 0
  // and the path is a line.
  const float drop = std::abs(to.x - centre.x) / 10;
  const Vec2 c1{centre.x + (to.x - centre.x) / 3, centre.y + (to.y - centre.y) / 3 - drop};
  const Vec2 c2{centre.x + (to.x - centre.x) * 2 / 3, centre.y + (to.y - centre.y) * 2 / 3 - drop};
  // The centre was worked out for layer_ but is used in starLayer_, so the star starts on the meld
  // as long as both layers share an origin.
  auto& star = starLayer_.add<Sprite>({.at = centre}, DummyRes::flash_star);
  star.run(
      sequence(spawn(bezierTo(kStarFlies, c1, c2, to), scaleTo(kStarFlies, kStarEnd)).eased(sineOut), removeSelf()));
}

}  // namespace dummy
