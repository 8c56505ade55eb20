/*
 * Keeps a node in waiting_ until a scene runs, then hands it over for good, with node_ still
 * referring to it.
 */
#include "ui/Overlay.h"

#include "engine/Scene.h"
#include "engine/Services.h"

namespace ui {

Overlay::Overlay(std::string_view name, int z) : waiting_(std::make_unique<Node>()), node_(*waiting_) {
  node_->setName(name);
  node_->setZ(z);
  node_->setOutlivesScene(true);
  engine::every(wait_, 0s, [this] { attach(); });
}

Node& Overlay::node() {
  attach();
  return *node_;
}

void Overlay::attach() {
  engine::Scene* scene = engine::services().director.runningScene();
  // After the handover waiting_ is null, so later calls do nothing.
  if (!waiting_ || !scene) return;
  wait_.endLifetime();
  scene->adopt(std::move(waiting_));
}

}  // namespace ui
