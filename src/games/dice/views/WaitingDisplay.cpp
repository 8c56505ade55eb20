/*
 * Shows a waiting text on a plate, hidden until show() is called; at Hi-Lo dice tumble above it.
 * The tumbling loop runs only between show() and hide().
 */
#include "games/dice/views/WaitingDisplay.h"

#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Label.h"
#include "engine/Sheet.h"
#include "engine/Sprite.h"

namespace dice {
namespace {

using namespace engine::actions;

constexpr std::string_view kSheet = "image/diceyxxroom/dice_wait.sheet";
constexpr std::string_view kPlate = "image/diceyxxroom/wait_center.png";
constexpr int kFrames = 19, kTumble = 1;
// One round of all 19 frames, so each stands for about 0.08 s.
constexpr base::Seconds kLoop = 1.5s;
constexpr Vec2 kTumblingAt{0, 50}, kPlateAt{0, -33}, kTextAt{0, -30};

}  // namespace

WaitingDisplay::WaitingDisplay(const Variant& variant) {
  setName("dice.waiting");
  // Fish-prawn-crab gets no tumbling sprite, which is why show() and hide() test for it.
  if (variant.rules == rules::dice::Variant::HiLo) {
    const engine::Sheet sheet(kSheet);
    frames_ = engine::numberedFrames("#dice_wait_%s.png", 1, kFrames);
    tumbling_ = &add<room::Sprite>({.at = kTumblingAt}, frames_.front());
  }
  add<room::Sprite>({.at = kPlateAt}, kPlate);
  add<room::Label>({.at = kTextAt}, poker::text("DICE", "WAIT_AMINUTE"),
                   engine::LabelStyle{.size = 30, .maxWidth = 400});
  setVisible(false);
}

void WaitingDisplay::show() {
  setVisible(true);
  if (!tumbling_) return;
  // A second show() without a hide() would otherwise start another loop on the same sprite.
  tumbling_->stopAction(kTumble);
  tumbling_->run(forever(animate(frames_, kLoop / kFrames)), kTumble);
}

void WaitingDisplay::hide() {
  if (tumbling_) tumbling_->stopAction(kTumble);
  setVisible(false);
}

}  // namespace dice
