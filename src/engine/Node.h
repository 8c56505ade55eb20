#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Lifetime.h"
#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"

namespace platform {
struct InputEvent;
}

namespace engine {

class Canvas;
class Director;

// Where a new child goes. What is not named stays as the child's constructor left it.
struct Placement {
  static constexpr float kKeep = std::numeric_limits<float>::infinity();

  Vec2 at{kKeep, kKeep};
  Vec2 anchor{kKeep, kKeep};
  float scale = kKeep;
  int z = 0;
  std::string_view name;
  bool visible = true;
};

// What a node inherits when it is drawn.
struct DrawState {
  Affine transform;   // to the world
  float opacity = 1;  // 0 to 1
  Color tint;
};

// A thing on screen. Its children are placed from the bottom left corner of its box.
//
// A parent owns its children. Removal is immediate and ends the node's Lifetime, with every timer, listener and
// request that names it; destruction waits for the end of the frame, so a node may remove itself in its own callback.
class Node : public base::Lifetime {
 public:
  Node();
  explicit Node(Size size);
  virtual ~Node();

  // Tree
  template <class T = Node, class... Args>
  T& add(const Placement& placement = {}, Args&&... args) {
    return adopt(std::make_unique<T>(std::forward<Args>(args)...), placement);
  }
  // For a node that takes an options struct: add<UIButton>({.at = ...}, {.text = ...}).
  template <class T>
  T& add(const Placement& placement, const typename T::Options& options) {
    return adopt(std::make_unique<T>(options), placement);
  }
  template <class T>
  T& adopt(std::unique_ptr<T> child, const Placement& placement = {}) {
    T& node = *child;
    attach(std::unique_ptr<Node>(child.release()), placement);
    return node;
  }
  void removeFromParent();
  void removeAllChildren();
  // Takes the node out alive, with its actions paused, to be adopted elsewhere. It must have a parent.
  [[nodiscard]] std::unique_ptr<Node> detach();
  Node* parent() const { return parent_; }
  // In drawing order: by z, then by when they were added or given their z. Do not change the tree while looping.
  std::span<const std::unique_ptr<Node>> children() const;
  Node* find(std::string_view name) const;  // the first descendant of that name
  Node* childByTag(int tag) const;
  bool isWithin(const Node& ancestor) const;   // itself included
  bool isRunning() const { return running_; }  // on the running scene
  // A direct child of the scene with this set moves on to the next scene.
  void setOutlivesScene(bool outlives) { outlivesScene_ = outlives; }
  // Alive until the node is removed, whatever it does with its own Lifetime. Ref is built on it.
  base::Owner presence() const { return presence_; }

  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  void setZ(int z);  // below 0 it is drawn behind its parent

  // Shape
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  Vec2 center() const { return size_.center(); }  // where a child sits in the middle
  void setSize(Size size);
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float scaleX, float scaleY);
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  void setSkew(Vec2 degrees);
  void setTurn(float degrees);  // about the vertical axis

  Affine transform() const;  // to the parent
  Affine worldTransform() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
  Rect box() const { return transform().apply(Rect{{}, size_}); }  // in the parent
  Rect worldBox() const { return worldTransform().apply(Rect{{}, size_}); }
  Rect worldBoxWithChildren() const;  // the visible ones
  bool contains(Vec2 world) const;

  // Look
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  bool isShown() const;  // running, and visible with all its ancestors
  float opacity() const { return opacity_; }
  void setOpacity(float opacity);                                      // 0 to 255
  void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }  // on from the start
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  void setCascadeTint(bool cascade) { cascadeTint_ = cascade; }  // off from the start

  // Time. Actions and updates run only while the node is on the running scene.
  void run(Action action, int tag = 0);
  void stopAction(int tag);
  void stopAllActions();
  bool hasActions() const;
  void setUpdating(bool updating);  // whether update() is called every frame

  // Touch
  void setTouchHandler(TouchHandler handler, TouchOptions options = {});
  void swallowTouches();  // claims every touch on its box and does nothing with it
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool takesTouches() const { return touchEnabled_ && listener_; }
  void setTouchSwallowed(bool swallow) { touchOptions_.swallow = swallow; }
  const TouchOptions& touchOptions() const { return touchOptions_; }
  // True where the node cuts its descendants off, so that they get no touch there.
  virtual bool clipsAt(Vec2 /*world*/) const { return false; }

  // The words that the node shows, if it is one that shows words.
  virtual std::string shownText() const { return {}; }

  // Draws the node between its children; a node that clips wraps this.
  virtual void visit(Canvas& canvas, const DrawState& inherited);

 protected:
  virtual void onEnter() {}    // before its children's
  virtual void onExit() {}     // after its children's
  virtual void onCleanup() {}  // once, when it is removed for good
  virtual void onResize() {}
  virtual void update(base::Seconds /*elapsed*/) {}
  virtual void draw(Canvas& /*canvas*/, const DrawState& /*own*/) {}
  virtual bool onWheel(float /*notches*/) { return false; }
  // Typing and editing keys, while it has the focus (Director::setFocus).
  virtual void onTyped(const platform::InputEvent& /*event*/) {}
  virtual void onFocusLost() {}

  DrawState drawState(const DrawState& inherited) const;

 private:
  friend class Director;
  friend class Touches;
  struct RunningAction;
  static constexpr std::size_t kNotTicking = -1;

  void attach(std::unique_ptr<Node> child, const Placement& placement);
  std::unique_ptr<Node> release();
  void tidyChildren() const;
  std::vector<Node*> childrenNow() const;
  void enter();
  void exit();
  void cleanup();
  void tick(Director& director, base::Seconds elapsed);
  static void prefetchTicks(std::span<Node* const> upcoming);
  void startTicking();
  void reshape() const;

  // What every frame reads comes first.
  Vec2 position_;
  Size size_;
  mutable Affine shape_;  // the transform without the position
  mutable bool shapeStale_ = false, orderStale_ = false;
  bool visible_ = true, cascadeOpacity_ = true, cascadeTint_ = false;
  bool running_ = false, updating_ = false, touchEnabled_ = true, outlivesScene_ = false;
  float opacity_ = 255;
  Color tint_;
  int z_ = 0;
  mutable std::vector<std::unique_ptr<Node>> children_;  // a removed one leaves a null until tidyChildren()
  mutable std::size_t holes_ = 0;
  std::vector<std::unique_ptr<RunningAction>> actions_;
  std::size_t tickSlot_ = kNotTicking;

  Vec2 anchor_, scale_{1, 1}, skew_;
  float rotation_ = 0, turn_ = 0;
  int tag_ = 0;
  std::uint64_t arrival_ = 0, arrivals_ = 0;
  Node* parent_ = nullptr;
  std::size_t childSlot_ = 0;  // in its parent's children
  std::string name_;
  std::shared_ptr<TouchHandler> listener_;
  TouchOptions touchOptions_;
  base::Lifetime presence_;
};

// A weak handle: null once its node has been removed.
template <class T = Node>
class Ref {
 public:
  Ref() = default;
  Ref(T& node) : node_(&node), presence_(node.presence()) {}

  T* get() const { return presence_.alive() ? node_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return presence_.alive(); }
  // Removes the node if it is still there.
  void remove() const {
    if (T* node = get()) node->removeFromParent();
  }

 private:
  T* node_ = nullptr;
  base::Owner presence_;
};

}  // namespace engine
