/*
 * Runs loops, delays and counted timers on simulated time, mostly by comparing what their
 * callbacks left in the trace.
 */
#include "CoreStage.h"

namespace poker {
namespace {

using TimersTest = CoreStage;

TEST_F(TimersTest, ALoopRunsWhileItsCallbackWantsIt) {
  int runs = 0;
  core.timers.loopCall(1s, [&] { return ++runs < 3; });
  advance(0.9s);
  EXPECT_EQ(runs, 0);
  advance(10s);
  EXPECT_EQ(runs, 3);
}

TEST_F(TimersTest, APoolCanBeClearedFromInsideAndEndsWithItsOwner) {
  const auto before = core.scheduler.liveCount();
  SchedulerPool pool(screen);
  pool.loopCall(1s, [&] {
    trace.push_back("loop");
    // Clearing wins over the true returned below: the loop does not come back, and "swept", due at
    // the same moment, never runs. "orphan" would be due at 6 s, but the owner ends at 3 s.
    pool.clearAll();
    pool.delayCall(1s, note("restarted"));
    pool.delayCall(5s, note("orphan"));
    return true;
  });
  pool.delayCall(1s, note("swept"));
  pool.clear(pool.delayCall(0.5s, note("cleared")));
  advance(3s);
  screen.endLifetime();
  pool.loopCall(1s, [] { return true; });
  advance(5s);
  EXPECT_EQ(noted(), "loop restarted");
  EXPECT_EQ(core.scheduler.liveCount(), before);
}

TEST_F(TimersTest, ACountedTimerStopsByItself) {
  core.timer.start(screen, 2s, 3,
                   [this](base::Seconds elapsed, auto) { trace.push_back(base::toText(elapsed.count())); });
  core.timer.runOnce(screen, note("once"));
  advance(10s, 1s);
  // Zero seconds means once per step, so two steps give two entries.
  core.timer.start(screen, 0s, std::nullopt, note("endless"));
  advance(2s, 1s);
  core.timer.killAll();
  advance(2s, 1s);
  EXPECT_EQ(noted(), "once 2 2 2 endless endless");
}

}  // namespace
}  // namespace poker
