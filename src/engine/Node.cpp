/*
 * Keeps the scene tree: each node owns its children, holds its own placement and look, and passes
 * transform, opacity and tint down as it draws. The tree hooks go through enter(), exit() and
 * cleanup(), which check their state first so that a hook may change the tree while they run.
 * Removed children leave holes and changed depths leave a stale order, and both are put right when
 * children() is next asked for. Actions wait in a list that tick() plays while the node is
 * running, and shape changes are gathered until transform() needs them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <tuple>

#include "engine/Services.h"

namespace engine {
namespace {

// Frame times added up can fall a hair short of a duration, which would cost the action one more
// frame.
constexpr double kTimeTolerance = 1e-9;
// How far the near edge of a turning node is lifted, in place of true perspective.
constexpr float kTurnShear = 0.18f;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

// Held by pointer, so a reference to one stays good when its own step calls run() and the list
// grows.
struct Node::RunningAction {
  Action action;
  int tag;
  std::uint64_t firstFrame;
  double time = 0;
  bool started = false, stopped = false;
};

Node::Node() { services().director.nodeMade(); }

Node::Node(Size size) : Node() { size_ = size; }

// Both lifetimes end before the members go, so a Ref already reads as null while the children are
// being destroyed.
Node::~Node() {
  endLifetime();
  presence_.endLifetime();
  services().director.nodeDestroyed(*this);
}

void Node::attach(std::unique_ptr<Node> child, const Placement& placement) {
  Node& node = *child;
  assert(!node.parent_);
  // The x alone tells whether a point was given, so a placement names both coordinates or neither.
  if (placement.at.x != Placement::kKeep) node.setPosition(placement.at);
  if (placement.anchor.x != Placement::kKeep) node.setAnchor(placement.anchor);
  if (placement.scale != Placement::kKeep) node.setScale(placement.scale);
  if (placement.z != 0) node.z_ = placement.z;
  if (!placement.name.empty()) node.setName(placement.name);
  if (!placement.visible) node.setVisible(false);

  node.parent_ = this;
  node.arrival_ = ++arrivals_;
  node.childSlot_ = children_.size();
  // Only a z below the last sibling's breaks the order: after 0, 0, 5 another 5 fits, but a 3
  // needs a sort. The last entry can be read because release() leaves no hole at the end.
  if (!children_.empty() && node.z_ < children_.back()->z_) orderStale_ = true;
  children_.push_back(std::move(child));
  // A parent that has been removed may still be given children; they are cleaned up at once and
  // never enter.
  if (presence_.lifetimeEnded()) {
    node.cleanup();
  } else if (running_) {
    node.enter();
  }
}

// Thousands of chips may leave in one frame, so the siblings close up once for all of them. The last is never a hole.
std::unique_ptr<Node> Node::release() {
  Node& parent = *std::exchange(parent_, nullptr);
  auto& siblings = parent.children_;
  auto self = std::move(siblings[childSlot_]);
  ++parent.holes_;
  // Trailing holes go at once. With slots A, hole, C, releasing C makes two holes, and both are
  // popped, leaving A alone.
  for (; !siblings.empty() && !siblings.back(); --parent.holes_) siblings.pop_back();
  // The slots are renumbered only when more than half are holes, so removing many children does
  // not cost a full pass for each.
  if (parent.holes_ > siblings.size() / 2) parent.tidyChildren();
  return self;
}

// There is no cleanup() here, so the lifetimes and actions survive and go on at the next enter().
// The parent is already gone when onExit() runs.
std::unique_ptr<Node> Node::detach() {
  assert(parent_);
  auto self = release();
  exit();
  return self;
}

void Node::removeFromParent() {
  if (parent_) services().director.discard(release());
}

void Node::removeAllChildren() {
  tidyChildren();
  auto children = std::exchange(children_, {});
  // All the children lose their parent before the first is discarded. Otherwise one that removed
  // itself meanwhile would look for its slot in a list that is now empty.
  for (auto& child : children) child->parent_ = nullptr;
  for (auto& child : children) services().director.discard(std::move(child));
}

std::span<const std::unique_ptr<Node>> Node::children() const {
  if (holes_ > 0 || orderStale_) tidyChildren();
  return children_;
}

// Holes go before the sort, which reads through every pointer. Arrival numbers differ among
// siblings, so equal depths keep a fixed order. The slots are numbered last, since release() finds
// a node by its slot.
void Node::tidyChildren() const {
  if (std::exchange(holes_, 0) > 0) std::erase(children_, nullptr);
  if (std::exchange(orderStale_, false)) {
    std::ranges::sort(children_, {}, [](const auto& node) { return std::tuple(node->z_, node->arrival_); });
  }
  for (std::size_t slot = 0; slot < children_.size(); ++slot) children_[slot]->childSlot_ = slot;
}

// Hooks may add and remove children, so the loops that call them go over a copy.
std::vector<Node*> Node::childrenNow() const {
  std::vector<Node*> nodes;
  nodes.reserve(children_.size());
  for (const auto& child : children()) nodes.push_back(child.get());
  return nodes;
}

void Node::enter() {
  if (running_ || presence_.lifetimeEnded()) return;
  // Set before onEnter(), so that a child added there enters through attach(); the loop below then
  // meets it again and its enter() returns at once.
  running_ = true;
  startTicking();
  services().director.guarded([this] { onEnter(); });
  for (Node* child : childrenNow()) {
    // An earlier hook may have taken this node off the scene or moved the child elsewhere, so both
    // are checked each time.
    if (running_ && child->parent_ == this) child->enter();
  }
}

void Node::exit() {
  if (!std::exchange(running_, false)) return;
  for (Node* child : childrenNow()) {
    if (child->parent_ == this) child->exit();
  }
  services().director.guarded([this] { onExit(); });
}

void Node::cleanup() {
  if (presence_.lifetimeEnded()) return;
  // Ended first, so that a second call returns early, every Ref reads null and run() takes no new
  // action, even from within onCleanup().
  presence_.endLifetime();
  endLifetime();
  stopAllActions();
  services().director.guarded([this] { onCleanup(); });
  for (Node* child : childrenNow()) {
    if (child->parent_ == this) child->cleanup();
  }
}

// Searches depth first: a match deep under the first child is found before a second child of the
// same name.
Node* Node::find(std::string_view name) const {
  for (const auto& child : children()) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->find(name)) return found;
  }
  return nullptr;
}

Node* Node::childByTag(int tag) const {
  for (const auto& child : children()) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

// A new z also brings a new arrival number, so the node is drawn after the siblings already at
// that depth. Setting the same z again changes nothing.
void Node::setZ(int z) {
  if (std::exchange(z_, z) == z || !parent_) return;
  arrival_ = ++parent_->arrivals_;
  parent_->orderStale_ = true;
}

void Node::setSize(Size size) {
  if (std::exchange(size_, size) == size) return;
  shapeStale_ = true;
  onResize();
}

void Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  shapeStale_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
  scale_ = {scaleX, scaleY};
  shapeStale_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  shapeStale_ = true;
}

void Node::setSkew(Vec2 degrees) {
  skew_ = degrees;
  shapeStale_ = true;
}

void Node::setTurn(float degrees) {
  turn_ = degrees;
  shapeStale_ = true;
}

// The factors on the right act first: a point is moved by the anchor, then turned, skewed, scaled
// and rotated, so all of these pivot on the anchor. For a 100 by 40 box with anchor 0.5, 0.5 the
// shift is -50, -20. A turn of 60 degrees halves the width and gives a shear of about 0.156.
void Node::reshape() const {
  shape_ = {.a = scale_.x, .d = scale_.y};
  if (rotation_ != 0) {
    const float cosine = std::cos(radians(rotation_)), sine = std::sin(radians(rotation_));
    shape_ = Affine{cosine, -sine, sine, cosine} * shape_;
  }
  if (skew_ != Vec2{}) shape_ = shape_ * Affine{.b = std::tan(radians(skew_.y)), .c = std::tan(radians(skew_.x))};
  if (turn_ != 0) shape_ = shape_ * Affine{.a = std::cos(radians(turn_)), .b = kTurnShear * std::sin(radians(turn_))};
  shape_ = shape_ * Affine{.tx = -anchor_.x * size_.width, .ty = -anchor_.y * size_.height};
  shapeStale_ = false;
}

Affine Node::transform() const {
  if (shapeStale_) reshape();
  // The position is added here and not kept in the shape, so moving a node never makes the shape
  // stale.
  return {shape_.a, shape_.b, shape_.c, shape_.d, shape_.tx + position_.x, shape_.ty + position_.y};
}

Affine Node::worldTransform() const { return parent_ ? parent_->worldTransform() * transform() : transform(); }

Rect Node::worldBoxWithChildren() const {
  Rect all = worldBox();
  for (const auto& child : children()) {
    if (child->visible_) all = all.united(child->worldBoxWithChildren());
  }
  return all;
}

bool Node::contains(Vec2 world) const {
  const Rect own{{}, size_};
  // Tested in the node's own space, so a rotated node is hit within its real outline and not its
  // upright world box.
  return !own.empty() && own.contains(toLocal(world));
}

bool Node::isShown() const { return running_ && visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(float opacity) { opacity_ = std::clamp(opacity, 0.f, 255.f); }

void Node::run(Action action, int tag) {
  if (presence_.lifetimeEnded()) return;
  actions_.push_back(std::make_unique<RunningAction>(std::move(action), tag, services().director.frameNumber()));
  startTicking();
}

// A stopped action may be the one that is running, so it is only marked here and dropped by tick().
void Node::stopAction(int tag) {
  // Marks every action with the tag; as run() defaults to 0, stopping tag 0 stops all those
  // started without one.
  for (const auto& running : actions_) running->stopped |= running->tag == tag;
}

void Node::stopAllActions() {
  for (const auto& running : actions_) running->stopped = true;
}

bool Node::hasActions() const {
  return std::ranges::any_of(actions_, [](const auto& running) { return !running->stopped; });
}

void Node::setUpdating(bool updating) {
  updating_ = updating;
  startTicking();
}

void Node::startTicking() {
  if (running_ && (updating_ || !actions_.empty())) services().director.startTicking(*this);
}

// With thousands of moving chips, most of a tick is spent waiting for memory along the chain from node to list to
// action to motion. So each link is fetched a few nodes before the next one is read from it.
void Node::prefetchTicks(std::span<Node* const> upcoming) {
  constexpr std::size_t kLead = 8;
  // Shorter lists gain little, and this also keeps the furthest index, 32, within the span.
  if (upcoming.size() <= 4 * kLead) return;
  const auto acting = [&](std::size_t ahead) {
    return upcoming[ahead] && !upcoming[ahead]->actions_.empty() ? upcoming[ahead] : nullptr;
  };
  if (const Node* node = upcoming[4 * kLead]) {
    __builtin_prefetch(node);
    __builtin_prefetch(&node->position_);
    __builtin_prefetch(&node->running_);
    __builtin_prefetch(&node->actions_);
    __builtin_prefetch(&node->tickSlot_);
  }
  if (const Node* node = acting(3 * kLead)) __builtin_prefetch(node->actions_.data());
  if (const Node* node = acting(2 * kLead)) __builtin_prefetch(node->actions_.front().get());
  if (const Node* node = acting(kLead)) __builtin_prefetch(&node->actions_.front()->action.motion());
}

void Node::tick(Director& director, base::Seconds elapsed) {
  // The count is taken beforehand, so actions added by a step wait for the next tick. The loop
  // ends if a step takes the node off the scene.
  for (std::size_t i = 0, count = actions_.size(); i < count && running_; ++i) {
    RunningAction& running = *actions_[i];
    if (running.stopped) continue;
    Motion& motion = running.action.motion();
    // No time passes in the frame that started the action, so its first step there is at 0.
    if (running.firstFrame != director.frameNumber()) running.time += elapsed.count();
    const bool last = running.time >= motion.duration() - kTimeTolerance;
    const bool sound = director.guarded([&] {
      if (!std::exchange(running.started, true)) motion.start(*this);
      // The last step gets the exact duration: at 0.51 of 0.5 seconds the motion sees 0.5 and ends
      // on its mark.
      motion.step({*this, running.stopped, last ? motion.duration() : running.time, last});
    });
    running.stopped |= last || !sound;
  }
  std::erase_if(actions_, [](const auto& running) { return running->stopped; });
  if (updating_ && running_) director.guarded([&] { update(elapsed); });
}

void Node::setTouchHandler(TouchHandler handler, TouchOptions options) {
  listener_ = handler ? std::make_shared<TouchHandler>(std::move(handler)) : nullptr;
  touchOptions_ = options;
}

void Node::swallowTouches() {
  setTouchHandler([](const Touch&) { return true; });
}

DrawState Node::drawState(const DrawState& inherited) const {
  // Opacity goes from 0..255 to a share: 51 under an inherited 0.5 gives 0.1.
  return {inherited.transform * transform(), inherited.opacity * (opacity_ * (1.f / 255)),
          inherited.tint == kWhite ? tint_ : inherited.tint * tint_};
}

// Flattened, since it runs for every node in every frame.
[[gnu::flatten]] void Node::visit(Canvas& canvas, const DrawState& inherited) {
  if (!visible_) return;
  const DrawState own = drawState(inherited);
  if (children_.empty()) {
    if (own.opacity > 0) draw(canvas, own);
    return;
  }

  const DrawState handedOn{own.transform, cascadeOpacity_ ? own.opacity : inherited.opacity,
                           cascadeTint_ ? own.tint : inherited.tint};
  // Opacity only falls on the way down, so neither this node nor any below it would show.
  if (handedOn.opacity <= 0) return;
  const auto nodes = children();
  auto next = nodes.begin();
  // Relies on the sorted order: children below 0 come first, then the node itself, then the rest.
  for (; next != nodes.end() && (*next)->z_ < 0; ++next) (*next)->visit(canvas, handedOn);
  // Checked again because without cascading the children may show while the node itself is fully
  // transparent.
  if (own.opacity > 0) draw(canvas, own);
  for (; next != nodes.end(); ++next) (*next)->visit(canvas, handedOn);
}

}  // namespace engine
