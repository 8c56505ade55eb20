/*
 * Keeps four domino tiles in step with the pair values or hand type shown above them. A view keeps
 * its tile and changes only its slot; viewOf links a tile id to its view. From the third tile,
 * deal lists the layouts that switchTiles steps through with cursor_, and moveTiles shuts taps
 * until the tiles have landed. After show, deal does nothing until clear has run.
 */
#include "games/qiuqiu/views/TileHand.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/DominoPairs.h"

namespace qiuqiu {
namespace {

using namespace engine::actions;

constexpr std::string_view kPointsBox = "image/qiuqiuroom/points_bg.png";
constexpr std::string_view kFoldedPointsBox = "image/qiuqiuroom/points_bg_gray.png";
constexpr std::string_view kRedMark = "image/qiuqiuroom/points_bg_red.png";
constexpr std::string_view kTypeImage = "platform/image/qiuqiuroom/type_%s.png";

constexpr Vec2 kFirstSlot{84, -25};
constexpr float kSlotStep = 54, kTileScale = 0.8f;
constexpr Vec2 kPointsAt{165, 45};
constexpr float kNumberOffset = 37, kNumberSize = 24;
constexpr base::Seconds kWaitBeforeMove = 0.6s, kMove = 0.23s, kQuickMove = 0.14s;
constexpr base::Seconds kPulseHalf = 0.05s;
constexpr float kPulseScale = 0.82f;
constexpr int kMoveTag = 1;
constexpr std::string_view kUnknown = "?";

// Slots count from 1: x is 84, 138, 192 and 246. Their middle, 165, is where the points box
// stands.
Vec2 slotAt(std::size_t slot) { return kFirstSlot + Vec2{kSlotStep * static_cast<float>(slot - 1), 0}; }

// A type that has no picture is shown as its points.
bool isType(int type) { return type >= 1 && type <= TileHand::kTypes; }

std::string pointsText(int points) { return points < 0 ? std::string(kUnknown) : base::toText(points); }

}  // namespace

TileHand::TileHand()
    : pointsBox_(add<Sprite>({.at = kPointsAt, .visible = false}, kPointsBox)),
      redMark_(
          pointsBox_.add<Sprite>({.at = pointsBox_.center() - Vec2{kNumberOffset, 0}, .visible = false}, kRedMark)),
      firstLabel_(pointsBox_.add<Label>({.at = pointsBox_.center() - Vec2{kNumberOffset, 0}}, "",
                                        engine::LabelStyle{.size = kNumberSize})),
      lastLabel_(pointsBox_.add<Label>({.at = pointsBox_.center() + Vec2{kNumberOffset, 0}}, "",
                                       engine::LabelStyle{.size = kNumberSize})),
      typeImage_(add<Sprite>({.at = kPointsAt, .visible = false})) {
  for (std::size_t slot = 1; slot <= kTiles; ++slot) {
    auto& tile = add<room::DominoView>({.at = slotAt(slot), .scale = kTileScale, .visible = false});
    tile.setName(fmt::format("hand.tile{}", slot));
    poker::TouchHelper::onClick(tile, [this] { switchTiles(); });
    tiles_[slot - 1] = &tile;
  }
}

// Expects slot 3 before slot 4, as the third fills dealt_ and the fourth is appended to it. A slot
// without a valid tile leaves its view alone, but the steps for the third and fourth slots still
// run.
void TileHand::deal(int slot, const Deal& deal) {
  if (shown_ || slot < 1 || slot > kTiles) return;
  if (const int tile = deal.tiles[slot - 1]; tile != Deal::kNoTile) {
    if (const auto domino = rules::Domino::fromId(tile)) {
      room::DominoView& view = *tiles_[slot - 1];
      view.setCard(*domino).showFront().flip();
      view.setVisible(true);
    }
  }
  if (slot == 3) {
    dealt_.assign(deal.tiles.begin(), deal.tiles.begin() + 3);
    layout_ = dealt_;
    layouts_ = rules::arrangementsOf(dealt_);
    tapsAllowed_ = true;
  }
  if (slot >= 3) showPoints(deal.firstPoints, deal.lastPoints);
  if (slot != kTiles) return;
  if (dealt_.size() < kTiles) dealt_.push_back(deal.tiles[3]);
  layouts_ = rules::arrangementsOf(dealt_);
  // The type must be stored before moveTiles, because setPoints leaves types 2 to 4 alone and
  // works out the rest from the layout.
  if (isType(deal.cardType)) showType(deal.cardType);
  moveTiles(deal.layout.size() == kTiles ? deal.layout : dealt_, false);
}

void TileHand::moveTiles(const std::vector<int>& layout, bool quick) {
  tapsAllowed_ = false;
  layout_ = layout;
  setPoints(layout);
  if (cardType_ >= 1) {
    showType(cardType_);
    pulse(typeImage_);
  } else {
    pulse(pointsBox_);
  }
  for (std::size_t position = 0; position < layout.size(); ++position) {
    const int view = viewOf(layout[position]);
    if (view < 0) continue;
    room::DominoView& tile = *tiles_[view];
    // Drops a move still waiting or under way, so that two moves do not pull at one tile and the
    // old callback cannot give taps back early.
    tile.stopAction(kMoveTag);
    const bool last = position + 1 == layout.size();
    tile.run(sequence(delay(quick ? 0s : kWaitBeforeMove), moveTo(quick ? kQuickMove : kMove, slotAt(position + 1)),
                      call([this, last] {
                        // Taps return after 0.6 + 0.23 = 0.83 s for a dealt hand, or 0.14 s for a
                        // tapped one. A hand folded or shown meanwhile keeps them shut.
                        if (last && !shown_ && !folded_) tapsAllowed_ = true;
                      })),
             kMoveTag);
  }
}

void TileHand::switchTiles() {
  if (!tapsAllowed_) return;
  if (onTap) onTap();
  if (cursor_ > layouts_.size()) return;
  // Skips one layout if it looks like the present one. With three layouts, cursor_ 1 and the first
  // on the table, cursor_ goes to 2, the second layout moves in and cursor_ ends at 3.
  if (rules::showsTheSame(layouts_[cursor_ - 1], layout_)) advance();
  const std::vector<int> next = layouts_[cursor_ - 1];
  moveTiles(next, true);
  advance();
}

void TileHand::fold() {
  folded_ = true;
  tapsAllowed_ = false;
  pointsBox_.setPicture(kFoldedPointsBox);
  for (room::DominoView* tile : tiles_) tile->addDark();
}

// Fills the slots in the order given, without regard to dealt_. Running moves are stopped first,
// or they would carry tiles off their slots afterwards.
void TileHand::show(const std::vector<int>& tiles, int firstPoints, int lastPoints, int cardType) {
  shown_ = true;
  tapsAllowed_ = false;
  for (std::size_t slot = 1; slot <= kTiles; ++slot) {
    room::DominoView& view = *tiles_[slot - 1];
    view.stopAction(kMoveTag);
    view.setPosition(slotAt(slot));
    view.setVisible(false);
  }
  for (std::size_t slot = 0; slot < std::min<std::size_t>(tiles.size(), kTiles); ++slot) {
    if (const auto domino = rules::Domino::fromId(tiles[slot])) {
      tiles_[slot]->setCard(*domino).showFront().flip();
      tiles_[slot]->setVisible(true);
    }
  }
  if (isType(cardType)) return showType(cardType);
  showPoints(firstPoints, lastPoints);
}

void TileHand::clear() {
  for (std::size_t slot = 1; slot <= kTiles; ++slot) {
    room::DominoView& view = *tiles_[slot - 1];
    view.stopAction(kMoveTag);
    view.removeDark();
    view.setPosition(slotAt(slot));
    view.setVisible(false);
  }
  pointsBox_.setPicture(kPointsBox);
  pointsBox_.setVisible(false);
  typeImage_.setVisible(false);
  dealt_.clear();
  layout_.clear();
  layouts_.clear();
  cursor_ = 1;
  cardType_ = 0;
  tapsAllowed_ = folded_ = shown_ = false;
}

std::array<std::string, 2> TileHand::pointsShown() const {
  if (!pointsBox_.isVisible()) return {};
  return {firstLabel_.text(), lastLabel_.text()};
}

// The mark keeps its own visible flag when showType hides the box around it, so both are asked.
bool TileHand::firstIsMarked() const { return pointsBox_.isVisible() && redMark_.isVisible(); }

// A type of the server's stays whatever the layout; the hand itself sees only two pairs worth 9.
void TileHand::setPoints(const std::vector<int>& layout) {
  // The size check guards the indexing below. Type 1 is let through, since another layout of the
  // same tiles can lose it.
  if ((layout.size() != 3 && layout.size() != kTiles) || cardType_ > kQiuQiu) return;
  const int first = rules::pairValue(layout[0], layout[1]);
  // With three tiles the second pair is open: -1 is shown as "?" and can't complete the type.
  const int last = layout.size() == kTiles ? rules::pairValue(layout[2], layout[3]) : -1;
  if (first == rules::kBestPair && last == rules::kBestPair) return showType(kQiuQiu);
  cardType_ = 0;
  showPoints(first, last);
}

void TileHand::showPoints(int first, int last) {
  typeImage_.setVisible(false);
  pointsBox_.setVisible(true);
  redMark_.setVisible(first == rules::kBestPair);
  firstLabel_.setText(pointsText(first));
  lastLabel_.setText(pointsText(last));
}

void TileHand::showType(int type) {
  cardType_ = type;
  typeImage_.setPicture(base::fill(kTypeImage, type));
  typeImage_.setVisible(true);
  pointsBox_.setVisible(false);
}

void TileHand::pulse(Node& shown) { shown.run(sequence(scaleTo(kPulseHalf, kPulseScale), scaleTo(kPulseHalf, 1))); }

void TileHand::advance() {
  if (layouts_.empty()) return;
  // With three layouts, 4 becomes 1. With a single one, 2 % 1 gives 0, which the next line turns
  // back into 1.
  if (++cursor_ > layouts_.size()) cursor_ %= layouts_.size();
  if (cursor_ == 0) cursor_ = layouts_.size();
}

// The index in dealt_ is also the index in tiles_; for -1 moveTiles passes over the tile.
int TileHand::viewOf(int tile) const {
  const auto found = std::ranges::find(dealt_, tile);
  return found == dealt_.end() ? -1 : static_cast<int>(found - dealt_.begin());
}

}  // namespace qiuqiu
