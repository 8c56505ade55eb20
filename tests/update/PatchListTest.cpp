/*
 * Checks which patch lists PatchList::parse takes, how getVersionNum turns a dotted version into
 * one number, and which games UpdateConfig holds for a market. The parse tests feed in literal
 * text and look at the optional result, which is empty when any part of the text is bad. The
 * config tests build UpdateConfig from a folder and a market code alone. The tests share no state.
 */
#include "update/PatchList.h"

#include <gtest/gtest.h>

#include "base/Text.h"
#include "update/UpdateConfig.h"

namespace update {
namespace {

constexpr const char* kCode = "0123456789abcdef0123456789abcdef";

std::string listWith(std::string_view path, std::string_view name, std::string_view code) {
  // The braces are plain text to fill, so the doubled ones are a stage table that holds one entry
  // table.
  return base::fill(R"(return {ver="2.0.6.1",stage={{path="%s",name="%s",code="%s",act="replace"}}})", path, name,
                    code);
}

TEST(PatchList, ReadsTheHostsNotation) {
  const auto list = PatchList::parse(R"(return {
    ver = "2.0.6.3",
    stage = {
      {name = "a \"b\".png", path = "res/image/", code = "0123456789abcdef0123456789abcdef", act = "replace", size = 12},
      {name = "texts.zip", path = "", code = "ffffffffffffffffffffffffffffffff", act = "load"},
    },
    remove = {},
  }
  )");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->ver, "2.0.6.3");
  ASSERT_EQ(list->stage.size(), 2u);
  EXPECT_EQ(list->stage[0].place(), "res/image/a \"b\".png");
  EXPECT_EQ(list->stage[0].act, PatchAct::Replace);
  EXPECT_EQ(list->stage[1].act, PatchAct::Load);
}

TEST(PatchList, RefusesWhatIsNotData) {
  // The last text opens 100000 tables, which would exhaust the stack of a reader that recursed
  // without a limit.
  for (const std::string& text : std::vector<std::string>{
           "", "<html>", "return {}", "return {stage=1}", "return {stage={}} os.exit()", "return {stage={f()}}",
           "return {stage={} ver=\"1\"}", "return {ver=\"open", "return {stage=" + std::string(100000, '{')}) {
    EXPECT_FALSE(PatchList::parse(text)) << text.substr(0, 40);
  }
  const auto whole = listWith("res/", "a.png", kCode);
  // The whole text has to pass first, or refusing its prefixes would prove nothing about cut-off
  // lists.
  ASSERT_TRUE(PatchList::parse(whole));
  for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(PatchList::parse(whole.substr(0, length)));
}

TEST(PatchList, OneUnsafeEntryRefusesTheWholeList) {
  // Path and name count as joined: "." and "./a" look harmless apart but give "../a". The last
  // code has the 32 characters of a digest, so a check of its length alone would let it through.
  const char* cases[][3] = {
      {"../", "a", kCode}, {"/etc/", "a", kCode}, {"res/", "../../a", kCode},
      {".", "./a", kCode}, {"res/", "", kCode},   {"res\\\\..\\\\", "a", kCode},
      {"res/", "a", ""},   {"res/", "a", "nil"},  {"res/", "a", "../../../../../../../../../../ab"},
  };
  for (const auto& [path, name, code] : cases)
    EXPECT_FALSE(PatchList::parse(listWith(path, name, code))) << path << name << code;
}

TEST(PatchList, VersionNumbers) {
  // 2 * 1000000 + 6 * 100 + 3 = 2000603; counting only 3 parts leaves out the final 3.
  EXPECT_EQ(getVersionNum("2.0.6.3"), 2000603);
  EXPECT_EQ(getVersionNum("2.0.6.3", 3), 2000600);
  EXPECT_EQ(getVersionNum("2.0.6"), 2000600);
  EXPECT_EQ(getVersionNum(""), 0);
  // The first part fits 64 bits, but a million times it does not; the result must not wrap to a
  // negative number.
  EXPECT_GT(getVersionNum("9000000000000000000.0.0"), 0);
}

TEST(UpdateConfig, EachMarketHasItsGames) {
  const std::map<std::string, std::vector<int>> games{
      {"th", {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1300, 10000}},
      {"id", {200, 300, 400, 600, 700, 800, 1300, 10000}},
      {"en", {200, 400, 600, 700, 800}},
      {"cn", {200, 300, 400, 500, 600, 700, 800, 10000}}};
  for (const auto& [market, expected] : games) {
    const UpdateConfig config("/data/", market);
    std::vector<int> ids;
    for (const auto& [id, row] : config.m_configs) ids.push_back(id);
    EXPECT_EQ(ids, expected) << market;
    EXPECT_EQ(config.gold_lobby_configs.size(), market == "th" || market == "id" ? 4u : 0u);
  }
}

TEST(UpdateConfig, AGoldVariantFindsItsGamesRowAndABadgeIsTheMarketsOwn) {
  const UpdateConfig indonesia("/data/", "id"), thailand("/data/", "th");
  // 10300 is 10000 + 300 and finds the row of 300. 10000 itself is a row of its own. Indonesia has
  // no 500, so 10500 gives null there too.
  ASSERT_TRUE(indonesia.rowOf(10300));
  EXPECT_EQ(indonesia.rowOf(10300)->tile.key, "pokdeng");
  EXPECT_EQ(indonesia.rowOf(300)->tile.badge, "new");
  EXPECT_EQ(thailand.rowOf(300)->tile.badge, "");
  EXPECT_EQ(thailand.rowOf(10000)->tile.badge, "hot");
  EXPECT_TRUE(thailand.rowOf(10600)->tile.startsLow);
  EXPECT_EQ(indonesia.rowOf(500), nullptr);
  EXPECT_EQ(indonesia.rowOf(10500), nullptr);
  EXPECT_EQ(thailand.rowOf(12345), nullptr);
}

}  // namespace
}  // namespace update
