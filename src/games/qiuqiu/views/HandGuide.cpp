/*
 * Loops a picture animation of a tapping hand and counts its showings in the settings store, so
 * the limit outlasts this node.
 */
#include "games/qiuqiu/views/HandGuide.h"

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"

namespace qiuqiu {
namespace {

using namespace engine::actions;

constexpr std::string_view kFrame = "#guide%s.png";
constexpr base::Seconds kPerFrame = 0.1s;

}  // namespace

HandGuide::HandGuide() : guide_(add<room::Sprite>({.visible = false})) {}

void HandGuide::show() {
  // A missing count reads as 0; counts 0, 1 and 2 play, 3 leaves the guide as it is.
  const int showings = qv().state.getInt(kShowings, 0);
  if (showings >= kMostShowings) return;
  qv().state.putInt(kShowings, showings + 1);
  std::vector<room::Picture> frames;
  for (int frame = 1; frame <= kFrames; ++frame) frames.emplace_back(base::fill(kFrame, frame));
  guide_.stopAllActions();
  // The first frame must be taken before the list is moved away below.
  guide_.setPicture(frames.front());
  guide_.setVisible(true);
  guide_.run(forever(animate(std::move(frames), kPerFrame)));
}

bool HandGuide::isShowing() const { return guide_.isVisible(); }

void HandGuide::hide() {
  guide_.stopAllActions();
  guide_.setVisible(false);
}

}  // namespace qiuqiu
