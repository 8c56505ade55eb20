/*
 * Covers the helpers of core: short numbers, time texts, the object pool, proxy choice, node
 * layout and stored game state.
 */
#include "CoreStage.h"
#include "core/NodeHelpers.h"
#include "core/Numbers.h"
#include "core/ObjectPool.h"
#include "core/ProxySelector.h"
#include "core/TimeUtil.h"

namespace poker {
namespace {

TEST(Numbers, ShortFormsRoundToThreeDecimalsAndDropTheThird) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {9999, "9999"},
      {10'000, "10K"},
      {12'349, "12.34K"},
      {100'000, "100K"},
      {1'200'000, "1.2M"},
      {123'456'789, "123.45M"},
      {1'000'000'000, "1B"},
      {9'999'999'999'999, "10T"},
      {-9999, "-9999"},
      {-12'345, "-12.34K"},
  };
  // Numbers below 10000 stay whole. 12349 is 12.349K and loses its third decimal, giving 12.34K;
  // 9999999999999 first rounds to 10.000T and so becomes 10T.
  for (const auto& [number, text] : cases) EXPECT_EQ(formatBigNumber(number), text);
  EXPECT_EQ(getNum(7, 5), (Division{1, 2}));
  // The quotient rounds down while the remainder keeps the sign of the dividend. Dividing by zero
  // gives a default Division.
  EXPECT_EQ(getNum(-7, 5), (Division{-2, -2}));
  EXPECT_EQ(getNum(7, 0), Division{});
}

TEST(TimeTexts, CutFractionsAndTreatThePastAsZero) {
  EXPECT_EQ(formatTime(3661.9s), "01:01:01");
  EXPECT_EQ(formatTime(100h), "100:00:00");
  // 3725 seconds are 1:02:05; this form leaves out the hours.
  EXPECT_EQ(formatTime1(3725s), "02:05");
  EXPECT_EQ(TimeUtil::getTimeString(-3s), "00:00");
}

TEST(ObjectPoolTest, ReusesTheNewestAndDropsBeyondItsLimit) {
  int made = 0;
  ObjectPool<std::unique_ptr<int>> pool([&] { return std::make_unique<int>(++made); },
                                        {.initObjectNum = 2, .maxObjectNum = 2});
  // The pool already holds 1 and 2, its limit, so 99 is dropped. Taking then yields 2, 1 and a
  // newly made 3.
  pool.recycle(std::make_unique<int>(99));
  for (const int expected : {2, 1, 3}) EXPECT_EQ(*pool.retrive(), expected);
}

TEST(ProxySelectorTest, StaysOnTheLastProxy) {
  EXPECT_EQ(ProxySelector().getNextProxy(), std::nullopt);
  ProxySelector selector({"a", "b"});
  EXPECT_EQ(selector.getCurrentProxy(), "a");
  EXPECT_EQ(selector.getNextProxy(), "b");
  EXPECT_EQ(selector.getNextProxy(), "b");
  EXPECT_EQ(selector.leftProxyNum(), 1u);
}

TEST(NodeHelpers, FitRowsAndBackgroundsToAWideScreen) {
  support::TestPorts world({.window = {1600, 720}});
  const engine::Services services(world.setup());
  engine::Node standard({1280, 720}), wide({1440, 720});
  checkScaleBg(standard);
  checkScaleBg(wide);
  EXPECT_FLOAT_EQ(standard.box().size.width, 1600);
  EXPECT_FLOAT_EQ(wide.box().size.width, 1600);
  EXPECT_FLOAT_EQ(wide.scaleY(), 1);

  engine::Node icon({20, 20}), label({100, 20});
  // The row is 20 + 10 + 100 = 130 wide and starts at -65, which puts the centres at -65 + 10 =
  // -55 and -35 + 50 = 15.
  setNodesAlignCenter({&icon, &label}, 10);
  EXPECT_FLOAT_EQ(icon.x(), -55);
  EXPECT_FLOAT_EQ(label.x(), 15);
}

using GameStateTest = CoreStage;

TEST_F(GameStateTest, ValuesComeBackExactlyAndTheUnreadableGivesTheFallback) {
  GameState& state = core.state;
  state.putBool("off", false);
  // This is 2^53 + 1, which a double cannot hold, so storing it as one would change it. It is also
  // too large for getInt, which then gives the fallback.
  state.putInt("chips", 9'007'199'254'740'993);
  state.putDouble("third", 1.0 / 3);
  state.putString("empty", "");
  EXPECT_FALSE(state.getBool("off", true));
  EXPECT_EQ(state.getInt64("chips"), 9'007'199'254'740'993);
  EXPECT_EQ(state.getDouble("third"), 1.0 / 3);
  EXPECT_EQ(state.getString("empty", "fallback"), "");

  EXPECT_TRUE(state.getBool("missing", true));
  EXPECT_EQ(state.getInt("chips", -1), -1);
  EXPECT_EQ(state.getInt("off", 50), 50);
}

}  // namespace
}  // namespace poker
