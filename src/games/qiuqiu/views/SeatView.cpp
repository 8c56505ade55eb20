/*
 * Draws one player's part of a hand on top of the shared seat, from the first piece dealt to the
 * win. A hand runs through deal or showBacks, then perhaps fold, then show and playWin, and
 * endGame clears it for the next. The node shown_ marks that the hand is revealed: while it
 * exists, deal and show do nothing. Own tiles are left to a TileHand, while own cards and the
 * others' pieces are nodes made by addPiece. Turn effects are armed by userTurnsAnim and set off
 * later by the ring's callbacks.
 */
#include "games/qiuqiu/views/SeatView.h"

#include <utility>

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "room/table/TurnLights.h"
#include "room/table/WinEffect.h"
#include "room/views/DominoView.h"
#include "room/views/PokerCard.h"
#include "room/views/SeatCircleProgress.h"
#include "rules/CardPoints.h"
#include "rules/Domino.h"
#include "rules/DominoPairs.h"
#include "ui/Audio.h"
#include "ui/NumberImage.h"

namespace qiuqiu {
namespace {

using app::Const;

constexpr float kAvatar = 113, kOwnScale = 1.25f, kOwnLightScale = 1.25f;
constexpr float kBackStep = 10, kBackScale = 0.36f;
constexpr float kShownTileScale = 0.6f, kShownCardScale = 0.55f, kOwnCardScale = 0.8f;
constexpr Vec2 kFirstShownTile{-60, -8}, kFirstShownCard{-29, -10}, kFirstOwnCard{82, -2};
// Four shown tiles start at x -60 and stand at -60, -19, 22 and 63, so their middle is at 1.5;
// kShownTilesCentre is worked out from this step and follows it.
constexpr float kShownTileStep = 41, kShownCardStep = 30, kOwnCardStep = 41;
constexpr std::array<float, 3> kCardTilt{-10, 6, 12};
// The own type's name is a wide picture: it stands right of the middle card, clear of the stack.
constexpr Vec2 kOthersLabelAt{0, 60}, kOwnCardLabelAt{160, -70}, kOthersCardLabelAt{0, -63};
constexpr Vec2 kSwitchTagAt{0, 62};
constexpr std::string_view kPointsBox = "image/qiuqiuroom/points_bg.png",
                           kRedMark = "image/qiuqiuroom/points_bg_red.png";
constexpr std::string_view kThinking = "image/qiuqiuroom/qq_thinking.png", kDone = "image/qiuqiuroom/qq_ok.png";
constexpr std::string_view kDot = "image/qiuqiuroom/qq_point.png";
constexpr float kPointsOffset = 37;
constexpr std::string_view kCardFrame = "image/qiuqiuroom/card_frame.png";
// The middle of the four tiles, shown at another seat or laid out at the own.
constexpr Vec2 kShownTilesCentre{kFirstShownTile.x + 1.5f * kShownTileStep, kFirstShownTile.y},
    kOwnTilesCentre{165, -25};
constexpr float kOwnFrameScale = 1.33f;
constexpr base::Seconds kDotStep = 0.6s;
// The values after kAllIn count on from 10: own pieces 11, label 12, tag 13, win 14. A new layer
// put between them shifts the later ones.
enum Layer { kLights = -1, kPieces = 5, kAllIn = 10, kOwnPieces, kLabel, kTag, kWin };

// At the table's right side the pieces and the gift change sides.
bool facesLeft(Place place, const Variant& variant) { return variant.spots.at(number(place)).pieces.x < 0; }

std::string pointsText(int points) { return points < 0 ? "?" : base::toText(points); }

// A card hand's points are written with "p", the word for a point, after them.
constexpr float kPointGap = 3;
// The number image draws text glyph by glyph, so "p" needs a picture of its own before showLabel
// can write a text such as "7p".
ui::NumberImage::Glyphs cardPointGlyphs() {
  auto glyphs = ui::NumberImage::glyphSet("#s_point_%s.png");
  glyphs['p'] = "#s_point_dian.png";
  return glyphs;
}

}  // namespace

// The looks come from static functions that are handed the variant, because the base is built
// before variant_ is set.
SeatView::SeatView(const Variant& variant, Place place)
    : room::SeatView(place, othersLookAt(variant, place), ownLookAt(variant, place)),
      variant_(variant),
      lights_(add<room::TurnLights>({.z = kLights})),
      moves_(*this, kAllIn) {
  setPosition(positionAt(place));
  ring().setShakeCallback([this] { shakeCard(); });
  ring().setFinishCallback([this] { stopShakeCard(); });
  ring().setClickTableCallback([this] {
    // The callback is taken out before it runs, so a second click finds none, and one that it sets
    // itself is kept.
    if (const auto knock = std::exchange(onHalfTime_, nullptr)) knock();
  });
}

// The own spot counts only at the own place; while the seat walks round the table it passes the
// ordinary places.
Vec2 SeatView::positionAt(Place place) const {
  if (isOwn() && place == variant_.ownPlace && variant_.ownSpot) return onScreen(*variant_.ownSpot);
  return onScreen(variant_.spots.at(number(place)));
}

// Unlike positionAt this gives the own spot at whatever place the own seat is, so its pieces keep
// the same offset during the walk.
const Spot& SeatView::spot() const {
  if (isOwn() && variant_.ownSpot) return *variant_.ownSpot;
  return variant_.spots.at(number(place()));
}

room::SeatLook SeatView::othersLookAt(const Variant& variant, Place place) {
  // Pieces at x -60 put the gift at 52 and the chat at -120; pieces at x 60 put them at -52 and
  // -50. The gift thus lies opposite the pieces.
  const bool left = facesLeft(place, variant);
  return {.diameter = kAvatar,
          .plate = {.at = {0, -65}, .blankIfNegative = true},
          .giftAt = {left ? 52.f : -52.f, -21},
          .chatAt = {left ? -120.f : -50.f, 0},
          .chatDirection = left ? Const::DIRECTION_RIGHT : Const::DIRECTION_LEFT};
}

room::SeatLook SeatView::ownLookAt(const Variant& variant, Place place) {
  room::SeatLook look = othersLookAt(variant, place);
  look.diameter *= kOwnScale;
  look.plate.at = {0, -68};
  look.vipAt = {0, 64};
  look.giftAt = {-62, -21};
  look.chatAt = {-50, 0};
  look.chatDirection = Const::DIRECTION_LEFT;
  return look;
}

// A new place can change the table's side, so both looks are made afresh and backs already dealt
// are laid out again from the new spot.
void SeatView::onPlaced() {
  setPlace(place(), othersLookAt(variant_, place()), ownLookAt(variant_, place()));
  if (!backs_) return;
  int index = 0;
  for (const auto& back : backs_->children()) back->setPosition(backAt(index++));
}

std::string SeatView::part(std::string_view suffix) const { return std::string(variant_.name).append(suffix); }

// The backs fan to the right, but at the table's right-hand seat, where they lie left of the player, to the left.
Vec2 SeatView::backAt(int index) const {
  // At place 1 of QiuQiu the backs lie at x -60, -70 and -80; at place 0 they lie at 60, 70 and
  // 80.
  const float step = !isOwn() && place() == Place{1} ? -kBackStep : kBackStep;
  return spot().pieces + Vec2{step * static_cast<float>(index), 0};
}

// Slots count from 1 and backs from 0, hence the minus one. The own QiuQiu tiles land at x 86,
// 127, 168 and 209 from the seat, one step of 41 apart.
Vec2 SeatView::dealPoint(int slot) const {
  if (!isOwn()) return backPoint(slot - 1);
  return position() + spot().pieces + Vec2{variant_.ownDealStep * static_cast<float>(slot - 1), 0};
}

Node& SeatView::addPiece(Node& to, int piece, float scale, bool faceUp) {
  if (variant_.pieces == Pieces::tiles) {
    // An id that is no domino gives a default tile instead of failing.
    auto& tile = to.add<room::DominoView>({.scale = scale}, rules::Domino::fromId(piece).value_or(rules::Domino{}));
    faceUp ? tile.showFront() : tile.showBack();
    return tile;
  }
  auto& card = to.add<room::PokerCard>({.scale = scale});
  if (faceUp) {
    card.setCard(piece).showFront().flip();
  } else {
    card.showBack();
  }
  return card;
}

void SeatView::deal(int slot, const Deal& deal) {
  // A piece that lands after the showdown or at an empty seat is dropped, so it can't bring back
  // what show or endGame has removed.
  if (shown_ || uid() == 0) return;
  pieces_ = std::max(pieces_, slot);
  // For another player the whole stack is built anew with as many backs as the slot's number.
  if (!isOwn()) return showBacks(slot);
  if (variant_.pieces == Pieces::tiles) {
    if (!tiles_) tiles_ = add<TileHand>({.z = kOwnPieces, .name = "hand"});
    tiles_->deal(slot, deal);
    return;
  }
  if (!ownCards_) ownCards_ = add({.z = kOwnPieces, .name = part(".own")});
  const int card = deal.tiles.at(slot - 1);
  if (card == Deal::kNoTile) return;
  while (static_cast<int>(ownCardBytes_.size()) < slot - 1) ownCardBytes_.push_back(0);
  // Skipped slots have just been filled with 0, so a card's index is always its slot less one:
  // slot 3 after slot 1 stores a 0 at index 1 and the card at index 2. A slot that comes again
  // overwrites its value.
  if (static_cast<int>(ownCardBytes_.size()) >= slot) {
    ownCardBytes_[slot - 1] = card;
  } else {
    ownCardBytes_.push_back(card);
  }
  Node& piece = addPiece(*ownCards_, card, kOwnCardScale, true);
  piece.setName(base::fill("%s.piece.%s", variant_.name, slot));
  piece.setPosition(kFirstOwnCard + Vec2{kOwnCardStep * static_cast<float>(slot - 1), 0});
  // Sangong holds three cards; a fourth from a lying server lies straight.
  if (static_cast<std::size_t>(slot - 1) < kCardTilt.size()) piece.setRotation(kCardTilt[slot - 1]);
  // The label waits for the last deal, at Sangong slot 3, since the points need the whole hand.
  if (slot == static_cast<int>(variant_.firstDeal) + 1)
    showLabel(*this, kOwnCardLabelAt, {ownCardBytes_, deal.firstPoints, deal.lastPoints, deal.cardType});
}

std::vector<int> SeatView::cards() const {
  if (tiles_) return tiles_->layout();
  return ownCardBytes_;
}

void SeatView::showBacks(int count) {
  if (isOwn() || count <= 0) return;
  pieces_ = count;
  if (!backs_) backs_ = add({.z = kPieces, .name = part(".backs")});
  backs_->removeAllChildren();
  for (int index = 0; index < count; ++index) {
    // The id 0 only fills the parameter, as a back doesn't show its value.
    Node& back = addPiece(*backs_, 0, kBackScale, false);
    back.setName(base::fill("%s.back.%s", variant_.name, index + 1));
    back.setPosition(backAt(index));
  }
}

void SeatView::fold() {
  folded_ = true;
  setVeiled(true);
  if (tiles_) tiles_->fold();
  if (ownCards_) {
    // The cast relies on ownCards_ holding nothing but PokerCards. They are added in deal after
    // the tiles have returned, and the label goes to the seat itself; a child of another type here
    // would break it.
    for (const auto& card : ownCards_->children()) static_cast<room::PokerCard&>(*card).showDark();
  }
  backs_.remove();
}

void SeatView::show(const Shown& shown) {
  // The first result stands: a repeated one is ignored until endGame, and an empty one changes
  // nothing.
  if (shown_ || shown.pieces.empty()) return;
  hideAllIn();
  switchTag_.remove();
  backs_.remove();
  if (isOwn()) {
    if (tiles_) tiles_->show(shown.pieces, shown.firstPoints, shown.lastPoints, shown.cardType);
    // This node stays empty at the own seat, where the pieces already lie face up; it only makes
    // hasShown true and stops further deals.
    shown_ = add({.name = part(".shown")});
    if (!tiles_ && ownCards_) showLabel(*this, kOwnCardLabelAt, shown);
    return;
  }
  shown_ = add({.z = kPieces, .name = part(".shown")});
  const bool tiles = variant_.pieces == Pieces::tiles;
  for (std::size_t index = 0; index < shown.pieces.size(); ++index) {
    Node& piece = addPiece(*shown_, shown.pieces[index], tiles ? kShownTileScale : kShownCardScale, true);
    piece.setName(base::fill("%s.piece.%s", variant_.name, index + 1));
    const float step = static_cast<float>(index) * (tiles ? kShownTileStep : kShownCardStep);
    piece.setPosition((tiles ? kFirstShownTile : kFirstShownCard) + Vec2{step, 0});
    if (!tiles && index < kCardTilt.size()) piece.setRotation(kCardTilt[index]);
  }
  showLabel(*shown_, tiles ? kOthersLabelAt : kOthersCardLabelAt, shown);
  // The points lie where the stack is told.
  if (!tiles) plate().setVisible(false);
}

// A hand type shows as its picture; otherwise QiuQiu shows the two pairs' values and Sangong the points.
void SeatView::showLabel(Node& to, Vec2 at, const Shown& shown) {
  // One label at a time: the own seat's label from the deal gives way to that of the showdown.
  label_.remove();
  // Type 0 or one above handTypes has no picture and falls through to the points; at QiuQiu type 4
  // shows its picture and 5 the points.
  if (shown.cardType > 0 && shown.cardType <= variant_.handTypes) {
    label_ =
        to.add<Sprite>({.at = at, .z = kLabel, .name = part(".type")}, base::fill(variant_.typeImage, shown.cardType));
    return;
  }
  auto& box = to.add<Sprite>({.at = at, .z = kLabel, .name = part(".points")}, kPointsBox);
  label_ = box;
  const engine::LabelStyle style{.size = 24, .bold = true};
  if (variant_.pieces == Pieces::cards) {
    auto& points = box.add<ui::NumberImage>({}, cardPointGlyphs());
    points.setNumber(base::toText(rules::cardPoints(shown.pieces)) + "p", kPointGap);
    // The width depends on the digits, so the position is set after the number; half of it is
    // taken off to centre the text in the box.
    points.setPosition(box.center() - Vec2{points.width() / 2, 0});
    return;
  }
  int first = shown.firstPoints, last = shown.lastPoints;
  // With all four tiles known the values are reckoned from them and replace the given points;
  // otherwise the given ones stand, and a negative one shows as "?".
  if (shown.pieces.size() == TileHand::kTiles) {
    first = rules::pairValue(shown.pieces[0], shown.pieces[1]);
    last = rules::pairValue(shown.pieces[2], shown.pieces[3]);
  }
  if (first == rules::kBestPair) box.add<Sprite>({.at = box.center() - Vec2{kPointsOffset, 0}}, kRedMark);
  box.add<Label>({.at = box.center() - Vec2{kPointsOffset, 0}}, pointsText(first), style);
  box.add<Label>({.at = box.center() + Vec2{kPointsOffset, 0}}, pointsText(last), style);
}

void SeatView::showStatus(Status status) { moves_.show(status); }

void SeatView::hideAllIn() { moves_.hideAllIn(); }

void SeatView::showSwitchTag(int status) {
  switchTag_.remove();
  if (status != 1 && status != 2) return;
  const Vec2 at = isOwn() ? Vec2{0, 80} : kSwitchTagAt;
  auto& tag = add<Sprite>({.at = at, .z = kTag, .name = "switchTag"}, status == 1 ? kThinking : kDone);
  switchTag_ = tag;
  if (status != 1) return;
  auto& dots = tag.add({.at = {tag.width() / 2 + 9, 8}});
  for (int dot = 0; dot < 3; ++dot) dots.add<Sprite>({.at = {10.f * dot, 0}, .visible = dot == 0}, kDot);
  int shown = 1;
  engine::every(dots.presence(), kDotStep, [&dots, shown]() mutable {
    // The number of visible dots runs 1, 2, 3 and back to 1. The timer keeps a reference to the
    // dots, so it must not outlive them.
    shown = shown % 3 + 1;
    int index = 0;
    for (const auto& dot : dots.children()) dot->setVisible(index++ < shown);
  });
}

void SeatView::userTurnsAnim(std::function<void()> onHalfTime) {
  lights_.play();
  // Another player's turn clears both, so nothing armed for an own turn is left over.
  needShake_ = isOwn();
  onHalfTime_ = isOwn() ? std::move(onHalfTime) : nullptr;
}

// A shown hand of tiles that wins is framed.
void SeatView::playWin() {
  hideAllIn();
  add<room::WinEffect>({.z = kWin, .name = "winner"}, room::kCardWin);
  // Nothing is framed before the hand is shown, and a second win call finds the frame by its name
  // and adds no other.
  if (!shown_ || variant_.pieces != Pieces::tiles || find(part(".frame"))) return;
  // The frame hangs on the node that holds the tiles, so endGame removes it along with them.
  Node& tiles = isOwn() && tiles_ ? static_cast<Node&>(*tiles_) : *shown_;
  tiles.add<Sprite>({.at = isOwn() ? kOwnTilesCentre : kShownTilesCentre,
                     .scale = isOwn() ? kOwnFrameScale : 1.f,
                     .z = -1,
                     .name = part(".frame")},
                    kCardFrame);
}

void SeatView::endGame() {
  ring().stopCountDown();
  hideAllIn();
  backs_.remove();
  ownCards_.remove();
  shown_.remove();
  // The own card label hangs on the seat, not on shown_, so it has to be removed by itself.
  label_.remove();
  switchTag_.remove();
  tiles_.remove();
  ownCardBytes_.clear();
  // Undoes show, which hides the plate under another player's cards.
  plate().setVisible(true);
  pieces_ = 0;
  folded_ = false;
}

// A new player starts without the last one's pieces or armed turn, and the lights take the size
// for an own or another seat.
void SeatView::onFilled() {
  endGame();
  needShake_ = false;
  onHalfTime_ = nullptr;
  lights_.setScale(isOwn() ? kOwnLightScale : 1);
}

void SeatView::shakeCard() {
  // The flag is cleared as it is read, so the countdown starts at most once for each own turn
  // however often the ring calls.
  if (std::exchange(needShake_, false)) countdown_ = qv().sound.playSound(Audio::GAPLE_COUNTDOWN);
}

void SeatView::stopShakeCard() {
  // A handle of 0 means that no sound plays. It is reset while stopping, so the ring's end and the
  // cleanup may both call this.
  if (countdown_ != 0) qv().sound.stopSound(std::exchange(countdown_, 0));
}

}  // namespace qiuqiu
