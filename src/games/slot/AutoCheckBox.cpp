/*
 * Turns the touches on one button into reports to callback_ and picks the face that goes with
 * them. A press starts a hold timer on animNode_; the tap, the long release, the slide-off or the
 * timer then ends it, and two flags make sure that one hold switches automatic spinning once.
 * While freeSpins_ is above 0, taps and holds change nothing.
 */
#include "games/slot/AutoCheckBox.h"
#include "engine/Sprite.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "games/slot/SlotRes.h"
#include "room/slots/SlotDigits.h"

namespace slot {
namespace {

using namespace engine::actions;

constexpr float kCounterGap = -4;
constexpr Vec2 kRemainingAt{-28, 0}, kCounterAt{34, 0};

ui::NumberImage::Glyphs counterGlyphs() {
  return room::slotDigits(SlotRes::spinDigits, {{',', "d"}, {'(', "x"}, {')', "y"}});
}

}  // namespace

AutoCheckBox::AutoCheckBox(std::function<void(bool)> callback)
    : callback_(std::move(callback)),
      btn_((add<Sprite>({}, SlotRes::btnBottom),
            add<ui::UIButton>({.name = "slot.spin"}, {.normal = SlotRes::spinNormal,
                                                      .press = SlotRes::spinPressed,
                                                      .disable = SlotRes::spinDisabled,
                                                      .callback = [this] { onTap(); },
                                                      .longcallback = [this] { onLongRelease(); },
                                                      .precallback = [this] { onPress(); },
                                                      .releaseCallback = [this] { onCancel(); }}))),
      animNode_(add({.visible = false})) {
  btn_.setTouchSwallowed(false);
  showFace(Face::idle);
}

void AutoCheckBox::showFace(Face face) {
  face_ = face;
  const bool free = face == Face::freeSpins;
  btn_.updateImage(free ? SlotRes::spinAutoNormal : SlotRes::spinNormal);
  if (caption_) caption_->removeFromParent();
  caption_ = &btn_.add({.at = btn_.center()});
  // The old counter was a child of the caption just removed, so the pointer must not outlive it.
  count_ = nullptr;
  if (free) {
    caption_->add<Sprite>({.at = kRemainingAt}, SlotRes::remaining);
    count_ = &caption_->add<ui::NumberImage>({.at = kCounterAt, .anchor = anchors::kCenter, .name = "slot.freeCount"},
                                             counterGlyphs());
  } else {
    caption_->add<Sprite>({.name = "slot.spinCaption"}, face == Face::idle ? SlotRes::spinsText : SlotRes::stopText);
  }
}

std::string AutoCheckBox::counter() const { return count_ ? count_->shownText() : std::string(); }

void AutoCheckBox::onPress() {
  // The button keeps one picture per face; the pressed one of the face shows while the finger is down.
  btn_.face().setPicture(face_ == Face::freeSpins ? SlotRes::spinAutoPressed : SlotRes::spinPressed);
  // Both flags fall at each press: islongcallback_ tells that the finger's part is over,
  // timeoutCallback_ that the timer's is.
  islongcallback_ = timeoutCallback_ = false;
  animNode_.stopAllActions();
  animNode_.run(sequence(delay(kHold), call([this] { onHoldTimer(); })));
}

void AutoCheckBox::onTap() {
  islongcallback_ = timeoutCallback_ = true;
  animNode_.stopAllActions();
  if (freeSpins_ > 0) return;
  // A tap also ends automatic spinning, yet reports true, because it asks for a spin.
  isChecked_ = false;
  showFace(Face::idle);
  callback_(true);
}

// A finger that slides off gives no release; its hold timer must not go on to switch automatic spinning.
void AutoCheckBox::onCancel() {
  islongcallback_ = timeoutCallback_ = true;
  animNode_.stopAllActions();
}

void AutoCheckBox::onHoldTimer() {
  timeoutCallback_ = true;
  if (!islongcallback_) toggle();
}

void AutoCheckBox::onLongRelease() {
  islongcallback_ = true;
  // The timer has already switched during this hold; a second toggle would undo it.
  if (timeoutCallback_) return;
  animNode_.stopAllActions();
  toggle();
}

void AutoCheckBox::toggle() {
  if (freeSpins_ > 0) return;
  isChecked_ = !isChecked_;
  showFace(isChecked_ ? Face::automatic : Face::idle);
  callback_(isChecked_);
}

void AutoCheckBox::onFreeSpins(int count) {
  isChecked_ = true;
  showFace(Face::freeSpins);
  // Needs the showFace call above, which creates count_. The spin now starting is left out of the
  // number: a count of 5 shows "(4)", and 0 shows "(0)".
  count_->setNumber("(" + std::to_string(count > 0 ? count - 1 : 0) + ")", kCounterGap);
  callback_(true);
}

void AutoCheckBox::setFreeSpinsEnd() {
  isChecked_ = false;
  showFace(Face::idle);
}

void AutoCheckBox::btnEnabled(bool enabled) { btn_.setTouchEnabled(enabled); }

}  // namespace slot
