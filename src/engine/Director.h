#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Touches.h"

namespace engine {

class Scene;

// Runs the frame: input, timers, actions, the change of scene, and last the destruction of what was removed.
class Director {
 public:
  Director(const platform::Clock& clock, Scheduler& scheduler);
  ~Director();

  // The switch happens at the end of this frame; until then the old scene is the running one.
  void replaceScene(std::unique_ptr<Scene> scene);
  Scene* runningScene() const { return scene_.get(); }
  bool isChangingScene() const { return nextScene_ != nullptr; }

  void handle(const platform::InputEvent& event);
  void frame();
  std::uint64_t frameNumber() const { return frameNumber_; }
  // When the last frame began: input that comes in now was made since.
  base::Seconds lastFrame() const { return lastFrame_; }

  // Asks the main loop to end.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }
  bool isInBackground() const { return inBackground_; }
  // Removes and destroys the scene. Services call it before they take themselves apart.
  void shutDown();

  Touches& touches() { return touches_; }
  // The node that typing goes to, or none.
  void setFocus(Node* node);
  Node* focus() const { return focus_.get(); }

  // Removes for good a node that has no parent, and destroys it at the end of the frame.
  void discard(std::unique_ptr<Node> node);
  std::size_t nodeCount() const { return nodeCount_; }

  // Runs a callback; an exception ends it, goes to onError, and makes this false.
  bool guarded(auto&& callback) {
    try {
      callback();
      return true;
    } catch (...) {
      reportCurrentException();
      return false;
    }
  }

  std::function<void(const std::string& message)> onError;
  std::function<void()> onBackground, onForeground;

 private:
  friend class Node;
  void nodeMade() { ++nodeCount_; }
  void nodeDestroyed(Node& node);
  void startTicking(Node& node);
  void tickNodes(base::Seconds elapsed);
  void switchScene();
  void destroyRemoved();
  void pressBack();
  void setInBackground(bool inBackground);
  void reportCurrentException();

  const platform::Clock& clock_;
  Scheduler& scheduler_;
  Touches touches_{*this};
  std::vector<Node*> ticking_;  // a destroyed node leaves a null behind
  std::unique_ptr<Scene> scene_, nextScene_;
  std::vector<std::unique_ptr<Node>> removed_;
  Ref<Node> focus_;
  base::Seconds lastFrame_;
  std::uint64_t frameNumber_ = 0;
  std::size_t nodeCount_ = 0;
  bool ended_ = false, inBackground_ = false, reporting_ = false;
};

}  // namespace engine
