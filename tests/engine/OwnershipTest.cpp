/*
 * Pins down when nodes leave the tree, when they are destroyed, and what may still call them in
 * between. Removal takes effect at once, while the object lives on to the end of the frame, so
 * callbacks can remove their own node or replace the scene while they run. The remaining tests
 * cover errors thrown in callbacks, the rhythm of timers and the order of children after mass
 * removal.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/Actions.h"
#include "engine/Scene.h"
#include "support/stage/Stage.h"

namespace engine {
namespace {

using namespace actions;

class Ownership : public support::Stage {};

// Writes its life into a shared log: + on entering, - on leaving, ! on cleanup and ~ on
// destruction. The log is held by reference and written even by the destructor, so it must outlive
// the node.
class Tracer : public Node {
 public:
  Tracer(std::string& log, std::string mark) : log_(log), mark_(std::move(mark)) {}
  ~Tracer() override { log_ += "~" + mark_; }

 private:
  void onEnter() override { log_ += "+" + mark_; }
  void onExit() override { log_ += "-" + mark_; }
  void onCleanup() override { log_ += "!" + mark_; }

  std::string& log_;
  std::string mark_;
};

TEST_F(Ownership, RemovalIsImmediateAndDestructionWaitsForTheEndOfTheFrame) {
  std::string log;
  auto made = std::make_unique<Tracer>(log, "p");
  const Ref<Node> child = made->add<Tracer>({}, log, "c");
  scene().adopt(std::move(made)).removeFromParent();
  // Entering and cleanup go from parent to child, leaving from child to parent. There is no ~ yet,
  // but the Ref on the child is already empty.
  EXPECT_EQ(log, "+p+c-c-p!p!c");
  EXPECT_FALSE(child);
  step();
  EXPECT_THAT(log, testing::EndsWith("~p~c"));
}

TEST_F(Ownership, ANodeMayRemoveItselfInItsOwnCallbacksAndNothingCallsItAfterwards) {
  const std::size_t nodesBefore = services.director.nodeCount();
  int late = 0;
  Node& node = scene().add();
  node.run(sequence(removeSelf(), call([&] { ++late; })));
  after(node, 0.1s, [&] { ++late; });

  Node& button = scene().add({}, Size{10, 10});
  button.setTouchHandler([&](const Touch& touch) {
    late += touch.phase != Touch::Phase::Began;
    button.removeFromParent();
    // Started on a node that has already been removed, so it must never fire. The object itself is
    // still there, as the frame has not ended.
    every(button, 0s, [&] { ++late; });
    return true;
  });
  services.director.touches().press({5, 5});
  advance(1s);
  services.director.touches().release({5, 5});

  EXPECT_EQ(late, 0);
  EXPECT_EQ(services.director.nodeCount(), nodesBefore);
}

TEST_F(Ownership, ANodeMayReplaceItsSceneAndAMarkedOneMovesOn) {
  Node& leaver = scene().add();
  Node& stayer = scene().add({.name = "stayer"});
  stayer.setOutlivesScene(true);
  stayer.run(moveTo(1s, {10, 0}));
  // The second step belongs to a node that goes with the old scene, so replacing the scene has to
  // end the sequence while it is running.
  leaver.run(sequence(call([&] { services.director.replaceScene(std::make_unique<Scene>()); }), moveTo(1s, {1, 1})));
  const Ref<Node> old = leaver;

  advance(1.1s);
  EXPECT_FALSE(old);
  ASSERT_EQ(scene().find("stayer"), &stayer);
  EXPECT_EQ(stayer.x(), 10);
}

TEST_F(Ownership, AnExceptionEndsOnlyItsOwnCallback) {
  std::vector<std::string> errors;
  services.director.onError = [&](const std::string& message) { errors.push_back(message); };
  bool ranOn = false;
  after(scene(), 0s, [] { throw std::runtime_error("timer"); });
  after(scene(), 0s, [&] { ranOn = true; });
  scene().run(forever(call([] { throw std::runtime_error("action"); })));
  advance(1s);
  // The action was to repeat forever but is reported once, so throwing ends it; the second timer
  // still runs.
  EXPECT_THAT(errors, testing::ElementsAre("timer", "action"));
  EXPECT_TRUE(ranOn);
}

TEST_F(Ownership, ATimerFiresAtMostOnceAFrameAndKeepsItsBeat) {
  int fast = 0, seconds = 0;
  every(scene(), 1ms, [&] { ++fast; });
  every(scene(), 1s, [&] { ++seconds; });
  advance(10s);
  // A timer of 1 ms is limited by the frames, 10 seconds at 60 a second. The 60 second step below
  // likewise counts as one beat, with nothing made up in the next frame.
  EXPECT_EQ(fast, 600);
  EXPECT_EQ(seconds, 10);
  step(60s);
  step();
  EXPECT_EQ(seconds, 11);
}

TEST_F(Ownership, ThousandsOfChipsLeaveInOneFrameAndTheRestKeepTheirOrder) {
  Node& table = scene().add();
  for (int chip = 0; chip < 10'000; ++chip) {
    Node& node = table.add({.z = -(chip % 2)}, Size{1, 1});
    node.setTag(chip);
    if (chip % 2'001 != 0) node.run(removeSelf());
  }
  step();
  table.childByTag(4'002)->removeFromParent();
  table.add().setTag(-1);
  EXPECT_EQ(table.worldBoxWithChildren().size, Size(1, 1));

  std::vector<int> tags;
  for (const auto& chip : table.children()) tags.push_back(chip->tag());
  // Multiples of 2001 stay, except 4002, which is removed by hand. Odd chips have z = -1 and come
  // first; those of equal z keep the order in which they were added, so the new node comes last.
  EXPECT_THAT(tags, testing::ElementsAre(2'001, 6'003, 0, 8'004, -1));
}

}  // namespace
}  // namespace engine
