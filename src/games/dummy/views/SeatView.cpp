/*
 * Adds the Dummy parts to the room's seat and keeps them in step with who sits there. The
 * constructor creates them hidden or stopped, onFilled and onEmptied reset them, and the setters
 * check uid() so that an empty seat shows no marks. Score changes wait in rising_ and play one at
 * a time, the end of each starting the next.
 */
#include "games/dummy/views/SeatView.h"

#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "games/dummy/DummyRes.h"
#include "ui/NumberImage.h"
#include "ui/Res.h"

namespace dummy {
namespace {

using namespace engine::actions;
using Plate = room::SeatLook::Plate;

constexpr Plate kOwnPlate{.at = {0, -80},
                          .size = {130, 36},
                          .textSize = 24,
                          .textColor = {255, 255, 200},
                          .hasCoin = true,
                          .opensShop = true};
constexpr Plate kOthersPlate{.at = {0, -80}, .size = {117, 34}, .textSize = 22, .hasCoin = true};
constexpr Vec2 kVipAt{0, 50};
// The hat, its sparks and its count stand this much higher over a VIP's badge.
constexpr Vec2 kScoreAt{0, -114}, kHatAt{0, 69}, kHatSparksAt{0, 72}, kHatCountAt{32, 75}, kVipLift{0, 5};
constexpr float kReadyInward = 175, kCardsInward = 84, kRiseFrom = -50, kRise = 35, kRiseScale = 0.7f;
constexpr float kHatSparksScale = 0.8f, kCardNumScale = 0.7f, kMaskScale = 1.05f;
// Within the mask over a player who is not ready: a sand glass over the words.
constexpr Vec2 kNotReadyMarkAt{0, 27}, kNotReadyTextAt{0, 4};
constexpr base::Seconds kRiseTime = 0.8s, kDrawTime = 0.5s;
constexpr engine::LabelStyle kScoreStyle{.size = 25, .color = {255, 230, 150}, .bold = true};
constexpr engine::LabelStyle kNotReadyStyle{.size = 20, .color = {255, 230, 150}, .bold = true, .maxWidth = 100};
constexpr engine::LabelStyle kHatStyle{.size = 22, .color = {255, 230, 150}, .bold = true};
constexpr int kSeat = 0, kReady = 2;
constexpr float kDrawOpacity = 200, kDrawFaded = 50, kDrawScale = 1.5f;

// The side of the table decides the offsets. When inward(view) is negative the gift sits at x 52
// and the chat at -70, facing right; otherwise they sit at -52 and 20, facing left. The gift so
// keeps to the other side from the ready mark and the card count, whose x is multiplied by
// inward().
room::SeatLook lookOf(room::Place place, const Plate& plate) {
  const int view = viewOf(place);
  return {.plate = plate,
          .vipAt = kVipAt,
          .giftAt = {inward(view) < 0 ? 52.0f : -52.0f, -21},
          .chatAt = {inward(view) < 0 ? -70.0f : 20.0f, 52},
          .chatDirection = inward(view) < 0 ? app::Const::DIRECTION_RIGHT : app::Const::DIRECTION_LEFT};
}

// The count of cards in a player's hand, on its disc in the middle of the card.
ui::NumberImage& addCount(Sprite& card, int view) {
  auto& disc = card.add<Sprite>({.at = card.center()}, base::fill(DummyRes::remain_circle, view));
  return disc.add<ui::NumberImage>({.at = disc.center(), .anchor = anchors::kCenter, .scale = kCardNumScale},
                                   DummyRes::numPath);
}

}  // namespace

// Members are initialised in the order of their declaration in the class. scoreBg_ must stay
// declared before score_, and cardCount_ before cardNum_ and drawCard_, because the later ones are
// built from the earlier ones.
SeatView::SeatView(Place place)
    : room::SeatView(place, lookOf(place, kOthersPlate), lookOf(place, kOwnPlate)),
      notReady_(add<Sprite>({.scale = kMaskScale, .visible = false}, Res::Common_head_mask)),
      readyMark_(add<Sprite>({.at = {kReadyInward * static_cast<float>(inward(viewOf(place))), 20}, .visible = false},
                             DummyRes::check_ok)),
      scoreBg_(add<Sprite>({.at = kScoreAt, .visible = false}, DummyRes::score_bg)),
      score_(scoreBg_.add<Label>({.at = scoreBg_.center()}, "0", kScoreStyle)),
      cardCount_(add<Sprite>({.at = {kCardsInward * static_cast<float>(inward(viewOf(place))), -10}, .visible = false},
                             base::fill(DummyRes::remain_card, viewOf(place)))),
      cardNum_(addCount(cardCount_, viewOf(place))),
      drawCard_(add<Sprite>({.at = cardCount_.position(), .scale = kDrawScale, .visible = false},
                            base::fill(DummyRes::remain_card, viewOf(place)))),
      hatSparks_(add<engine::Particles>({.at = kHatSparksAt, .scale = kHatSparksScale}, DummyRes::king_hat_particle)),
      hat_(add<Sprite>({.at = kHatAt, .visible = false}, DummyRes::king_hat)),
      hatCount_(add<Label>({.at = kHatCountAt, .visible = false}, "", kHatStyle)) {
  hatSparks_.stop();
  setPosition(SeatPosition(viewOf(place)));
  notReady_.add<Sprite>({.at = notReady_.center() + kNotReadyMarkAt}, DummyRes::not_ready);
  notReady_.add<Label>({.at = notReady_.center() + kNotReadyTextAt}, poker::text("DUMMY", "NOT_READY"), kNotReadyStyle);
  const int n = number(place);
  notReady_.setName(base::fill("seat.%s.notReady", n));
  readyMark_.setName(base::fill("seat.%s.ready", n));
  score_.setName(base::fill("seat.%s.score", n));
  cardNum_.setName(base::fill("seat.%s.cards", n));
  hat_.setName(base::fill("seat.%s.hat", n));
  hatSparks_.setName(base::fill("seat.%s.hatSparks", n));
  hatCount_.setName(base::fill("seat.%s.hatCount", n));
  drawCard_.setOpacity(kDrawOpacity);
}

void SeatView::onFilled() {
  scoreBg_.setVisible(true);
  setScore(0);
  setCardNum(0);
  // A state set while the seat was empty was stored but showed no mark; setting it again now that
  // uid() is known lets the mark appear.
  setUState(uState_);
}

void SeatView::onEmptied() {
  scoreBg_.setVisible(false);
  setCardNum(0);
  setScore(0);
  hideWinnerHat();
  // The nodes go together with the queue. A number left rising would reach its final call and ask
  // an empty deque for its front.
  for (Ref<Node>& number : rising_) number.remove();
  rising_.clear();
  isRising_ = false;
  // -1 matches neither kSeat nor kReady, so the next player starts without a mark until a state
  // comes.
  uState_ = -1;
  notReady_.setVisible(false);
  readyMark_.setVisible(false);
}

void SeatView::setUState(int state) {
  uState_ = state;
  notReady_.setVisible(uid() != 0 && state == kSeat && !isOwn());
  readyMark_.setVisible(uid() != 0 && state == kReady);
}

// Positions are worked out from the constants and not from where the parts stand, so repeated
// calls do not add up. For a level above 0 the hat stands at y 69 + 5 = 74, and at level 0 it
// returns to 69.
void SeatView::onVip(int level) {
  const Vec2 lift = level > 0 ? kVipLift : Vec2{};
  hat_.setPosition(kHatAt + lift);
  hatSparks_.setPosition(kHatSparksAt + lift);
  hatCount_.setPosition(kHatCountAt + lift);
}

void SeatView::setCardNum(int count) {
  cardNum_.setNumber(count);
  cardNum_.setAnchor(anchors::kCenter);
  cardCount_.setVisible(uid() != 0 && count > 0 && !isOwn());
}

void SeatView::setScore(int score) { score_.setText(base::toText(score)); }

// Queues a number and starts it only if none is rising. A change of 50 reads "+50" and uses
// numPath, while -50 brings its own sign and uses numPath2. Zero changes and empty seats add
// nothing.
void SeatView::playAddScore(int delta) {
  if (delta == 0 || uid() == 0) return;
  const std::string text = delta > 0 ? "+" + base::toText(delta) : base::toText(delta);
  auto& rising = add<ui::NumberImage>({.at = {0, kRiseFrom},
                                       .anchor = anchors::kCenter,
                                       .scale = kRiseScale,
                                       .name = "dummy.scoreChange",
                                       .visible = false},
                                      delta > 0 ? DummyRes::numPath : DummyRes::numPath2);
  rising.setNumber(text);
  rising.setAnchor(anchors::kCenter);
  rising_.emplace_back(rising);
  if (!isRising_) playNextScore();
}

// Skips entries at the front whose node is already gone, then raises the first one left from y -50
// to -15 in 0.8 s. When the queue is empty it clears isRising_, without which playAddScore would
// never start another rise.
void SeatView::playNextScore() {
  while (!rising_.empty() && !rising_.front()) rising_.pop_front();
  if (rising_.empty()) {
    isRising_ = false;
    return;
  }
  isRising_ = true;
  Node& rising = *rising_.front();
  rising.setVisible(true);
  rising.run(sequence(moveBy(kRiseTime, {0, kRise}).eased(sineOut), call([this] {
                        // The number that has just risen is still the front, since new ones join
                        // at the back. It must be popped before the next call, or the same entry
                        // would be looked at again.
                        rising_.front().remove();
                        rising_.pop_front();
                        playNextScore();
                      })));
}

// The count is written only from the second win on: 1 shows the bare hat, 3 shows the hat with
// "x3". A count of 0 or less changes nothing, so it does not take off a hat already shown;
// hideWinnerHat does that.
void SeatView::showWinnerHat(int count) {
  if (uid() == 0 || count <= 0) return;
  hatSparks_.restart();
  hat_.setVisible(true);
  hatCount_.setVisible(uid() != 0 && count > 1);
  if (count > 1) hatCount_.setText("x" + base::toText(count));
}

void SeatView::hideWinnerHat() {
  hatSparks_.stop();
  hat_.setVisible(false);
  hatCount_.setVisible(false);
}

void SeatView::getCardAction() {
  if (isOwn() || uid() == 0) return;
  const Vec2 home = cardCount_.position();
  // Each run ends moved by (10, -10), shrunk and faded, and a second card may come within the 0.5
  // s. Stopping the old run also cancels its final call, which would hide the new card midway.
  // Resetting the position, scale and opacity keeps the relative move from drifting further at
  // each draw.
  drawCard_.stopAllActions();
  drawCard_.setPosition(home);
  drawCard_.setScale(kDrawScale);
  drawCard_.setOpacity(kDrawOpacity);
  drawCard_.setVisible(true);
  drawCard_.run(
      sequence(spawn(scaleTo(kDrawTime, 1), fadeTo(kDrawTime, kDrawFaded), moveBy(kDrawTime, {10, -10})).eased(sineOut),
               call([this] { drawCard_.setVisible(false); })));
}

}  // namespace dummy
