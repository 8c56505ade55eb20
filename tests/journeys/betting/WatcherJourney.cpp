#include "journeys/qiuqiu/QiuQiuJourney.h"
#include "journeys/texas/TexasJourney.h"

namespace {

// What every table that bets must do for a player who only watches.
template <class GameJourney>
class WatcherJourney : public GameJourney {};

using BettingTables = testing::Types<qiuqiu::QiuQiuJourney, texas::TexasJourney>;
TYPED_TEST_SUITE(WatcherJourney, BettingTables);

TYPED_TEST(WatcherJourney, BackFromTheBackgroundCatchesUpWithTheRunningHand) {
  this->me.join();
  this->player.tap("room.standUp");
  this->player.waitFor("room.changeTable");
  this->phone.goToBackground();
  this->phone.returnAfter(150s);
  ASSERT_GE(this->table().handsPlayed(), 2);
  this->player.wait(5s);
  this->followHand([] {});
  EXPECT_EQ(this->me.seat(), protocol::kNoSeat);
}

}  // namespace
