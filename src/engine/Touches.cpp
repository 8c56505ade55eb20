/*
 * Finds the nodes under a point and carries the finger's phases to their handlers through send().
 * A press walks the running scene and puts each node that answers true into claimants_; later
 * phases go to that list alone, wherever the finger is by then. Handlers may change the list while
 * it is walked, so loops run over copies and test each Ref first. The wheel bypasses claimants_
 * and asks the nodes directly.
 */
#include "engine/Touches.h"

#include <algorithm>
#include <utility>

#include "engine/Director.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Relies on children in ascending z: with z of -1, 0 and 2 the order found is 2, 0, the node
// itself, -1. A hidden or clipping node drops its whole subtree.
void collect(Node& node, Vec2 point, std::vector<Ref<Node>>& found) {
  if (!node.isVisible() || node.clipsAt(point)) return;
  const auto children = node.children();
  auto next = children.rbegin();
  for (; next != children.rend() && (*next)->z() >= 0; ++next) collect(**next, point, found);
  if (node.takesTouches() && (node.touchOptions().anywhere || node.contains(point))) found.emplace_back(node);
  for (; next != children.rend(); ++next) collect(**next, point, found);
}

}  // namespace

std::vector<Ref<Node>> Touches::candidatesAt(Vec2 point) const {
  std::vector<Ref<Node>> found;
  if (Scene* scene = director_.runningScene()) collect(*scene, point, found);
  return found;
}

void Touches::press(Vec2 point) {
  // Must come before touch_ is overwritten, so that the old claimants are cancelled with their own
  // press number.
  cancel();
  touch_ = {Touch::Phase::Began, point, point, point, ++presses_, director_.lastFrame()};
  Ref<Node> swallower;
  bool swallowed = false;
  for (const Ref<Node>& node : candidatesAt(point)) {
    if (!node) continue;
    const TouchOptions options = node->touchOptions();
    // After a swallow only watching ancestors of the swallower are still offered the press; none
    // are if the swallower has gone.
    if (swallowed && !(options.watchDescendants && swallower && swallower->isWithin(*node))) continue;
    if (offer(*node) && options.swallow && !std::exchange(swallowed, true)) swallower = node;
  }
}

bool Touches::offer(Node& node) {
  // Asked again here, since a handler earlier in the same press may have hidden or disabled this
  // node.
  if (!node.isShown() || !node.takesTouches() || !send(node, Touch::Phase::Began)) return false;
  claimants_.emplace_back(node);
  return true;
}

void Touches::move(Vec2 point) {
  touch_.previous = std::exchange(touch_.point, point);
  for (const Ref<Node>& node : std::vector(claimants_)) {
    // An earlier handler in this loop may have captured the touch; a node that was already sent
    // Cancelled must not get Moved after it.
    const bool stillClaims = std::ranges::count(claimants_, node.get(), &Ref<Node>::get) > 0;
    if (node && stillClaims) send(*node, Touch::Phase::Moved);
  }
}

void Touches::release(Vec2 point) {
  touch_.previous = std::exchange(touch_.point, point);
  finish(Touch::Phase::Ended);
}

void Touches::cancel() { finish(Touch::Phase::Cancelled); }

void Touches::finish(Touch::Phase phase) {
  // The list is emptied before anything is sent, so a handler that cancels or presses anew cannot
  // bring a second closing phase.
  for (const Ref<Node>& node : std::exchange(claimants_, {})) {
    // A button that was hidden or disabled under the finger must not act.
    if (node) send(*node, node->isShown() && node->takesTouches() ? phase : Touch::Phase::Cancelled);
  }
}

void Touches::capture(const Node& node) {
  const auto all = claimants_;
  std::erase_if(claimants_, [&](const Ref<Node>& other) { return other.get() != &node; });
  for (const Ref<Node>& other : all) {
    if (other && other.get() != &node) send(*other, Touch::Phase::Cancelled);
  }
}

void Touches::wheel(Vec2 point, float notches) {
  for (const Ref<Node>& candidate : candidatesAt(point)) {
    // Climbs from the candidate through its parents until one uses the notches. A swallowing
    // candidate ends the search even when none did.
    for (Node* node = candidate.get(); node; node = node->parent()) {
      bool used = false;
      director_.guarded([&] { used = node->onWheel(notches); });
      if (used) return;
    }
    if (candidate && candidate->touchOptions().swallow) return;
  }
}

bool Touches::send(Node& node, Touch::Phase phase) {
  // Held here because the handler may replace itself.
  const auto handler = node.listener_;
  Touch touch = touch_;
  touch.phase = phase;
  bool claimed = false;
  // Sends nest when a handler calls capture(); only the outermost may clear the flag, or
  // isHandling() would turn false too early.
  const bool outer = !std::exchange(handling_, true);
  if (handler) director_.guarded([&] { claimed = (*handler)(touch); });
  if (outer) handling_ = false;
  return claimed;
}

}  // namespace engine
