#include "games/pokdeng/views/SeatView.h"

#include <algorithm>

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Sprite.h"
#include "games/pokdeng/PokDengRes.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "room/table/BetPlate.h"
#include "room/table/ChipPile.h"
#include "room/table/WinEffect.h"
#include "room/turns/SeatEffects.h"
#include "room/views/PokerCard.h"
#include "rules/ChipSplit.h"
#include "ui/Audio.h"
#include "ui/NumberImage.h"

namespace pokdeng {
namespace {

using app::Const;
using namespace RoomViewPosition;

constexpr float kOthersAvatar = 114, kOwnAvatar = 142;
constexpr float kBackScale = 0.42f, kShownScale = 0.9f, kOwnScale = 1.1f;
constexpr float kBackGap = 11, kShownGap = 22, kOwnGap = 26, kThreeCardShift = 8;
// The own balance stands clear of the chip row below it, with the label beside it.
constexpr float kOwnPlateY = -86;
constexpr Vec2 kOwnLabelAt{-150, kOwnPlateY}, kOthersLabelAt{0, -72};
// The top row's stake rises toward its seat, left of the seat's middle, so there the balance and the label stand right
// of the pile.
constexpr Vec2 kTopRowLabelAt{44, kOthersLabelAt.y};
// On the top and bottom rows' seats the pok mark lies over the hand's lower half, above the label: above a top row's
// hand it would leave the screen, and above a bottom row's it would hide the stake rising from it. The own hand's and
// the side seats' stand above the hand. At the dealer's place it stands left of the dealer button, which lies over the
// seat's right side.
constexpr float kOverHandPokY = -24, kDealerPokX = -22;
// Left of the avatar, clear of the pok mark and of the loudspeaker's bar along the top of the screen.
constexpr Vec2 kDealerIconAt{-135, 20};
constexpr Vec2 kPlayerDealerShift{-3, 20};
// The rising amount stands over the seat; on the top row it would rise under the loudspeaker's bar and off the
// screen, so there it stands below the seat's balance.
constexpr Vec2 kRisingAt{0, 60}, kTopRowRisingAt{0, -145};
constexpr float kOthersAtOwnPlaceShift = 110;
constexpr float PokerCardHalfHeight = room::PokerCard::kHeight / 2;
// The stake's plate: its left edge and its amount's, from its point of CoinPosition. Another player at the own place,
// on the smaller seat, has the plate and the pile lower.
constexpr Size kStakePlate{104, 30};
constexpr float kStakePlateLeft = -17, kStakeAmountLeft = 16, kOthersAtOwnPlaceDrop = 17;
constexpr float kLabelGap = -2;
// On the others' seats the multiple stands right of the label.
constexpr float kOthersMultipleX = 70, kMultipleGap = 2;
// The dealer's tag lies under the stake, the cards and their marks.
enum Layer { kDealerTag = 4, kStake, kCards = 10, kMarks = 20, kLabel, kWin };

bool isRightSide(Place place) { return place >= Place{1} && place <= Place{3}; }
bool isTopRow(Place place) { return place == kDealerPlace || place == Place{1} || place == Place{7}; }
bool isBottomRow(Place place) { return place >= Place{3} && place <= Place{5}; }
// The dealer stakes nothing, so only the top row's players have a pile below them.
Vec2 othersLabelAt(Place place) { return isTopRow(place) && place != kDealerPlace ? kTopRowLabelAt : kOthersLabelAt; }

room::SeatLook othersLookAt(Place place) {
  return {.diameter = kOthersAvatar,
          .plate = {.at = othersLabelAt(place)},
          .vipAt = {0, 49},
          .giftAt = {place == Place{2} ? 57.f : -52.f, -21},
          .chatAt = {isRightSide(place) ? -120.f : -50.f, 0},
          .chatDirection = isRightSide(place) ? Const::DIRECTION_RIGHT : Const::DIRECTION_LEFT};
}

room::SeatLook ownLookAt(Place place) {
  room::SeatLook look = othersLookAt(place);
  look.diameter = kOwnAvatar;
  look.plate.at = {0, kOwnPlateY};
  look.vipAt = {0, 65};
  look.giftAt = {-63, -25};
  return look;
}

ui::NumberImage::Glyphs labelGlyphs() {
  ui::NumberImage::Glyphs glyphs;
  for (char digit = '0'; digit <= '9'; ++digit) glyphs[digit] = base::fill("#point_%s.png", std::string(1, digit));
  glyphs['p'] = "#point_dian.png";
  glyphs['b'] = "#type_pok.png";
  glyphs['c'] = "#type_straight.png";
  glyphs['d'] = "#type_straight_flush.png";
  glyphs['e'] = "#type_threecard.png";
  glyphs['f'] = "#type_threeyellow.png";
  return glyphs;
}

// Card types: 0 to 3 read as points, 4 straight, 5 straight flush, 6 three face cards, 7 three of a kind, 8 to 11
// a pok.
std::string labelText(int cardType, int points) {
  if (cardType < 0 || cardType > 11) return "";
  if (cardType <= 3) return std::to_string(points) + "p";
  constexpr std::string_view kSymbols = "cdfebbbb";
  return std::string(1, kSymbols[cardType - 4]);
}

}  // namespace

SeatView::SeatView(Place place)
    : room::SeatView(place, othersLookAt(place), ownLookAt(place)),
      label_(add<ui::NumberImage>({.z = kLabel, .visible = false}, labelGlyphs())),
      pok_(add<Sprite>({.z = kMarks, .visible = false}, PokDengRes::PokDeng_room_pokdeng8)),
      multiple_(add<Sprite>({.z = kMarks, .visible = false}, base::fill(PokDengRes::PokDeng_mul, 2))),
      dealerIcon_(
          add<Sprite>({.at = kDealerIconAt, .z = kDealerTag, .visible = false}, PokDengRes::PokDeng_dealer_icon)),
      stakeSpot_(add({.z = kStake})),
      stakePlate_(stakeSpot_.add<room::BetPlate>(
          {}, room::BetPlate::Options{.size = kStakePlate,
                                      .textLeft = kStakeAmountLeft - kStakePlateLeft - kStakePlate.width / 2})) {
  setPosition(positionAt(place));
  onPlaced();
}

Vec2 SeatView::positionAt(Place place) const { return SeatPosition(place); }

void SeatView::onPlaced() {
  setPlace(place(), othersLookAt(place()), ownLookAt(place()));
  label_.setName(name() + ".label");
  pok_.setName(name() + ".pok");
  multiple_.setName(name() + ".mul");
  dealerIcon_.setName(name() + ".dealer");
  stakePlate_.setName(name() + ".stake");
  placeStake();
  layOutHand();
  if (!walking_) drawStake(Motion::instant);
}

void SeatView::onWalking(bool walking) {
  walking_ = walking;
  stakeSpot_.setVisible(!walking);
}

void SeatView::onFilled() {
  clearHand();
  placeStake();
  layOutHand();
}

void SeatView::placeStake() {
  const Vec2 drop{0, place() == kOwnPlace && !isOwn() ? kOthersAtOwnPlaceDrop : 0};
  const Vec2 pile = MoveCoinBeigin(place()) - SeatPosition(place()) - drop;
  stakeSpot_.setPosition(pile);
  const Vec2 plate = CoinPosition(place()) - drop + Vec2{kStakePlateLeft + kStakePlate.width / 2, 0};
  stakePlate_.setPosition(plate - pile);
  stakePlate_.setPicture(showsOwnHand() ? PokDengRes::PokDeng_mybetBg : room::BetPlate::kCommonPicture);
}

void SeatView::onEmptied() {
  clearHand();
  setDealing(false);
}

Vec2 SeatView::cardAt(std::size_t index) const {
  const float i = static_cast<float>(index);
  if (showsOwnHand()) return ShowCardPosition(kOwnPlace) + Vec2{i * kOwnGap, 0};
  // The own cards are known wherever the own player sits.
  if (shown_ || isOwn()) {
    Vec2 first = ShowCardPosition(place());
    if (place() == kDealerPlace && uid() > 0) first += kPlayerDealerShift;
    // Another player at the own place holds the hand over the seat, as at the other places.
    if (place() == kOwnPlace && !isOwn()) first.x -= kOthersAtOwnPlaceShift;
    if (cards_.size() == 3) first.x -= kThreeCardShift;
    return first + Vec2{i * kShownGap, 0};
  }
  const float direction = place() == Place{2} || place() == kDealerPlace ? -1 : 1;
  return CardPosition(place()) + Vec2{i * kBackGap * direction, 0};
}

Vec2 SeatView::cardSpot(std::size_t index) const { return pointAt(cardAt(index)); }

float SeatView::cardScale() const { return showsOwnHand() ? kOwnScale : shown_ || isOwn() ? kShownScale : kBackScale; }

// The own cards, and a hand shown, fan out.
float SeatView::cardTurn(std::size_t index) const { return shown_ || isOwn() ? ShowCardRotation(index) : 0; }

void SeatView::layOutHand() {
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    room::PokerCard& card = *cards_[index];
    card.setPosition(cardAt(index));
    card.setScale(cardScale());
    card.setRotation(cardTurn(index));
  }
  // Above the hand, clear of its faces; the own hand's at its right end, as its multiple.
  const std::size_t marked = showsOwnHand() && !cards_.empty() ? cards_.size() - 1 : 0;
  Vec2 pok = cardAt(marked) + Vec2{24, 30 + PokerCardHalfHeight * cardScale()};
  if (isTopRow(place()) || (isBottomRow(place()) && !showsOwnHand()))
    pok = {place() == kDealerPlace ? kDealerPokX : pok.x, kOverHandPokY};
  pok_.setPosition(pok);
  label_.setAnchor(showsOwnHand() ? anchors::kLeft : anchors::kCenter);
  placeLabel();
}

void SeatView::placeLabel() {
  if (showsOwnHand()) {
    label_.setPosition(kOwnLabelAt);
    multiple_.setPosition((cards_.empty() ? Vec2{} : cardAt(cards_.size() - 1)) + Vec2{52, -40});
    return;
  }
  // A word too long for the usual spots grows leftwards on the right-hand seats, where the multiple keeps its spot, so
  // that both stay on the screen; elsewhere it pushes the multiple rightwards.
  const float needed = multiple_.isVisible() ? label_.width() / 2 + kMultipleGap + multiple_.width() / 2 : 0;
  const float apart = std::max(kOthersMultipleX, needed);
  const float shift = isRightSide(place()) ? apart - kOthersMultipleX : 0;
  label_.setPosition(othersLabelAt(place()) - Vec2{shift, 0});
  multiple_.setPosition(label_.position() + Vec2{apart, 0});
}

void SeatView::dealCard(std::size_t index, int card, Motion motion) {
  if (shown_ || index > 2) return;
  while (cards_.size() <= index) cards_.push_back(&add<room::PokerCard>({.z = kCards + int(cards_.size())}));
  room::PokerCard& shown = *cards_[index];
  if (card > 0) {
    shown.setCard(card);
    motion == Motion::animated ? shown.flip() : shown.showFront();
  } else {
    shown.showBack();
  }
  layOutHand();
}

void SeatView::showHand(const std::vector<int>& cards) {
  shown_ = true;
  for (std::size_t index = 0; index < cards.size() && index < 3; ++index) {
    while (cards_.size() <= index) cards_.push_back(&add<room::PokerCard>({.z = kCards + int(cards_.size())}));
    room::PokerCard& card = *cards_[index];
    const bool known = card.getCard() == cards[index] && !card.isBack();
    card.setCard(cards[index]);
    if (!known) card.flip();
  }
  layOutHand();
}

void SeatView::setCardTypeLabel(int cardType, int multiple, int points) {
  const std::string text = labelText(cardType, points);
  label_.setNumber(text, kLabelGap);
  label_.setVisible(!text.empty());
  if (!showsOwnHand()) plate().setVisible(text.empty());
  const bool multiplies = multiple == 2 || multiple == 3 || multiple == 5;
  multiple_.setVisible(multiplies);
  if (multiplies) multiple_.setPicture(base::fill(PokDengRes::PokDeng_mul, multiple));
  placeLabel();
}

void SeatView::clearCardTypeLabel() {
  label_.setVisible(false);
  multiple_.setVisible(false);
  plate().setVisible(true);
}

void SeatView::setPokDeng(int cardType) {
  if (cardType < 8 || cardType > 11) return;
  pok_.setPicture(cardType >= 10 ? PokDengRes::PokDeng_room_pokdeng9 : PokDengRes::PokDeng_room_pokdeng8);
  pok_.setVisible(true);
}

void SeatView::clearHand() {
  for (room::PokerCard* card : cards_) card->removeFromParent();
  cards_.clear();
  shown_ = false;
  pok_.setVisible(false);
  clearCardTypeLabel();
  clearStake();
}

void SeatView::bet(std::int64_t amount, std::int64_t unit, Motion motion) {
  stake_ = std::max<std::int64_t>(amount, 0);
  unit_ = unit;
  if (!walking_) drawStake(motion);
  if (motion == Motion::animated && stake_ > 0) qv().sound.playSound(Audio::SOUND_CHIPS);
}

void SeatView::drawStake(Motion motion) {
  pile_.remove();
  stakePlate_.setAmount(stake_);
  stakePlate_.setVisible(stake_ > 0);
  if (stake_ <= 0) return;
  std::vector<int> tiers =
      room::isGoldRoom() ? std::vector<int>(rules::goldCoinsOf(stake_, unit_), 0) : rules::pileOf(stake_, unit_);
  room::ChipPile& pile = stakeSpot_.add<room::ChipPile>({}, std::move(tiers), room::ChipPile::Shape{});
  if (motion == Motion::animated) pile.flyFrom(-stakeSpot_.position());
  pile_ = pile;
}

Vec2 SeatView::stakePoint() const { return stakeSpot_.toWorld({}); }

void SeatView::hideStakePlate() { stakePlate_.setVisible(false); }

void SeatView::clearStake() {
  stake_ = 0;
  pile_.remove();
  stakePlate_.setVisible(false);
}

void SeatView::setDealing(bool dealing) { dealerIcon_.setVisible(dealing); }

Vec2 SeatView::risingAmountAt() const { return isTopRow(place()) ? kTopRowRisingAt : kRisingAt; }

void SeatView::showWinner() {
  if (!showsOwnHand()) label_.setVisible(false);
  add<room::WinEffect>({.z = kWin, .name = "winner"}, room::kCardWin);
}

void SeatManager::onOwnSeatArrived(room::SeatView& view) { room::playSeatMove(effects_, view.pointAt()); }

}  // namespace pokdeng
