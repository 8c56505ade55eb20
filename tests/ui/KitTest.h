#pragma once

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/Input.h"
#include "support/stage/Stage.h"
#include "ui/Services.h"
#include "ui/UIButton.h"

namespace ui {

// The kit's services on an empty scene, with a finger and a keyboard.
class KitTest : public testing::Test, public support::TestPorts {
 protected:
  using Kind = platform::InputEvent::Kind;

  explicit KitTest(const support::TestPortOptions& options = {}) : TestPorts(options) {
    support::raiseCurtain(services);
  }

  engine::Scene& scene() { return *services.director.runningScene(); }
  void changeScene() {
    services.director.replaceScene(std::make_unique<engine::Scene>());
    step();
  }

  Node& node(std::string_view name) {
    Node* found = scene().find(name);
    if (!found) throw std::runtime_error("no node named " + std::string(name));
    return *found;
  }
  Vec2 placeOf(std::string_view name) { return node(name).worldBox().center(); }

  void finger(Kind kind, Vec2 at) { services.director.handle({.kind = kind, .x = at.x, .y = at.y}); }
  void tap(Vec2 at) {
    finger(Kind::Press, at);
    finger(Kind::Release, at);
  }
  void tap(std::string_view name) { tap(placeOf(name)); }
  // Leaves the finger down, and gives its place.
  Vec2 pull(Vec2 from, Vec2 by, int frames = 5) {
    finger(Kind::Press, from);
    for (int frame = 1; frame <= frames; ++frame) {
      step();
      finger(Kind::Move, from + by * (1.f * frame / frames));
    }
    return from + by;
  }
  // Rests before lifting, so that nothing is thrown.
  void drag(Vec2 from, Vec2 by) {
    const Vec2 end = pull(from, by);
    advance(0.2s);
    finger(Kind::Release, end);
  }
  void wheel(Vec2 at, float notches) {
    services.director.handle({.kind = Kind::Wheel, .x = at.x, .y = at.y, .wheel = notches});
  }

  // A callback that writes its word into the diary.
  std::function<void()> note(std::string word) {
    return [this, word] { diary.push_back(word); };
  }
  UIButton& addSceneButton(Vec2 at) {
    return scene().add<UIButton>({.at = at}, {.size = Size{80, 80}, .callback = note("scene")});
  }

  std::vector<std::string> diary;
  Services services{setup()};
};

}  // namespace ui
