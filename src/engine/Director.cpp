/*
 * Advances the game frame by frame, and owns the running scene, the one due to replace it and the
 * removed nodes. frame() runs timers, then node ticks, then a pending scene change, and destroys
 * removed nodes last, so a callback can discard the node that it runs in without freeing it under
 * itself. Input goes through handle() to the touches, the focused node or the back key handler. An
 * exception in a callback run by guarded() is reported, and the frame goes on.
 */
#include "engine/Director.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/Scene.h"
#include "engine/Services.h"
#include "platform/Clock.h"
#include "platform/Input.h"

namespace engine {
namespace {

// Rethrows the exception being handled to learn its type, so it must be called from within a catch
// block.
std::string describeCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

Director::Director(const platform::Clock& clock, Scheduler& scheduler)
    : clock_(clock), scheduler_(scheduler), lastFrame_(clock.now()) {}

Director::~Director() { shutDown(); }

// A second call before the switch discards the scene that was waiting, which then never becomes
// the running one.
void Director::replaceScene(std::unique_ptr<Scene> scene) { discard(std::exchange(nextScene_, std::move(scene))); }

void Director::handle(const platform::InputEvent& event) {
  using Kind = platform::InputEvent::Kind;
  const Vec2 point{event.x, event.y};
  switch (event.kind) {
    case Kind::Press:
      if (focus_ && !focus_->contains(point)) setFocus(nullptr);
      // A scene that is about to go must not start anything more.
      if (!isChangingScene()) touches_.press(point);
      return;
    case Kind::Move:
      return touches_.move(point);
    case Kind::Release:
      return touches_.release(point);
    case Kind::Cancel:
      return touches_.cancel();
    case Kind::Wheel:
      return touches_.wheel(point, event.wheel);
    case Kind::Back:
      return pressBack();
    case Kind::Text:
    case Kind::Key:
      if (focus_ && focus_->isShown()) guarded([&] { focus_->onTyped(event); });
      return;
    case Kind::Background:
      return setInBackground(true);
    case Kind::Foreground:
      return setInBackground(false);
    case Kind::Quit:
      return end();
  }
}

// As on a phone, the back key first puts the keyboard away.
void Director::pressBack() {
  if (focus_ && focus_->isShown()) return setFocus(nullptr);
  // The handler is copied first, so it may replace itself, or its scene's handler, while it runs.
  if (scene_ && scene_->backKeyHandler_ && !isChangingScene()) guarded(std::function(scene_->backKeyHandler_));
}

void Director::setInBackground(bool inBackground) {
  // A repeated notice changes nothing, so each hook runs once per real change.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  touches_.cancel();
  if (const auto& hook = inBackground ? onBackground : onForeground) guarded(hook);
}

void Director::setFocus(Node* node) {
  Node* const previous = focus_.get();
  focus_ = node ? Ref<Node>(*node) : Ref<Node>();
  // The focus has already moved when the old node hears of it, so its hook can read the new one.
  // Focusing the same node again tells it nothing.
  if (previous && previous != node) guarded([&] { previous->onFocusLost(); });
}

void Director::frame() {
  ++frameNumber_;
  const base::Seconds now = clock_.now();
  const base::Seconds elapsed = now - std::exchange(lastFrame_, now);
  scheduler_.tick(*this);
  tickNodes(elapsed);
  if (nextScene_) switchScene();
  destroyRemoved();
}

void Director::startTicking(Node& node) {
  if (node.tickSlot_ != Node::kNotTicking) return;
  node.tickSlot_ = ticking_.size();
  ticking_.push_back(&node);
}

// The slot is nulled rather than erased, as erasing would shift the others away from their
// tickSlot_ and upset a pass under way.
void Director::nodeDestroyed(Node& node) {
  --nodeCount_;
  if (node.tickSlot_ != Node::kNotTicking) ticking_[node.tickSlot_] = nullptr;
}

// Nodes that have come to rest leave the list in the same pass. Those that join it meanwhile wait for the next frame.
void Director::tickNodes(base::Seconds elapsed) {
  const std::size_t due = ticking_.size();
  std::size_t kept = 0;
  // Walks by index, since a tick may add nodes and so move the vector's storage.
  for (std::size_t i = 0; i < ticking_.size(); ++i) {
    Node::prefetchTicks(std::span(ticking_).subspan(i));
    if (ticking_[i] && i < due) ticking_[i]->tick(*this, elapsed);
    // Read again after the tick, which may have destroyed the node and nulled its slot.
    Node* const node = std::exchange(ticking_[i], nullptr);
    if (!node) continue;
    const bool busy = node->running_ && (node->updating_ || !node->actions_.empty());
    // Slots close up as the pass goes: of A, B and C with B at rest, A keeps slot 0, C moves from
    // 2 to 1, and the list shrinks to two.
    node->tickSlot_ = busy ? kept : Node::kNotTicking;
    if (busy) ticking_[kept++] = node;
  }
  ticking_.resize(kept);
}

void Director::switchScene() {
  touches_.cancel();
  // Emptied before any hook runs, so a hook that calls replaceScene() queues a scene for the next
  // frame instead of disturbing this switch.
  auto next = std::move(nextScene_);
  if (scene_) {
    for (Node* child : scene_->childrenNow()) {
      if (child->outlivesScene_ && child->parent() == scene_.get()) next->adopt(child->detach());
    }
    // Its hooks still see it as the running scene.
    scene_->exit();
    scene_->cleanup();
    removed_.push_back(std::move(scene_));
  }
  scene_ = std::move(next);
  // The old scene's managers go before the new scene starts anything that they could hear.
  destroyRemoved();
  services().textures.purgeUnused();
  scene_->enter();
  guarded([this] { scene_->onEnterTransitionFinish(); });
}

void Director::discard(std::unique_ptr<Node> node) {
  if (!node) return;
  // Refers to the node itself, not to its place in the vector, so it stays valid if the hooks
  // below discard more nodes.
  Node& removed = *removed_.emplace_back(std::move(node));
  removed.exit();
  removed.cleanup();
}

void Director::destroyRemoved() {
  // Destructors may remove further nodes.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Director::shutDown() {
  // Repeats because the hooks of a departing scene may ask for yet another one.
  while (scene_ || nextScene_) {
    discard(std::move(nextScene_));
    if (!scene_) break;
    scene_->exit();
    scene_->cleanup();
    discard(std::move(scene_));
  }
  destroyRemoved();
}

void Director::reportCurrentException() {
  const std::string message = describeCurrentException();
  // If onError itself throws, guarded() leads back here, and the flag sends that second error to
  // stderr instead of recursing.
  if (!onError || reporting_) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return;
  }
  reporting_ = true;
  guarded([&] { onError(message); });
  reporting_ = false;
}

}  // namespace engine
