#include "games/dummy/views/FlowerShow.h"

#include <gmock/gmock.h>

#include "app/SignedIn.h"

namespace dummy {
namespace {

constexpr int kPlusFifty = 65, kKnock = 68, kSeat = 0, kUid = 42;

class FlowerShowTest : public app::SignedIn {
 protected:
  TableModel model;
  std::vector<int> scores;
  FlowerShow show{*qv().director.runningScene(), model, [this](int, int delta) { scores.push_back(delta); }};
};

// A new game frees the seats of badges that the last game left showing: the next game's flowers come at once.
TEST_F(FlowerShowTest, ABadgeLeftFromTheLastGameHoldsNoFlowerOfTheNext) {
  show.flower({.uid = kUid, .seatId = kSeat, .flowerType = kPlusFifty, .score = 50});
  player.wait(0.5s);
  EXPECT_TRUE(player.sees("dummy.flower"));

  show.clear();
  player.wait(0.1s);
  EXPECT_FALSE(player.sees("dummy.flower"));
  show.flower({.uid = kUid, .seatId = kSeat, .flowerType = kPlusFifty, .score = 30});
  player.wait(0.5s);
  EXPECT_TRUE(player.sees("dummy.flower"));
  EXPECT_THAT(scores, testing::ElementsAre(50, 30));
}

// Once the banner has come down to its size its stars burst, and they are spent while the banner stays.
TEST_F(FlowerShowTest, AKnockBannerBurstsIntoStarsOnceItHasLanded) {
  show.flower({.uid = kUid, .seatId = kSeat, .flowerType = kKnock, .score = 50});
  EXPECT_TRUE(player.sees("dummy.knockBanner"));
  EXPECT_FALSE(player.sees("dummy.knockStars"));
  player.wait(0.3s);
  EXPECT_TRUE(player.sees("dummy.knockStars"));
  player.wait(3s);
  EXPECT_FALSE(player.sees("dummy.knockStars"));
  EXPECT_TRUE(player.sees("dummy.knockBanner"));
}

}  // namespace
}  // namespace dummy
