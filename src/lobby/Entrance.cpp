/*
 * Puts a node at its starting opacity and scale, then fades and grows it and calls back at the
 * end.
 */
#include "lobby/Entrance.h"

#include "engine/Actions.h"

namespace lobby {
namespace {

using namespace engine::actions;

constexpr int kEntranceAction = 1;
constexpr base::Seconds kFade = 0.4s, kGrowth = 0.25s;

}  // namespace

void playEntrance(engine::Node& node, EntranceStart start, std::function<void()> onEntered) {
  node.stopAction(kEntranceAction);
  node.setOpacity(start.opacity);
  node.setScale(start.scale);
  // The callback waits for both, so it comes with the end of the longer fade.
  node.run(sequence(spawn(fadeIn(kFade), scaleTo(kGrowth, 1)), call([onEntered = std::move(onEntered)] {
                      if (onEntered) onEntered();
                    })),
           kEntranceAction);
}

}  // namespace lobby
