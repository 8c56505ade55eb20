/*
 * Adds the play of one hand to the shared seat: hole cards, move marks, the hand's name, and the
 * lights and sounds of a turn. cards() makes the hole cards on demand and endGame drops them, so
 * the next hand gets a new node laid out for whoever sits there then. userTurnsAnim arms
 * onHalfTime_ and needShake_ for the own turn, and the callbacks of the countdown ring use them
 * up.
 */
#include "games/texas/views/SeatView.h"

#include <utility>

#include "app/Services.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/texas/DiceRes.h"
#include "games/texas/RoomViewPosition.h"
#include "games/texas/views/HandTypeText.h"
#include "room/seats/AmountPlate.h"
#include "room/table/TurnLights.h"
#include "room/table/WinEffect.h"
#include "room/views/SeatCircleProgress.h"
#include "ui/Audio.h"

namespace texas {
namespace {

using app::Const;

constexpr float kAvatar = 118, kOwnScale = 1.3f, kOwnLightScale = 1.25f;
constexpr std::array<Vec2, 2> kCardsOnTheRight{{{66, -18}, {76, -18}}}, kCardsOnTheLeft{{{-66, -18}, {-56, -18}}};
constexpr std::array<Vec2, 2> kOwnCards{{{100, 10}, {184, 10}}};
constexpr float kOthersCardScale = 0.32f;
constexpr Vec2 kHandTypeAt{145, -60};
constexpr float kHandTypeMargin = 8;
// Places count from 1, so place 1 reads entry 0.
constexpr std::array<Vec2, UserNum> kChatAt{
    {{-150, -10}, {-150, -10}, {-140, 20}, {-140, 20}, {-5, 20}, {-12, 20}, {-12, 20}, {-5, -10}, {-5, -10}}};
enum Layer { kLights = -1, kAllIn = 10, kCards, kHandType, kWin };

// At the table's right end the cards and the gift change sides.
bool facesLeft(Place place) { return place == Place{2} || place == Place{3}; }

room::SeatLook othersLookAt(Place place) {
  return {.diameter = kAvatar,
          .plate = {.blankIfNegative = true},
          .giftAt = {facesLeft(place) ? 52 : -52, -21},
          .chatAt = kChatAt.at(number(place) - 1),
          .chatDirection = place < kOwnPlace ? Const::DIRECTION_RIGHT : Const::DIRECTION_LEFT};
}

// Starts from the look of the other seats, so a change there carries over. The diameter becomes
// 118 * 1.3 = 153.4, and three positions are replaced.
room::SeatLook ownLookAt(Place place) {
  room::SeatLook look = othersLookAt(place);
  look.diameter *= kOwnScale;
  look.plate.at = {0, -72};
  look.vipAt = {0, 72};
  look.giftAt = {-72, -21};
  return look;
}

}  // namespace

SeatView::SeatView(Place place)
    : room::SeatView(place, othersLookAt(place), ownLookAt(place)),
      lights_(add<room::TurnLights>({.z = kLights})),
      moves_(*this, kAllIn) {
  setPosition(RoomViewPosition::SeatPosition(place));
  ring().setShakeCallback([this] { shakeCard(); });
  ring().setFinishCallback([this] { stopShakeCard(); });
  ring().setClickTableCallback([this] {
    // The member is emptied before the call, so the knock comes once a turn, and a callback set
    // during it is not wiped afterwards.
    if (const auto knock = std::exchange(onHalfTime_, nullptr)) knock();
  });
}

void SeatView::showHandcard(std::size_t index, Hand::Cards faces, Motion motion) { cards().deal(index, faces, motion); }

void SeatView::showStatus(Status status) { moves_.show(status); }

void SeatView::hideAllinAnim() { moves_.hideAllIn(); }

void SeatView::fold() {
  if (isOwn()) return cards().dim();
  // Testing cards_ here, and not calling cards(), keeps a seat without cards from getting a pair
  // just to throw it away.
  if (cards_) cards_->muck();
}

void SeatView::reveal(Hand::Cards faces) {
  // If the seat holds no cards, cards() makes a hidden pair, and reveal shows those with a known
  // face.
  if (!isOwn()) cards().reveal(faces);
}

void SeatView::markCards(CardMarks marks) {
  if (cards_) cards_->mark(marks);
}

void SeatView::showMyCardType(std::optional<rules::HandType> type) {
  handType_.remove();
  if (!type) return;
  auto& box = add<Sprite>({.at = kHandTypeAt, .z = kHandType, .name = "texas.handType"}, DiceRes::Texas_room_money_bg);
  box.add<Label>({.at = box.center()}, handTypeText("CARD_TYPE_%s", *type),
                 engine::LabelStyle{.size = 24, .bold = true, .maxWidth = box.width() - 2 * kHandTypeMargin});
  handType_ = box;
}

void SeatView::userTurnsAnim(std::function<void()> onHalfTime) {
  lights_.play();
  // Both members are set in every turn, which also drops what an earlier turn left unused.
  needShake_ = isOwn();
  onHalfTime_ = isOwn() ? std::move(onHalfTime) : nullptr;
}

void SeatView::playDiceResultAnim() { add<room::WinEffect>({.z = kWin, .name = "winner"}, room::kCardWin); }

void SeatView::endGame() {
  ring().stopCountDown();
  hideAllinAnim();
  cards_.remove();
  handType_.remove();
}

void SeatView::onFilled() {
  endGame();
  // endGame leaves these two alone, so a turn still armed for the last player is dropped here.
  needShake_ = false;
  onHalfTime_ = nullptr;
  lights_.setScale(isOwn() ? kOwnLightScale : 1);
}

HoleCards& SeatView::cards() {
  if (cards_) return *cards_;
  // The cards lie in the seat's own space, hence the subtraction: for a seat at (-300, 100), a
  // deck at (0, 200) becomes (300, 100).
  HoleCards::Layout layout{kOwnCards, 1, RoomViewPosition::deck() - position()};
  if (!isOwn()) layout = {facesLeft(place()) ? kCardsOnTheLeft : kCardsOnTheRight, kOthersCardScale, layout.deck};
  return *(cards_ = add<HoleCards>({.z = kCards}, layout));
}

void SeatView::shakeCard() {
  // The flag is cleared as it is read, so the sound starts once a turn even if the ring calls
  // again.
  if (std::exchange(needShake_, false)) countdown_ = qv().sound.playSound(Audio::GAPLE_COUNTDOWN);
}

void SeatView::stopShakeCard() {
  // A handle of 0 means that no countdown is playing, so repeated calls do no harm.
  if (countdown_ != 0) qv().sound.stopSound(std::exchange(countdown_, 0));
}

}  // namespace texas
