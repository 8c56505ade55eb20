/*
 * Runs one popup from its fitted size on screen to the end of its exit. hide() hands the panel to
 * the popup manager, which calls beginClosing to cut off input and pending work and then, for an
 * animated removal, onRemovePopup to play the exit. The touch rule in guards serves both the open
 * popup and the second-tap guard that outlasts it.
 */
#include "ui/Panel.h"

#include <algorithm>
#include <climits>

#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "ui/Services.h"
#include "ui/UIButton.h"

namespace ui {
namespace {

using namespace engine::actions;

constexpr float kScreenMargin = 16;
// Popups stand a little off the screen's centre, so the area around them is this much taller than the screen.
constexpr float kOutsideSlack = 40;

constexpr int kShowAction = -1;
constexpr float kShowOpacity = 0.85f * 255, kShowScale = 0.82f, kDismissScale = 0.88f;
constexpr base::Seconds kShowFade = 0.17s, kShowGrowth = 0.29s, kDismissal = 0.15s;

// The margin counts only for a body narrower than the design width. Such a body, 700 wide on a
// screen of 640, gets 640 / 716, about 0.89; one that fits keeps 1.
float scaleToFit(Size body) {
  const float screenWidth = engine::screen().size.width;
  const float margin = body.width < engine::kDesignWidth ? kScreenMargin : 0;
  return body.width + margin > screenWidth ? screenWidth / (body.width + margin) : 1;
}

void disableTouches(Node& node) {
  node.setTouchEnabled(false);
  for (const auto& child : node.children()) disableTouches(*child);
}

// Only Closes depends on the place: it keeps touches within an area centred on the popup. On a
// screen 720 high that area is 760 high, so a popup up to 20 above or below the centre still
// covers the full height.
bool guards(Outside outside, Vec2 at, Vec2 world) {
  if (outside != Outside::Closes) return outside == Outside::Blocked;
  const Size screen = engine::screen().size;
  const Size area{std::max(screen.width, engine::kDesignWidth), screen.height + kOutsideSlack};
  return Rect::around(at, area).contains(world);
}

}  // namespace

Panel::Panel(const PanelOptions& options)
    : bodySize_(options.size),
      outside_(options.outside),
      modal_(options.modal),
      animated_(options.animated),
      backLocked_(options.backLocked),
      shade_(options.shade),
      restingScale_(scaleToFit(options.size)),
      backGround_(add<NineSlice>({.name = "popup.body"}, options.background, options.size)) {
  setName(options.name);
  setPosition(options.at.value_or(engine::screen().center()));
  setScale(restingScale_);
  backGround_.swallowTouches();
  add({.z = INT_MIN})
      .setTouchHandler(
          [this](const Touch& touch) {
            if (touch.phase == Touch::Phase::Ended && outside_ == Outside::Closes) hide();
            return guardsOutside(touch.point);
          },
          {.anywhere = true});
}

bool Panel::guardsOutside(Vec2 world) const { return guards(outside_, position(), world); }

void Panel::hide() {
  if (isClosing()) return;
  kit().loading.hide();
  kit().popups.removePopup(*this);
}

UIButton& Panel::addClose(Vec2 at, Picture picture, Size area) {
  auto& close =
      add<UIButton>({.at = at, .z = 1, .name = "popup.close"}, {.size = area, .callback = [this] { hide(); }});
  close.add<Sprite>({.at = close.center()}, std::move(picture));
  return close;
}

void Panel::playShow() {
  setOpacity(kShowOpacity);
  setScale(kShowScale * restingScale_);
  // Tagged with kShowAction so that beginClosing can stop it; onShowed then does not run for a
  // popup closed halfway through its show.
  run(sequence(spawn(fadeIn(kShowFade), scaleTo(kShowGrowth, restingScale_).eased(backOut)),
               call([this] { onShowed(); })),
      kShowAction);
}

void Panel::beginClosing() {
  // Set first, so that a hide() from the code called below returns at once instead of starting a
  // second removal.
  isClear_ = true;
  auto& director = kit().director;
  if (director.focus() && director.focus()->isWithin(*this)) director.setFocus(nullptr);
  endLifetime();
  stopAction(kShowAction);
  disableTouches(*this);
  // Both values must be set before secondTapGuard is called, since the guard copies them.
  closingSince_ = kit().clock.now();
  closedByTouch_ = director.touches().isHandling();
  const auto keeps = [this, secondTap = secondTapGuard()](const Touch& touch) {
    return secondTap(touch) || backGround_.contains(touch.point);
  };
  // Added after disableTouches, which would otherwise switch it off with the other children. It
  // tests the body as it shrinks, while the guard remembers the box it had when closing began.
  add({.z = INT_MAX}).setTouchHandler(keeps, {.anywhere = true});
  // Comes last, because the hook may destroy this panel.
  director.guarded([this] { onClearPopup(); });
}

// A press is judged by when it may have been made, not by when a long frame let it in.
std::function<bool(const Touch&)> Panel::secondTapGuard() const {
  // Everything is captured by value, so the guard can be used after the panel is gone. For a popup
  // closed by touch at 10.0 s, a press made at 10.2 s is kept and one made at 10.4 s passes.
  // Without a closing touch nothing is kept.
  return [outside = outside_, at = position(), body = backGround_.worldBox(), since = closingSince_,
          byTouch = closedByTouch_](const Touch& touch) {
    const bool kept = guards(outside, at, touch.point) || body.contains(touch.point);
    return byTouch && touch.madeAfter - since < kSecondTap && kept;
  };
}

// An override must call removeFunc in the end, or the popup stays on the stack. The shade fades
// over the same time as the popup.
void Panel::onRemovePopup(std::function<void()> removeFunc) {
  stopAllActions();
  run(sequence(spawn(fadeOut(kDismissal), scaleTo(kDismissal, kDismissScale * restingScale_)),
               call(std::move(removeFunc))));
  kit().popups.playBgDismissAnim(kDismissal);
}

void stackPopup(std::unique_ptr<Panel> popup) { kit().popups.addPopup(std::move(popup)); }

}  // namespace ui
