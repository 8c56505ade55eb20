/*
 * Checks the texts and styles of each market, their replacement by a resource file at run time,
 * and the comparison of two text tables.
 */
#include "CoreStage.h"

namespace poker {
namespace {

using base::Json;
using TextsTest = CoreStage;

TEST(MarketTexts, FollowTheMarket) {
  const std::tuple<const char*, const char*, bool> markets[] = {
      {"en", "OK", false}, {"id", "Tentu", false}, {"th", "ยืนยัน", true}};
  for (const auto& [market, ok, hasLottery] : markets) {
    support::TestPorts world({.market = market});
    const Services core(world.setup(), {.market = market});
    EXPECT_EQ(text("COMMON", "OK"), ok);
    EXPECT_EQ(core.style.getAttr("HeaderManager", "lotterySwitch").asBool(), hasLottery);
  }
}

TEST_F(TextsTest, APatchReplacesThemUnlessItIsBroken) {
  core.onMissing = [this](const std::string& what) { trace.push_back(what); };
  addResource("texts/en/lang.json", R"({"HALL": {"WON": "{1}, {1} won {2} {10} %s"}})");
  core.reloadTexts();
  // {1} is filled in wherever it stands; {10}, which has no argument, and %s stay as written.
  EXPECT_EQ(poker::text("HALL", "WON", "Ann", 5), "Ann, Ann won 5 {10} %s");
  // The patch replaces the whole table, so a key it lacks gives an empty text and one report.
  EXPECT_EQ(poker::text("COMMON", "OK"), "");
  EXPECT_EQ(noted(), "text COMMON.OK");
  EXPECT_THROW(poker::text("HALL", ""), std::invalid_argument);

  addResource("texts/en/lang.json", "{broken");
  core.reloadTexts();
  EXPECT_TRUE(core.lang.hasKey("HALL", "WON"));
  EXPECT_EQ(noted(), "file texts/en/lang.json");
}

TEST(CompareResource, ListsWhatTheOtherTableLacks) {
  const auto reference = Json::decode(R"({"A": {"X": "x", "Y": "y"}, "B": {"X": "x"}, "CHAT": ["hi", "bye"]})");
  const auto other = Json::decode(R"({"A": {"X": "z"}, "CHAT": ["hai"], "C": {}})");
  // A missing group is named once, list entries count from 1, and differing values or extra groups
  // are not reported.
  EXPECT_THAT(LangUtil::compareResource(reference, other, "id"), testing::ElementsAre("id.A.Y", "id.B", "id.CHAT.2"));
}

}  // namespace
}  // namespace poker
