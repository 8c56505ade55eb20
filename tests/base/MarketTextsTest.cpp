/*
 * Checks the text tables of each market against the English ones, reading them from the folder
 * that PARLOR_TEXTS_DIR names. entriesOf flattens a table into a map by "SECTION.KEY", so both
 * tests can compare markets by key alone. The first test compares the keys of both tables; the
 * second reads the wording of lang, where the number of %s must match kValueCounts and
 * expectedValues. A text that takes a further value therefore needs its count changed there and
 * its placeholder in each market.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "base/Json.h"
#include "base/Text.h"

namespace {

using base::Json;
using Entries = std::map<std::string, Json>;

// How many values the screens put into a text; every other text takes none.
const std::map<std::string, std::size_t> kValueCounts = {{"BANKRUPT.BUYTIPS", 2},
                                                         {"BANKRUPT.BUYTIPS2", 1},
                                                         {"BANKRUPT.BUYTIPS4", 2},
                                                         {"BIGSURPRISE.HASBUYVALUE", 1},
                                                         {"BIGSURPRISE.OPENREWARD", 1},
                                                         {"BIGSURPRISE.WHICH", 1},
                                                         {"COMMON.REMARK_REWARD", 1},
                                                         {"DICELOBBY.MAXCARRY", 1},
                                                         {"FEEDBACK.INPUTERROR_MAX", 1},
                                                         {"FRIEND.INPUTERROR_LENGTHERROR", 1},
                                                         {"FRIEND.REQUEST_ADD_FRIEND", 1},
                                                         {"GAPLE.READY", 1},
                                                         {"GIFTMALL.DAYS", 1},
                                                         {"LOTTERY.BUY_TEXT1", 1},
                                                         {"LOTTERY.BUY_TEXT2", 1},
                                                         {"LOTTERY.BUY_TIPS", 1},
                                                         {"LOTTERY.DAYID", 1},
                                                         {"LOTTERY.LESS_BUY_TIPS", 1},
                                                         {"LOTTERY.POOL", 1},
                                                         {"LOTTERY.TIME", 1},
                                                         {"MALL.BUY_FIRST_PAY", 1},
                                                         {"MALL.FIRSTPAY_ORIGIN_PRICE", 1},
                                                         {"MALL.LOTTORY_NUM", 1},
                                                         {"MALL.VIP_TOP_UP_UID", 1},
                                                         {"POINTSMALL.CONFIRM_CHANGE_COINS", 2},
                                                         {"POINTSMALL.CONFIRM_CHANGE_COINS2", 2},
                                                         {"POINTSMALL.REMAIN_GIFT", 1},
                                                         {"POINTSMALL.XCOIN", 1},
                                                         {"POINTSMALL.XPOINTS", 1},
                                                         {"POKDENG.BEDEALER_TIPS", 1},
                                                         {"POKDENG.BEDEALER_TIPS2", 1},
                                                         {"POKDENG.LEAST_BET", 1},
                                                         {"POKDENG.LIMIT_DEALER_TIPS", 1},
                                                         {"POKDENG.LIMIT_DEALER_TIPS2", 1},
                                                         {"SEEVIDEO.TIPS", 2},
                                                         {"SENDTOOTHERS.FAILEDTIPS", 1},
                                                         {"SENDTOOTHERS.FEE", 1},
                                                         {"SENDTOOTHERS.LIMITVIPTIPS", 1},
                                                         {"SLOT.TEXT_2", 1},
                                                         {"TASK.RECEIVE_SUCCESS", 1},
                                                         {"TURNTABLE.HAVE_PLAYED", 1},
                                                         {"USERINFO.SEND_PRO_TIP", 1}};

// A market's table by "SECTION.KEY"; a quick phrase's key is its place in the list.
Entries entriesOf(const std::string& market, const std::string& table) {
  std::ifstream file(PARLOR_TEXTS_DIR "/" + market + "/" + table + ".json");
  // The buffer iterators keep blanks and line breaks as they are. A file that cannot be opened
  // reads as an empty string, which decodes to null instead of throwing.
  const Json sections = Json::decode(std::string(std::istreambuf_iterator<char>(file), {}));
  Entries entries;
  for (const auto& [name, section] : sections.members()) {
    // Each section passes through both loops, as it may be an object or a list. The third phrase
    // of a list section QUICK would become QUICK.2, since places count from zero.
    for (const auto& [key, value] : section.members()) entries[name + "." + key] = value;
    for (std::size_t i = 0; i < section.items().size(); ++i) {
      entries[name + "." + base::toText(i)] = section[i]["messageContent"];
    }
  }
  return entries;
}

std::size_t expectedValues(const std::string& market, const std::string& key) {
  // The Thai slot machine shows its win without the number of lines.
  if (market == "th" && key == "SLOT.TEXT_2") return 0;
  // A key without an entry expects no value, so a stray %s in a plain text fails too.
  return kValueCounts.contains(key) ? kValueCounts.at(key) : 0;
}

class MarketTexts : public testing::TestWithParam<std::string> {};

TEST_P(MarketTexts, HaveTheSameKeysAsTheEnglishOnes) {
  for (const std::string table : {"lang", "style"}) {
    const Entries english = entriesOf("en", table);
    const Entries own = entriesOf(GetParam(), table);
    // Without this, an empty English table would pass for the market en, as both loops would have
    // nothing to compare.
    ASSERT_FALSE(own.empty()) << table;
    for (const auto& [key, value] : english) EXPECT_TRUE(own.contains(key)) << "missing " << key;
    for (const auto& [key, value] : own) EXPECT_TRUE(english.contains(key)) << "surplus " << key;
  }
}

TEST_P(MarketTexts, AreWordedWithOnePlaceholderForEachValue) {
  const Entries texts = entriesOf(GetParam(), "lang");
  // The loop below sees only the keys that the market has, so a counted key that was renamed or
  // dropped is caught here.
  for (const auto& [key, count] : kValueCounts) EXPECT_TRUE(texts.contains(key)) << key;
  for (const auto& [key, value] : texts) {
    const std::string text = value.asString();
    EXPECT_FALSE(base::trim(text).empty()) << key;
    // split keeps empty pieces, so there is one piece more than there are placeholders: "Buy %s
    // for %s" gives "Buy ", " for " and "", three pieces for two values. Only %s counts; a text
    // with %d in its place fails.
    EXPECT_EQ(base::split(text, "%s").size() - 1, expectedValues(GetParam(), key)) << key;
  }
}

// Each value is both the folder to read and the suffix of the test's name, which GoogleTest wants
// unique and free of blanks and dashes. The market en is compared with itself, so its key test
// only shows that the tables have entries.
INSTANTIATE_TEST_SUITE_P(Markets, MarketTexts, testing::Values("en", "id", "th", "cn"),
                         [](const auto& market) { return market.param; });

}  // namespace
