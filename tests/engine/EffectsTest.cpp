/*
 * Plays particles, frame animations and skeletons on the stage's clock, then checks their state at
 * chosen moments. Small pictures and descriptions are registered with addResource before the node
 * that names them is made, advance moves time on, and shoot draws where pixels matter.
 */
#include "DrawingStage.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Particles.h"
#include "engine/Skeleton.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using Effects = DrawingStage;

TEST_F(Effects, ParticlesFlyStopAndRestart) {
  addResource("dot.png", png({4, 4}, kBright));
  addResource("jet.particles",
              R"({"picture": "dot.png", "rate": 20, "life": 1, "angle": 90, "speed": 100, "colors": ["#ff0000"]})");
  auto& jet = scene().add<Particles>({.at = {100, 100}}, "jet.particles");
  advance(2s);
  // Twenty a second, each living one second, settle at 20 alive. Flying up at 100 a second from y
  // = 100 they end at 200, so 220 stays empty.
  EXPECT_NEAR(jet.particleCount(), 20, 1);
  shoot();
  EXPECT_THAT(at(100, 180), Is(kRed));
  EXPECT_THAT(at(100, 80), Is(kNothing));
  EXPECT_THAT(at(100, 220), Is(kNothing));

  jet.stop();
  advance(0.5s);
  EXPECT_NEAR(jet.particleCount(), 10, 1);
  jet.restart();
  advance(0.25s);
  // Half of the old ones would still be alive, making about 10, so a count of 5 shows that restart
  // drops them.
  EXPECT_NEAR(jet.particleCount(), 5, 1);
}

TEST_F(Effects, ABurstHappensOnceAndCanRemoveItself) {
  addResource("dot.png", png({4, 4}, kBright));
  addResource("pop.particles", R"({"picture": "dot.png", "burst": 50, "limit": 30, "life": 0.5})");
  const Ref<Particles> pop = scene().add<Particles>({}, "pop.particles");
  pop->removeWhenDone();
  advance(0.4s);
  // The limit of 30 cuts the burst of 50.
  EXPECT_EQ(pop->particleCount(), 30);
  advance(0.2s);
  EXPECT_FALSE(pop);
}

TEST_F(Effects, FramesTakeEqualTurnsAndTheLastOneStays) {
  for (const std::string number : {"08", "09", "10"}) addResource("wave" + number + ".png", png({4, 4}, kRed));
  auto& sprite = scene().add<Sprite>();
  sprite.run(actions::animate(numberedFrames("wave%s.png", 8, 10, 2), 0.2s));
  for (const char* name : {"wave08.png", "wave09.png", "wave10.png", "wave10.png"}) {
    // Samples fall in the middle of each turn, at 0.1, 0.3 and 0.5 seconds, and the fourth at 0.7,
    // after the animation's end at 0.6.
    advance(0.1s);
    EXPECT_EQ(sprite.picture().name(), name);
    advance(0.1s);
  }
}

TEST_F(Effects, ASkeletonCarriesChildBonesSwapsFramesAndLoops) {
  addResource("arm.png", png({40, 20}, [](int x, int) { return x < 20 ? kRed : kGreen; }));
  addResource("arm.atlas", R"({"image": "arm.png", "frames": {"open": [0, 0, 20, 20], "shut": [20, 0, 20, 20]}})");
  addResource("arm.json", R"({
    "bones": [{"name": "shoulder"}, {"name": "wrist", "parent": "shoulder", "y": 100}],
    "slots": [{"name": "hand", "bone": "wrist", "frame": "open"}],
    "animations": {"wave": {"duration": 2,
      "bones": {"shoulder": {"rotate": [[0, 0], [2, 180]]}}, "slots": {"hand": {"frame": [[0.9, "shut"]]}}}}})");
  scene().add<Skeleton>({.at = {300, 300}}, "arm", "wave");
  advance(1s);
  shoot();
  // Halfway through, the shoulder has turned 90 degrees clockwise and carries the wrist from above
  // to the right. The frame changed at 0.9.
  EXPECT_THAT(at(400, 300), Is(kGreen));
  advance(1.01s);
  shoot();
  // At 2.01 seconds the loop has begun again, so the turn is nearly 0 and the first frame is back.
  EXPECT_THAT(at(300, 400), Is(kRed));
}

}  // namespace
}  // namespace engine
