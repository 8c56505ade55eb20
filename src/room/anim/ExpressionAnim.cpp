/*
 * Looks an expression up by id, fills that id's entry in the frame map if it is empty, and runs
 * the frames on a new sprite.
 */
#include "room/anim/ExpressionAnim.h"

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Sheet.h"
#include "engine/Sprite.h"
#include "ui/ExpressionConfig.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr float kRise = 32;
constexpr base::Seconds kPerFrame = 1.0s / 3, kStay = 3s;

std::vector<Picture> loadFrames(const ui::ExpressionConfig::Record& expression) {
  const engine::Sheet sheet(base::fill("image/expressions/expression_%s.sheet", expression.id));
  // The doubled percent sign outlasts the first fill: id 7 gives "#expression-7-%s.png", with the
  // %s left for the frame number.
  return engine::numberedFrames(base::fill("#expression-%s-%%s.png", expression.id), 1, expression.frameNum, 4);
}

}  // namespace

void ExpressionAnim::play(Vec2 position, int id) {
  const auto expression = ui::ExpressionConfig::getConfig(id);
  if (!expression) return;
  std::vector<Picture>& frames = frames_[id];
  if (frames.empty()) frames = loadFrames(*expression);

  const Vec2 at = position + Vec2{expression->adjustX, expression->adjustY + kRise};
  auto& face = add<Sprite>({.at = at, .name = "effect.face"}, frames.front());
  face.run(forever(animate(frames, kPerFrame)));
  // The loop above has no end of its own, so this second action beside it takes the sprite away
  // after 3 s.
  face.run(sequence(delay(kStay), removeSelf()));
}

}  // namespace room
