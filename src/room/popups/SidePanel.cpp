/*
 * Parks a full-height panel just beyond the right screen edge and eases it in when it is shown. On
 * removal it slides back out, and the callback that takes it away runs only once that slide has
 * ended.
 */
#include "room/popups/SidePanel.h"

#include "engine/Actions.h"
#include "engine/Services.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr base::Seconds kSlide = 0.3s;
constexpr float kEaseRate = 2.5f;
constexpr int kSlideAction = 1;

}  // namespace

// With the default width 220 and margin 12, x starts 122 right of the edge, as outX() gives, and
// the slide in ends 122 left of it.
SidePanel::SidePanel(const Options& options)
    : ui::Panel({.name = options.name,
                 .size = {options.width, engine::kDesignHeight},
                 .background = options.background,
                 .at = Vec2{engine::screen().right() + options.width / 2 + options.margin, engine::screen().center().y},
                 .animated = false}),
      options_(options) {}

float SidePanel::inX() const { return engine::screen().right() - options_.width / 2 - options_.margin; }
float SidePanel::outX() const { return engine::screen().right() + options_.width / 2 + options_.margin; }

void SidePanel::onShowPopUp() { run(moveTo(kSlide, {inX(), position().y}).eased(easeOut(kEaseRate)), kSlideAction); }

void SidePanel::onClearPopup() {
  stopAction(kSlideAction);
  if (options_.onClosing) options_.onClosing();
}

void SidePanel::onRemovePopup(std::function<void()> removeFunc) {
  run(sequence(moveTo(kSlide, {outX(), position().y}).eased(easeOut(kEaseRate)), call(std::move(removeFunc))),
      kSlideAction);
}

}  // namespace room
