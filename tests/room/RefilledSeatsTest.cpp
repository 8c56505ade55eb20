#include "room/BareTable.h"

namespace room {
namespace {

// Four seats whose views keep their places and are refilled, the own seat drawn at place 3.
using RefilledSeats = BareTable;

// The table stays turned to the seat that the player left, through a later login reply too, until a table that
// draws a watcher's seats at their server seats (Dummy) turns it home.
TEST_F(RefilledSeats, AStandUpLeavesTheTableTurnedUntilItIsTurnedHome) {
  enterTable();
  const Place home = seats().viewOf(kSari)->place();
  sitDown();
  const Place turned = seats().viewOf(kSari)->place();
  ASSERT_NE(turned, home);

  arrives(protocol::SelfStood{.money = 4200});
  EXPECT_EQ(seats().viewOf(kSari)->place(), turned);
  seats().restore({{.uid = kSari, .seatId = 0, .amount = 12500, .info = {.nickName = "Sari", .gid = 1}},
                   {.uid = kBudi, .seatId = 1, .amount = 900, .info = {.nickName = "Budi", .gid = 1}}},
                  Motion::instant);
  EXPECT_EQ(seats().viewOf(kSari)->place(), turned) << "a watcher's login reply";

  seats().turnHome();
  EXPECT_EQ(seats().viewOf(kSari)->place(), home);
}

}  // namespace
}  // namespace room
