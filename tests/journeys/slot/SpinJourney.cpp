/*
 * Plays single spins of the five-reel slot and compares the reels, the texts and the player's
 * record with the account the sandbox server keeps. A test arranges the grid on that account
 * before it taps spin, so the result is known when the reply comes. It then waits for the slot to
 * become active, looks at the state in mid-spin, and lets the machine come to rest before the
 * final checks. One test spins nothing and tells two icons apart by their mean colour.
 */
#include "journeys/slot/SlotJourney.h"

#include "app/MoneyUtil.h"
#include "base/Text.h"
#include "engine/Sprite.h"
#include "engine/drawing/PictureData.h"
#include "ui/Res.h"

namespace slot {
namespace {

std::string grouped(std::int64_t amount) { return app::MoneyUtil::splitMoneyForThree({amount, false}); }

// The mean colour of a picture's opaque pixels.
std::array<double, 3> meanColour(const engine::Picture& picture) {
  // Pixels with an alpha below 250 are left out, so soft edges and the clear surround do not pull
  // the mean.
  const platform::Bitmap bitmap = picture.data()->paint();
  std::array<double, 3> sum{};
  int counted = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const platform::Rgba pixel = bitmap.colorAt(x, y);
      if (pixel.a < 250) continue;
      sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b;
      ++counted;
    }
  }
  // A picture without opaque pixels would divide by zero; the lower bound of 1 makes its mean
  // black.
  for (double& channel : sum) channel /= std::max(counted, 1);
  return sum;
}

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST_F(SlotJourney, ASpinLandsOnTheServersSymbolsAndPaysWhatItSays) {
  openSlot();
  EXPECT_EQ(player.reads("slot.bet"), "500");
  EXPECT_EQ(player.reads("slot.totalBet"), "4,500");
  // Cells count from one, so 6 to 9 are the first four of the middle row, which becomes 9 9 9 9 0.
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

TEST_F(SlotJourney, TheBalanceOfChipsWearsTheChipIconAndNotTheGoldOne) {
  openSlot();
  const auto coin = meanColour(static_cast<const engine::Sprite&>(player.waitFor("slot.coin")).picture());
  const auto chip = meanColour(Res::Hall_top_coin_new), gold = meanColour(Res::Common_gold);
  // The coin must be over four times nearer to the chip icon than to the gold one.
  EXPECT_LT(distance(coin, chip), distance(coin, gold) / 4);
}

TEST_F(SlotJourney, ABalanceThatChangesWhileTheReelsShowAWinOutlastsTheirEnd) {
  openSlot();
  sandbox::arrangeSlot(account(), with(quietGrid(), {6, 7, 8, 9}, 9));
  player.tap("slot.spin");
  player.waitUntil([this] { return controller().isSlotActive(); });
  // Such as chips bought from the slot's shop button.
  account().money += 1'000'000;
  // Asked for while the win is still withheld: its later release must not bring back an older
  // balance.
  qv().player.requestUserInfo();
  waitForRest();
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_EQ(player.reads("slot.balance"), grouped(account().money));
}

}  // namespace
}  // namespace slot
