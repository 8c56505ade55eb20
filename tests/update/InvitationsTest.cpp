#include <gtest/gtest.h>

#include "update/UpdateConfig.h"

namespace {

// The game table says which tables a speaker invitation takes the player to: Dummy's chip tables, and the gold
// variants of the games that the gold lobby offers. The market does not narrow it: the room list does.
TEST(Invitations, TakeThePlayerOnlyToTheTablesTheGameTableNames) {
  const struct {
    int gameId;
    bool takes;
  } cases[] = {{500, true},    {10500, true}, {300, false},   {10300, true},  {400, false},
               {10400, true},  {10600, true}, {10800, true},  {11000, true},  {700, false},
               {10700, false}, {900, false},  {11300, false}, {10000, false}, {12345, false}};
  for (const auto& c : cases) EXPECT_EQ(update::takesInvitations(c.gameId), c.takes) << c.gameId;
}

}  // namespace
