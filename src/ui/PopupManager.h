#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/Overlay.h"

namespace ui {

class Panel;

// Keeps the open popups on a stack, with one shade under the highest modal one.
class PopupManager {
 public:
  enum class Removal { Animated, Immediate };

  PopupManager();

  // See ui::show.
  void addPopup(std::unique_ptr<Panel> popup);
  void removePopup(Panel& popup, Removal removal = Removal::Animated);
  // At once and oldest first. Popups that their hooks open go the same way.
  void removeAllPopup();
  // While removeAllPopup runs: the hooks of the popups that it sweeps away can tell from a close by the player.
  bool isRemovingAll() const { return removingAll_; }
  // False when the stack is empty.
  bool removeTopPopupIf();
  // Drops every popup without running a hook.
  void resetContainer();

  // Oldest first. A popup is listed until its exit has been played.
  std::vector<Panel*> getPopups() const;
  bool hasPopup(const Panel& popup) const;
  bool isTopLevelPop() const { return top() != nullptr; }
  // Whether a popup is stacked whose removal has not started.
  bool hasOpenPopup() const {
    return findIf([](const Panel&) { return true; }) != nullptr;
  }
  // Whether a button that sleeps while a popup is open ignores this touch: one is open, or this press closed one, or it
  // is the second tap of a double tap whose first did, wherever it lands. A later press acts at once.
  bool holdsBack(const Touch& touch) const;
  bool isTopLevelPopUp(const Panel& popup) const { return top() == &popup; }
  // The topmost one of that name or class that is not closing, or null.
  Panel* find(std::string_view name) const;
  template <class T>
  T* find() const {
    return static_cast<T*>(findIf([](const Panel& popup) { return dynamic_cast<const T*>(&popup) != nullptr; }));
  }

  // With the flag, the back key leaves the popup open.
  void addBackCanClosePopu(Panel& popup, bool flag);
  bool isBackCanClosePopu() const;

  // These call onOnter, onLeftOnter or onRightOnter of a stacked popup, through its delegatePopup if it has one.
  void onDelegatePopupPanel(Panel& popup);
  void onLeftDelegatePopupPanel(Panel& popup);
  void onRightDelegatePopupPanel(Panel& popup);

 private:
  friend class Panel;
  Panel* top() const;
  Panel* findIf(const std::function<bool(const Panel&)>& matches) const;
  void delegate(Panel& popup, void (Panel::*hook)());
  // The end of an exit that the popup has played.
  void leave(const Ref<Panel>& popup);
  void keepSecondTap(const Panel& popup);
  void drop(const Ref<Panel>& popup);
  void showShade(const Panel& popup);
  void playBgDismissAnim(base::Seconds duration);
  void restack();
  void pressedOutside(const Touch& touch);

  Overlay container_;
  Ref<Node> clickPanel_;
  Ref<NineSlice> modal_;
  Ref<Node> standIn_;
  std::vector<Ref<Panel>> popupStack_;
  bool removingAll_ = false;
  unsigned closingPress_ = 0;
  // When a touch last closed a popup, or lifted from the click panel after it had closed one.
  std::optional<base::Seconds> touchClosedAt_;
};

}  // namespace ui
