#include <gmock/gmock.h>

#include "room/betting/PresetRaisePanel.h"

namespace room::betting {
namespace {

using testing::ElementsAre;

// Half the pot while it tops the least raise, then the last raise of another player, then the least raise itself.
TEST(RaisePresets, FollowThePotThenTheLastRaiseThenTheLeastRaise) {
  EXPECT_THAT(raisePresets(1000, 400, 0), ElementsAre(500, 667, 1000, 2000, 400));
  EXPECT_THAT(raisePresets(800, 400, 0), ElementsAre(800, 1200, 1600, 2000, 400));
  EXPECT_THAT(raisePresets(600, 300, 400), ElementsAre(800, 1200, 1600, 2000, 300));
  EXPECT_THAT(raisePresets(1001, 400, 300), ElementsAre(501, 667, 1001, 2002, 400)) << "halves round up";
}

}  // namespace
}  // namespace room::betting
