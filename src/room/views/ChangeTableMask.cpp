/*
 * Puts a mask and the shared spinner over the table, then runs the given request after half a
 * second. A tap and the 10 s timer both lift it through `hide`, which does nothing when the mask
 * is already gone.
 */
#include "room/views/ChangeTableMask.h"

#include <utility>

#include "core/TouchHelper.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Services.h"

namespace room {
namespace {

constexpr std::string_view kPicture = "image/room/change_table_mask.png";
constexpr base::Seconds kRequestDelay = 0.5s, kPatience = 10s;
constexpr Vec2 kSpinnerAt{0, 85}, kTextAt{0, -10};

}  // namespace

ChangeTableMask::ChangeTableMask() : Node(engine::screen().size) {
  add<Sprite>({.at = center()}, kPicture).setSize(size());
  add<Label>({.at = center() + kTextAt}, poker::text("DUMMY", "WAIT_FOR_CHGTABLE"), engine::LabelStyle{.size = 26});
  // The spinner takes every touch while it shows; the back key can dismiss it.
  poker::TouchHelper::onClick(*this, [this] { hide(); });
}

void ChangeTableMask::show(std::function<void()> request, std::function<void()> lifted) {
  showing_.renewLifetime();
  lifted_ = std::move(lifted);
  setVisible(true);
  ui::kit().loading.show({.isSwallowTouches = true, .at = center() + kSpinnerAt});
  engine::after(*this, kRequestDelay, std::move(request));
  // Tied to this showing, so that it can't lift a later one; the request above belongs to the mask
  // itself and outlasts a `hide`.
  engine::after(showing_, kPatience, [this] { hide(); });
}

void ChangeTableMask::hide() {
  if (!isVisible()) return;
  showing_.renewLifetime();
  setVisible(false);
  ui::kit().loading.hide();
  // Emptied before the call, so that a callback which shows the mask again keeps its new one.
  if (auto lifted = std::exchange(lifted_, {})) lifted();
}

}  // namespace room
