#include "games/dummy/views/ReadyDial.h"

#include <gmock/gmock.h>

#include "app/SignedIn.h"

namespace dummy {
namespace {

class ReadyDialTest : public app::SignedIn {
 protected:
  ReadyDial dial{*qv().director.runningScene()};
};

// A count whose time is already up shows nothing, as a count that has run out does.
TEST_F(ReadyDialTest, ACountThatIsUpShowsNothingAndARunningOneGoesWhenItsTimeIsFull) {
  for (const int seconds : {0, -3}) {
    dial.start(seconds);
    player.wait(0.1s);
    EXPECT_FALSE(player.sees("dummy.readyDial")) << seconds;
    EXPECT_FALSE(dial.isCounting()) << seconds;
  }
  dial.start(2);
  player.wait(1.1s);
  EXPECT_EQ(player.reads("dummy.readyDial.seconds"), "1");
  player.wait(1.2s);
  EXPECT_FALSE(player.sees("dummy.readyDial"));
  EXPECT_FALSE(dial.isCounting());
}

}  // namespace
}  // namespace dummy
