/*
 * Shows a message with one or two buttons and reports the choice after closing. A button stores
 * its callback through choose and hides the popup; onClearPopup then runs the stored callback, and
 * onRemovePopup plays the exit. confirm wraps the two-button form for callers that may be gone
 * before the answer.
 */
#include "ui/CommonPopup.h"

#include "engine/Actions.h"
#include "ui/Events.h"
#include "ui/Palette.h"
#include "ui/ScrollText.h"
#include "ui/Services.h"

namespace ui {
namespace {

using namespace engine::actions;

constexpr Vec2 kMessageAt{0, 20};
constexpr Size kMessageArea{540, 190};
constexpr float kMessageSize = 26;
constexpr float kExitScale = 0.8f;
constexpr base::Seconds kExit = 0.2s;

// An empty caption means the translated default under the given key.
std::string caption(const std::string& given, std::string_view key) {
  return given.empty() ? poker::text("COMMON", key) : given;
}

}  // namespace

CommonPopup::CommonPopup(const Options& options)
    : Dialog(kSmallFrame, options.titleRes, {.name = "CommonPopup", .modal = !options.notNeedBg}), options_(options) {
  add<ScrollText>({.at = kMessageAt, .name = "popup.text"}, kMessageArea, options.text,
                  engine::LabelStyle{.size = kMessageSize, .color = palette::kMessage, .align = engine::Align::Center});

  const bool two = options.popType == TWOBTN;
  // The handlers read the member options_, since the constructor's argument may be gone by the
  // time of a tap.
  addBottomButton(two ? Slot::Right : Slot::Middle, "popup.ok", Res::Common_btn_green_big,
                  caption(options.btnStr.OK, "OK"), [this] { choose(options_.okCallbak); });
  if (two) {
    addBottomButton(Slot::Left, "popup.cancel", Res::common_btn_blue_big, caption(options.btnStr.CANCEL, "CANCEL"),
                    [this] { choose(options_.cancelCallback); });
  }
}

void CommonPopup::choose(const std::function<void()>& callback) {
  // Only stored here, so the callback does not run while the tap is still being handled by this
  // method.
  chosen_ = callback;
  hide();
}

void CommonPopup::onClearPopup() {
  // chosen_ is empty when the popup closes without a button; hideCallback runs either way, after
  // the choice.
  if (chosen_) chosen_();
  if (options_.hideCallback) options_.hideCallback();
}

void CommonPopup::onRemovePopup(std::function<void()> removeFunc) {
  // The scale is relative to the resting one: 1.5 shrinks to 1.2. The removal comes last but one,
  // so the event goes out once removeFunc has run, and the closure uses no member of the popup.
  run(sequence(scaleTo(kExit, kExitScale * restingScale()).eased(backIn), call([removeFunc = std::move(removeFunc)] {
                 removeFunc();
                 kit().bus.pushEvent(EVT_SHARE_INPUT_STATE);
               })));
}

CommonPopup& confirm(const base::Owner& owner, std::string text, std::function<void()> onOk) {
  return show<CommonPopup>(
      {.text = std::move(text), .popType = PopType::TWOBTN, .okCallbak = [owner, onOk = std::move(onOk)] {
         // The answer is dropped when the owner no longer lives. Cancel has no callback and just
         // closes.
         if (owner.alive()) onOk();
       }});
}

}  // namespace ui
