/*
 * Shows a mask with the shared spinner and takes it away after an unbroken quiet spell, judged
 * frame by frame in `pace`. `showing_` is renewed on each show and hide, so the patience timer of
 * an earlier showing can't end a later one.
 */
#include "room/views/CatchUpCover.h"

#include "app/Services.h"
#include "core/TouchHelper.h"
#include "engine/Sprite.h"
#include "ui/Services.h"

namespace room {
namespace {

constexpr std::string_view kPicture = "image/room/change_table_mask.png";
constexpr Vec2 kSpinnerAt{0, 40};

}  // namespace

CatchUpCover::CatchUpCover() : Node(engine::screen().size) {
  add<Sprite>({.at = center()}, kPicture).setSize(size());
  poker::TouchHelper::onClick(*this, [] {});
}

void CatchUpCover::show(bool awaitsLogin) {
  showing_.renewLifetime();
  quiet_ = false;
  awaitsLogin_ = awaitsLogin;
  setVisible(true);
  ui::kit().loading.show({.isSwallowTouches = true, .at = center() + kSpinnerAt});
  engine::after(showing_, kPatience, [this] { hide(); });
}

void CatchUpCover::pace(bool backlog) {
  if (!isVisible()) return;
  const base::Seconds now = qv().clock.now();
  if (backlog || awaitsLogin_) {
    quiet_ = false;
    return;
  }
  // Only the first quiet frame sets the start; a backlog after 0.2 s makes the 0.3 s count anew.
  if (!std::exchange(quiet_, true)) quietSince_ = now;
  if (quiet_ && now - quietSince_ >= kSettled) hide();
}

void CatchUpCover::hide() {
  if (!isVisible()) return;
  showing_.renewLifetime();
  setVisible(false);
  ui::kit().loading.hide();
}

}  // namespace room
