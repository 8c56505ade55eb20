/*
 * Keeps a sprite in an endless cycle of a random pause and an idle clip; a nod or a knock breaks
 * into the cycle, which then begins again with a pause.
 */
#include "room/table/DealerFigure.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Services.h"
#include "engine/Sheet.h"

namespace room {

using namespace engine::actions;

DealerFigure::Motion::Motion(const Clip& from) : clip(from) {
  const engine::Sheet sheet(clip.sheet);
  frames = engine::numberedFrames(clip.frames, 1, clip.count);
}

DealerFigure::DealerFigure(const Options& options)
    : shortestRest_(options.shortestRest),
      longestRest_(options.longestRest),
      idle_(options.idle),
      nod_(options.nod),
      knock_(options.knock) {
  // The first nod frame is the picture she starts with, so that clip needs at least one frame.
  setPicture(nod_.frames.front());
  rest();
}

void DealerFigure::playThenRest(const Motion& motion) {
  // This also drops a pending pause, so an idle clip cannot start in the middle of a nod.
  stopAllActions();
  run(sequence(repeat(animate(motion.frames, motion.clip.perFrame), motion.clip.times), call([this] { rest(); })));
}

void DealerFigure::rest() {
  const base::Seconds pause(engine::services().random.uniform(shortestRest_.count(), longestRest_.count()));
  run(sequence(delay(pause), call([this] { playThenRest(idle_); })));
}

}  // namespace room
