#include "journeys/slot/SlotJourney.h"

#include "app/MoneyUtil.h"
#include "base/Text.h"

namespace slot {
namespace {

std::string grouped(std::int64_t amount) { return app::MoneyUtil::splitMoneyForThree({amount, false}); }

TEST_F(SlotJourney, ASpinLandsOnTheServersSymbolsAndPaysWhatItSays) {
  openSlot();
  EXPECT_EQ(player.reads("slot.bet"), "500");
  EXPECT_EQ(player.reads("slot.totalBet"), "4,500");
  const auto grid = with(quietGrid(), {6, 7, 8, 9}, 9);
  sandbox::arrangeSlot(account(), grid);
  player.tap("slot.spin");
  player.waitUntil([this] { return controller().isSlotActive(); });
  // The record knows the new balance at once, and holds the win back until the reels have shown it.
  EXPECT_EQ(qv().player.getMoney() + qv().player.getWithheldMoney(), account().money);
  EXPECT_EQ(qv().player.getMoney(), account().money - 100'000);
  waitForRest();

  EXPECT_EQ(shownGrid(), grid);
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_EQ(player.reads("slot.balance"), grouped(account().money));
  EXPECT_EQ(player.reads("slot.win"), "100000");
  const auto& winners = slot()->getLineNode().winners();
  ASSERT_EQ(winners.size(), 1u);
  EXPECT_EQ(winners.front().line, 1);
  EXPECT_EQ(player.reads("slot.tip"), base::fill(poker::text("SLOT", "TEXT_2"), 1));
}

TEST_F(SlotJourney, ABalanceThatChangesWhileTheReelsShowAWinOutlastsTheirEnd) {
  openSlot();
  sandbox::arrangeSlot(account(), with(quietGrid(), {6, 7, 8, 9}, 9));
  player.tap("slot.spin");
  player.waitUntil([this] { return controller().isSlotActive(); });
  // Such as chips bought from the slot's shop button.
  account().money += 1'000'000;
  qv().player.requestUserInfo();
  waitForRest();
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_EQ(player.reads("slot.balance"), grouped(account().money));
}

}  // namespace
}  // namespace slot
