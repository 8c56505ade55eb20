#include "games/dummy/views/FlowerShow.h"

#include <gmock/gmock.h>

#include "app/SignedIn.h"

namespace dummy {
namespace {

constexpr int kPlusFifty = 65, kSeat = 0, kUid = 42;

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

}  // namespace
}  // namespace dummy
