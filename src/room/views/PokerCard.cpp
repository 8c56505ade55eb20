/*
 * Draws a card as two sprites on one centre, of which turnUp shows one after stopping the actions
 * of both and setting them straight. showFront, showBack and flip all go through it, so a new
 * choice of side cuts off a flip under way. The covers are children of the face and turn, shake
 * and hide with it. shake only switches updates on; update then moves the face.
 */
#include "room/views/PokerCard.h"

#include <cmath>

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr int kAceOfHearts = 0x2E;
constexpr std::string_view kFace = "#card_%s.png", kBack = "#back_bg.png", kKingLight = "#king_light.png";
constexpr Vec2 kHighlightAt{1.5f, -1}, kKingMarkAt{2, -1};
enum Layer { kDarkZ = 1, kHighlightZ, kKingZ };

constexpr float kEdgeOn = 90, kFaceStartTurn = -15;
constexpr base::Seconds kFaceTurn = 0.06s;
constexpr float kFlashScale = 1.3f;
constexpr base::Seconds kFlash = 0.5s, kMarkFade = 0.7s, kSecondFlashDelay = 0.2s;

// 0x2E passes as suit 2 and value 14, while 0x2F fails on its value of 15.
bool isCard(int byte) { return byte >= 0 && byte / 16 <= 3 && byte % 16 >= 2 && byte % 16 <= 14; }

// Steps at random from the last offset, or from 0 once that is 1 or more, so the face strays less
// than 2 from its place.
float jittered(float offset) { return (std::abs(offset) >= 1 ? 0 : offset) + engine::services().random.between(-1, 1); }

engine::Action flash() { return spawn(scaleTo(kFlash, kFlashScale), fadeOut(kFlash)); }

}  // namespace

PokerCard::PokerCard()
    : cardUint_(kAceOfHearts),
      back_(add<Sprite>({.visible = false}, kBack)),
      front_(add<Sprite>({.visible = false}, base::fill(kFace, kAceOfHearts))) {
  back_.setFlippedX(true);
}

PokerCard& PokerCard::setCard(int cardUint) {
  // The byte is stored before it is checked, and an unchanged byte leaves the picture alone.
  if (std::exchange(cardUint_, cardUint) != cardUint && isCard(cardUint))
    front_.setPicture(base::fill(kFace, cardUint));
  return *this;
}

void PokerCard::turnUp(Sprite& side) {
  for (Sprite* each : {&back_, &front_}) {
    each->stopAllActions();
    each->setTurn(0);
    each->setVisible(each == &side);
  }
}

PokerCard& PokerCard::showFront() {
  isBack_ = false;
  turnUp(front_);
  return *this;
}

PokerCard& PokerCard::showBack() {
  isBack_ = true;
  back_.removeAllChildren();
  turnUp(back_);
  return *this;
}

PokerCard& PokerCard::flip(base::Seconds time) {
  isBack_ = false;
  turnUp(back_);
  // The face takes over when the back is edge-on, so the whole flip lasts 0.06 s longer than the
  // given time.
  back_.run(sequence(turn(time, 0, kEdgeOn), call([this] {
                       turnUp(front_);
                       front_.setTurn(kFaceStartTurn);
                       front_.run(turn(kFaceTurn, kFaceStartTurn, 0));
                     })));
  return *this;
}

Sprite& PokerCard::addCover(std::string_view picture, Vec2 offset, int z) {
  return front_.add<Sprite>({.at = front_.center() + offset, .z = z}, picture);
}

PokerCard& PokerCard::showDark() {
  if (!dark_) dark_ = addCover("#poker_dark.png", {}, kDarkZ);
  return *this;
}

void PokerCard::hideDark() { dark_.remove(); }

PokerCard& PokerCard::addDark(float scale) {
  if (!highlight_) highlight_ = addCover("#poker_light_overlay.png", kHighlightAt, kHighlightZ);
  highlight_->setScale(scale);
  return *this;
}

void PokerCard::removeDark() { highlight_.remove(); }

PokerCard& PokerCard::shake() {
  setUpdating(true);
  return *this;
}

PokerCard& PokerCard::stopShake() {
  setUpdating(false);
  front_.setPosition({});
  return *this;
}

void PokerCard::update(base::Seconds /*elapsed*/) { front_.setPosition({jittered(front_.x()), jittered(front_.y())}); }

void PokerCard::showKingcall() {
  // Marks still up go first, so that repeated calls do not pile them up.
  hideKingcall();
  callMark_ = addCover(kKingLight, kKingMarkAt, kKingZ);
  firstLight_ = addCover(kKingLight, kKingMarkAt, kKingZ);
}

void PokerCard::hideKingcall() {
  for (const Ref<Sprite>& mark : {callMark_, firstLight_, secondLight_}) mark.remove();
}

void PokerCard::showKingAnim() {
  showKingcall();
  secondLight_ = addCover(kKingLight, kKingMarkAt, kKingZ);
  secondLight_->setVisible(false);
  firstLight_->run(flash());
  secondLight_->run(sequence(delay(kSecondFlashDelay), appear(), flash()));
  // The second flash ends after 0.2 + 0.5 = 0.7 s, together with this fade, so all three marks can
  // go at once.
  callMark_->run(sequence(fadeOut(kMarkFade), call([this] { hideKingcall(); })));
}

}  // namespace room
