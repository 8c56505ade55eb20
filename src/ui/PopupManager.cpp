#include "ui/PopupManager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/Logger.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Services.h"
#include "ui/Layers.h"
#include "ui/Panel.h"

namespace ui {
namespace {

using namespace engine::actions;

// Leaves room for the shade and the click panel under each popup.
constexpr int kZStep = 2;
constexpr float kShadeStartOpacity = 0.65f * 255;
constexpr base::Seconds kShadeFadeIn = 0.18s;
// A popup that reopens itself whenever it closes would keep removeAllPopup going for ever; it is left open instead.
constexpr int kMaxRemovalRounds = 64;

}  // namespace

PopupManager::PopupManager() : container_("popups", layers::kPopups), clickPanel_(container_.node().add()) {
  // It follows a press that closed a popup, without keeping it from what lies below, to time a double tap from its end.
  clickPanel_->setTouchHandler(
      [this](const Touch& touch) {
        // Runs before the comparison below, because it may make this very press the closing one.
        if (touch.phase == Touch::Phase::Began) pressedOutside(touch);
        const bool closed = touch.press == closingPress_;
        const bool lifted = touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled;
        if (closed && lifted) touchClosedAt_ = engine::services().clock.now();
        return closed;
      },
      {.swallow = false, .anywhere = true});
  restack();
}

void PopupManager::addPopup(std::unique_ptr<Panel> made) {
  if (made->isClosing() || !container_.exists()) return engine::services().director.discard(std::move(made));
  Panel& popup = *made;
  // The shade is made before the popup is stacked: showShade looks for modal popups already there,
  // and restack needs modal_ to exist once a modal popup is on the stack.
  if (popup.modal_) showShade(popup);
  popupStack_.emplace_back(popup);
  restack();
  poker::Logger("PopupManager").debug(popup.name(), "modal", popup.modal_, "animated", popup.animated_, "z", popup.z());

  if (popup.animated_) popup.playShow();
  container_.node().adopt(std::move(made));
  if (!popup.isClosing()) popup.onShowPopUp();
}

// For a popup that is already closing, an animated removal does nothing more, while an immediate
// one cuts its exit short and drops it. The hook onClearPopup runs only for the call that starts
// the closing.
void PopupManager::removePopup(Panel& popup, Removal removal) {
  const Ref<Panel> handle(popup);
  const bool starting = !popup.isClosing();
  // A popup closed by a timer or a reply leaves the time alone, so no later press is taken for a
  // second tap because of it.
  if (starting && engine::services().director.touches().isHandling()) touchClosedAt_ = engine::services().clock.now();
  if (starting) popup.beginClosing();
  // The hook may have removed it already, by leaving the scene.
  if (!handle) return;
  if (removal == Removal::Immediate) return drop(handle);
  if (starting && popup.parent()) popup.onRemovePopup([this, handle] { leave(handle); });
}

void PopupManager::removeAllPopup() {
  standIn_.remove();
  // A hook may call removeAllPopup again; only the outermost call clears the flag, so
  // isRemovingAll holds until the whole sweep is over.
  const bool outer = !std::exchange(removingAll_, true);
  for (int round = 0; round < kMaxRemovalRounds && isTopLevelPop(); ++round) {
    for (Panel* popup : getPopups()) removePopup(*popup, Removal::Immediate);
  }
  if (outer) removingAll_ = false;
}

bool PopupManager::removeTopPopupIf() {
  Panel* popup = top();
  if (popup) removePopup(*popup);
  return popup != nullptr;
}

void PopupManager::resetContainer() {
  standIn_.remove();
  // The stack is emptied before the first node is removed, so code that runs during the removal
  // finds no popup listed.
  for (const auto& popup : std::exchange(popupStack_, {})) popup.remove();
  restack();
}

void PopupManager::leave(const Ref<Panel>& popup) {
  // Must come before drop, since keepSecondTap reads the popup's z and closing time and needs it
  // still on top of the stack.
  if (popup) keepSecondTap(*popup);
  drop(popup);
}

// A popup whose exit is over before a double tap could be would take along what keeps its second tap from passing.
// One that a later popup covers keeps nothing.
void PopupManager::keepSecondTap(const Panel& popup) {
  const base::Seconds left = popup.closingSince_ + Panel::kSecondTap - engine::services().clock.now();
  if (left <= 0s || !container_.exists() || top() != &popup) return;
  standIn_.remove();
  standIn_ = container_.node().add({.z = popup.z() + 1});
  standIn_->setTouchHandler(popup.secondTapGuard(), {.anywhere = true});
  engine::after(*standIn_, left, [this] { standIn_.remove(); });
}

void PopupManager::drop(const Ref<Panel>& popup) {
  popup.remove();
  restack();
}

std::vector<Panel*> PopupManager::getPopups() const {
  std::vector<Panel*> popups;
  for (const auto& popup : popupStack_) {
    if (popup) popups.push_back(popup.get());
  }
  return popups;
}

Panel* PopupManager::top() const {
  const auto popups = getPopups();
  return popups.empty() ? nullptr : popups.back();
}

bool PopupManager::hasPopup(const Panel& popup) const {
  // Compares addresses only, so a reference whose popup is gone matches no panel.
  return std::ranges::count(popupStack_, &popup, &Ref<Panel>::get) > 0;
}

bool PopupManager::holdsBack(const Touch& touch) const {
  const bool secondTap = touchClosedAt_ && touch.madeAfter - *touchClosedAt_ < Panel::kSecondTap;
  return hasOpenPopup() || touch.press == closingPress_ || secondTap;
}

// Searches from the newest down and skips closing popups, unlike top(), which still returns one
// that is playing its exit.
Panel* PopupManager::findIf(const std::function<bool(const Panel&)>& matches) const {
  for (const auto& popup : popupStack_ | std::views::reverse) {
    if (popup && !popup->isClosing() && matches(*popup)) return popup.get();
  }
  return nullptr;
}

Panel* PopupManager::find(std::string_view name) const {
  return findIf([&](const Panel& popup) { return popup.name() == name; });
}

void PopupManager::addBackCanClosePopu(Panel& popup, bool flag) { popup.backLocked_ = flag; }

bool PopupManager::isBackCanClosePopu() const { return top() && top()->isbackCanClosePopu(); }

void PopupManager::onDelegatePopupPanel(Panel& popup) { delegate(popup, &Panel::onOnter); }

void PopupManager::onLeftDelegatePopupPanel(Panel& popup) { delegate(popup, &Panel::onLeftOnter); }

void PopupManager::onRightDelegatePopupPanel(Panel& popup) { delegate(popup, &Panel::onRightOnter); }

void PopupManager::delegate(Panel& popup, void (Panel::*hook)()) {
  // The step may run much later, so it holds a Ref and checks again that the popup is alive and
  // stacked before it calls the hook.
  const auto step = [this, hook, handle = Ref<Panel>(popup)] {
    if (handle && hasPopup(*handle)) ((*handle).*hook)();
  };
  popup.delegatePopup ? popup.delegatePopup(step) : step();
}

void PopupManager::showShade(const Panel& popup) {
  // Only the first modal popup fades its shade in. When another one is stacked the new shade
  // replaces the old without a fade, so the background does not flicker.
  const bool first = std::ranges::none_of(getPopups(), &Panel::modal_);
  modal_.remove();
  modal_ = container_.node().add<NineSlice>({.at = engine::screen().center(), .name = "popup.shade"}, popup.shade_,
                                            engine::screen().size);
  if (!first) return;
  modal_->setOpacity(kShadeStartOpacity);
  modal_->run(fadeIn(kShadeFadeIn));
}

void PopupManager::playBgDismissAnim(base::Seconds duration) {
  // The popup being closed no longer counts, as findIf skips it. Another open modal popup keeps
  // the shade as it is.
  const bool stillNeeded = findIf([](const Panel& popup) { return popup.modal_; });
  if (!modal_ || stillNeeded) return;
  modal_->stopAllActions();
  modal_->run(fadeOut(duration));
}

void PopupManager::restack() {
  // Dead references go first, because the loop below dereferences each entry.
  std::erase_if(popupStack_, [](const auto& popup) { return !popup; });
  if (!clickPanel_) return;
  int z = 0;
  const Panel* highestModal = nullptr;
  for (const auto& popup : popupStack_) {
    // Three popups get z 2, 4 and 6, and the click panel 5. If only the second is modal, the shade
    // goes to 3, just under it and above the first.
    popup->setZ(z += kZStep);
    if (popup->modal_) highestModal = popup.get();
  }
  clickPanel_->setZ(z - 1);
  clickPanel_->setTouchEnabled(!popupStack_.empty());

  if (!highestModal) return modal_.remove();
  modal_->setPicture(highestModal->shade_);
  modal_->setZ(highestModal->z() - 1);
}

void PopupManager::pressedOutside(const Touch& touch) {
  Panel* popup = top();
  const bool closes = popup && (popup->outside_ == Outside::Closes || popup->outside_ == Outside::ClosesAndPasses);
  // While the top popup plays its exit, a press closes nothing, not even the popup below it.
  if (!closes || popup->isClosing()) return;
  // Recorded before the removal, so that holdsBack already recognises this press if a hook asks.
  closingPress_ = touch.press;
  removePopup(*popup);
}

}  // namespace ui
