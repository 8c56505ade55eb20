/*
 * Shows a text on a plate with dots blinking behind it. The constructor builds the parts hidden,
 * show() places the dots and starts a tagged endless action, and hide() stops it.
 */
#include "room/table/WaitNotice.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::string_view kPlate = "image/commonroom/wait_plate.png";
constexpr Size kPlateSize{420, 64};
constexpr int kDots = 3, kBlink = 1;
constexpr float kDotGap = 10;
constexpr base::Seconds kDotStep = 0.5s;

}  // namespace

WaitNotice::WaitNotice(std::string text)
    : text_(add<NineSlice>({.name = "room.wait"}, kPlate, kPlateSize)
                .add<Label>({}, std::move(text), engine::LabelStyle{.size = 26, .maxWidth = 340})) {
  // `text_` refers to the label inside the plate, so the plate is reached as its parent.
  Node& plate = *text_.parent();
  // Moved 20 to the left, to leave room for the dots.
  text_.setPosition(plate.center() - Vec2{kDotGap * 2, 0});
  for (int dot = 0; dot < kDots; ++dot) {
    dots_.push_back(&plate.add<Label>({.visible = false}, ".", engine::LabelStyle{.size = 26, .bold = true}));
  }
  setVisible(false);
}

void WaitNotice::show() {
  // The dots stand 10, 20 and 30 beyond the text's right edge, at its height.
  const float right = text_.position().x + text_.width() / 2;
  for (std::size_t dot = 0; dot < dots_.size(); ++dot)
    dots_[dot]->setPosition({right + kDotGap * (dot + 1), text_.position().y});
  setVisible(true);
  shownDots_ = 0;
  // A second show() would otherwise run two blinks that both advance the count.
  stopAction(kBlink);
  run(forever(sequence(call([this] {
                         for (int dot = 0; dot < kDots; ++dot) dots_[dot]->setVisible(dot < shownDots_);
                         // Runs 0, 1, 2, 3 and back to 0, so a round has four steps and takes 2s.
                         shownDots_ = (shownDots_ + 1) % (kDots + 1);
                       }),
                       delay(kDotStep))),
      kBlink);
}

void WaitNotice::hide() {
  stopAction(kBlink);
  setVisible(false);
}

}  // namespace room
