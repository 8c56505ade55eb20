/*
 * Runs the betting clock, the banner and the stamped picture on a signed-in phone and checks what
 * a player would see and hear. Time moves only through player.wait, so the clock tests sample
 * between ticks and the banner test looks once during its showing and once after. The stamp test
 * paints two pictures and compares their pixels.
 */
#include "app/SignedIn.h"
#include "engine/Label.h"
#include "engine/Sheet.h"
#include "engine/drawing/PictureData.h"
#include "room/anim/Banner.h"
#include "room/table/BettingClock.h"
#include "room/table/StampedPicture.h"
#include "ui/Audio.h"

namespace room {
namespace {

using ::testing::ElementsAreArray;

class BankerTable : public app::SignedIn {
 protected:
  static Node& stage() { return *qv().director.runningScene(); }
  engine::Sheet clockFrames_{"image/diceroom/hilo_clock.sheet"};

  // Counts since the last forgetPlayed(), whichever clock made the sound.
  long warnings() const { return std::ranges::count(phone.ports.audio.played(), Audio::DICE_TIMEWARNING); }
  // What the clock shows at each of the next seconds, read halfway through each; -1 while hidden.
  std::vector<int> shownEachSecond(const BettingClock& clock, int seconds) {
    std::vector<int> shown;
    // Half a second moves the samples to 0.5, 1.5, 2.5 and so on, clear of the moments when the
    // value changes.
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
  // The first value is held for two samples, so a start at 7 shows 0 at 8.5 seconds and is hidden
  // at 9.5.
  EXPECT_THAT(shownEachSecond(clock, 10), ElementsAreArray({7, 7, 6, 5, 4, 3, 2, 1, 0, -1}));
  EXPECT_EQ(warnings(), 6);

  // One that ends at 1 never shows 0.
  auto& other = stage().add<BettingClock>({}, BettingClock::Options{.lastShown = 1, .warns = false});
  // Drops the six warnings of the first clock, which would otherwise count against this one.
  phone.ports.audio.forgetPlayed();
  other.start(3);
  EXPECT_THAT(shownEachSecond(other, 5), ElementsAreArray({3, 3, 2, 1, -1}));
  EXPECT_EQ(warnings(), 0);
}

TEST_F(BankerTable, AStoppedClockHidesAtTheNextStepAndStartsAfresh) {
  auto& clock = stage().add<BettingClock>({}, BettingClock::Options{.lastShown = 0});
  clock.start(15);
  player.wait(2.5s);
  // Stopped between two ticks, the clock stays visible until the next one hides it.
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
    // Looked up by name, because the reference may dangle once the banner has gone. The second
    // round uses the same name again.
    EXPECT_EQ(stage().find("banner"), nullptr);
  }
}

TEST_F(BankerTable, AStampLandsWhereItIsPutWithTheBottomUp) {
  const engine::Sheet chips("image/diceyxxroom/chips.sheet");
  const Picture face("#chip_1.png"), digit("#chip_07.png");
  // Low on the face, left of the centre.
  const Vec2 at{face.size().width / 2 - 8, face.size().height / 2 - 12};
  const Picture chip = stamped(face, {{digit, at}});
  EXPECT_EQ(chip.size(), face.size());
  EXPECT_EQ(stamped(face, {{digit, at}}), chip);  // painted once
  const platform::Bitmap plain = face.data()->paint(), marked = chip.data()->paint();
  // The loops index both bitmaps by the size of the first, so a difference must end the test here.
  ASSERT_EQ(plain.size(), marked.size());
  const float density = static_cast<float>(plain.width) / face.size().width;
  std::size_t changedBelow = 0, changedAbove = 0;
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x)
      if (plain.at(x, y) != marked.at(x, y)) ++(y > plain.height / 2 ? changedBelow : changedAbove);
  EXPECT_GT(changedBelow, changedAbove);
  // Bitmap rows run down from the top while `at` runs up from the bottom, hence height minus y. On
  // a face 100 high at density 2, a y of 38 falls in row 124 of 200.
  EXPECT_NE(marked.at(static_cast<int>(at.x * density), static_cast<int>((face.size().height - at.y) * density)),
            plain.at(static_cast<int>(at.x * density), static_cast<int>((face.size().height - at.y) * density)));
}

}  // namespace
}  // namespace room
