#pragma once

#include <functional>
#include <optional>

#include "ui/Res.h"
#include "ui/Types.h"

namespace ui {

class UIButton;

// What a touch beside a popup does.
enum class Outside {
  Closes,           // a tap closes it and reaches nothing else
  ClosesAndPasses,  // a press closes it, if it is the top popup, and goes on to what lies below
  Passes,           // it stays, and the touch goes on
  Blocked,          // it stays, and the touch reaches nothing
};

struct PanelOptions {
  std::string_view name;  // by which the manager finds it
  Size size;
  Picture background;      // stretched as a nine-slice
  std::optional<Vec2> at;  // of its centre, on the screen; the screen's centre otherwise
  bool modal = true;       // over a shade
  bool animated = true;    // only an animated show ends in onShowed()
  Outside outside = Outside::Closes;
  // The back key leaves it open. With Outside::Blocked or Passes, only its own code closes it.
  bool backLocked = false;
  std::string_view shade = Res::Common_half_tran;
};

// The base of every popup; open one with ui::show<T>(...). Its children are placed from its centre, and a popup that is
// wider than the screen shrinks to fit.
//
// When its removal starts its Lifetime ends, so that no reply, timer or event reaches it, and it takes no more input.
// While it plays its exit it still keeps presses on its body from what lies below, and for a moment any press that it
// would have kept while open, even when it has no exit to play: the second tap of a double tap whose first tap closed
// it. Any other press goes on to what the player sees below.
class Panel : public Node {
 public:
  // A press this soon after the touch that closed a popup is the second tap of a double tap, as the phones' own
  // toolkits count one.
  static constexpr base::Seconds kSecondTap = 0.3s;

  explicit Panel(const PanelOptions& options);

  // Hides the busy spinner and starts the removal. Calling it again does nothing.
  void hide();
  bool isClosing() const { return isClear_; }
  bool isbackCanClosePopu() const { return backLocked_; }
  Size bodySize() const { return bodySize_; }
  // Whether it keeps a touch at this point beside its body from what lies below.
  bool guardsOutside(Vec2 world) const;

  // When set, PopupManager::onDelegatePopupPanel and its like hand their step to it, to be run when it chooses.
  std::function<void(std::function<void()> step)> delegatePopup;

 protected:
  UIButton& addClose(Vec2 at, Picture picture = Res::hall_popup_close, Size area = {70, 70});
  NineSlice& backGround() { return backGround_; }
  // 1, unless the screen is too narrow. A popup's own animations multiply by it.
  float restingScale() const { return restingScale_; }

  virtual void onShowPopUp() {}   // as soon as it is stacked
  virtual void onShowed() {}      // after the show animation
  virtual void onClearPopup() {}  // once, when its removal starts, however it is closed
  // Plays the exit and then calls removeFunc. Skipped by an immediate removal.
  virtual void onRemovePopup(std::function<void()> removeFunc);

  virtual void onOnter() {}
  virtual void onLeftOnter() {}
  virtual void onRightOnter() {}

 private:
  friend class PopupManager;
  void playShow();
  void beginClosing();
  // Once its removal has started: whether a press at that point, on its body or where it kept touches beside it, is the
  // second tap of a double tap whose first closed it. It holds what it needs, so that it outlives the popup.
  std::function<bool(const Touch&)> secondTapGuard() const;

  Size bodySize_;
  Outside outside_;
  bool modal_, animated_, backLocked_;
  std::string shade_;
  float restingScale_;
  NineSlice& backGround_;
  bool isClear_ = false;
  base::Seconds closingSince_{};
  bool closedByTouch_ = false;
};

void stackPopup(std::unique_ptr<Panel> popup);

// Makes a popup and stacks it. Keep the result in a Ref if it is needed after this frame.
template <class T, class... Args>
T& show(Args&&... args) {
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  T& popup = *made;
  stackPopup(std::move(made));
  return popup;
}

// For a popup that takes an options struct: show<CommonPopup>({.text = ...}).
template <class T>
T& show(const typename T::Options& options) {
  return show<T, const typename T::Options&>(options);
}

}  // namespace ui
