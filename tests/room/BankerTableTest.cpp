#include "app/SignedIn.h"
#include "engine/Label.h"
#include "engine/Sheet.h"
#include "room/anim/Banner.h"
#include "room/table/BettingClock.h"
#include "ui/Audio.h"

namespace room {
namespace {

using ::testing::ElementsAreArray;

class BankerTable : public app::SignedIn {
 protected:
  static Node& stage() { return *qv().director.runningScene(); }
  engine::Sheet clockFrames_{"image/diceroom/hilo_clock.sheet"};

  long warnings() const { return std::ranges::count(phone.ports.audio.played(), Audio::DICE_TIMEWARNING); }
  // What the clock shows at each of the next seconds, read halfway through each; -1 while hidden.
  std::vector<int> shownEachSecond(const BettingClock& clock, int seconds) {
    std::vector<int> shown;
    player.wait(0.5s);
    for (int n = 0; n < seconds; ++n) {
      shown.push_back(clock.isVisible() ? clock.secondsLeft() : -1);
      player.wait(1s);
    }
    return shown;
  }
};

TEST_F(BankerTable, TheClockCountsToItsLastValueThenHidesWarningNearTheEnd) {
  auto& clock = stage().add<BettingClock>({}, BettingClock::Options{.face = "#hilo_clock_1.png", .lastShown = 0});
  clock.start(7);
  EXPECT_THAT(shownEachSecond(clock, 10), ElementsAreArray({7, 7, 6, 5, 4, 3, 2, 1, 0, -1}));
  EXPECT_EQ(warnings(), 6);

  // One that ends at 1 never shows 0.
  auto& other = stage().add<BettingClock>({}, BettingClock::Options{.lastShown = 1, .warns = false});
  phone.ports.audio.forgetPlayed();
  other.start(3);
  EXPECT_THAT(shownEachSecond(other, 5), ElementsAreArray({3, 3, 2, 1, -1}));
  EXPECT_EQ(warnings(), 0);
}

TEST_F(BankerTable, AStoppedClockHidesAtTheNextStepAndStartsAfresh) {
  auto& clock = stage().add<BettingClock>({}, BettingClock::Options{.lastShown = 0});
  clock.start(15);
  player.wait(2.5s);
  clock.stop();
  EXPECT_TRUE(clock.isVisible());
  player.wait(1s);
  EXPECT_FALSE(clock.isVisible());
  clock.start(4);
  EXPECT_THAT(shownEachSecond(clock, 2), ElementsAreArray({4, 4}));
}

TEST_F(BankerTable, BannersGoByThemselves) {
  for (const Banner::Entrance entrance : {Banner::Entrance::pop, Banner::Entrance::land}) {
    auto& banner = stage().add<Banner>({.name = "banner"}, Picture("#hilo_clock_1.png"), entrance);
    player.wait(Banner::kShown / 2);
    EXPECT_TRUE(banner.isShown());
    player.wait(Banner::kShown);
    EXPECT_EQ(stage().find("banner"), nullptr);
  }
}

}  // namespace
}  // namespace room
