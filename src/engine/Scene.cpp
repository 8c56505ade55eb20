/*
 * Sizes a scene to the design area; Services must exist first.
 */
#include "engine/Scene.h"

#include "engine/Services.h"

namespace engine {

Scene::Scene() : Node(screen().size) {}

}  // namespace engine
