#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "features/activities/SeeVideoPopup.h"
#include "support/app/Journey.h"

namespace {

using base::Json;
using sandbox::Reply;

class VideoOfferJourney : public support::Journey {
 protected:
  VideoOfferJourney() : Journey({.market = "en"}) { server.web.faults["Config-switchs"].info = {{"videoAds", 1}}; }

  void open() {
    player.tap("hall.video");
    player.wait(1s);
  }
  void offer(int seconds, int left) {
    server.web.faults["Activity-watchAdsVideo"].reply =
        Reply(Json{{"seconds", seconds}, {"todayCanReward", left}, {"money", 1000}});
  }
};

TEST_F(VideoOfferJourney, AVideoPaysAndTheNextWaitsItsMinute) {
  player.signInAsGuest();
  open();
  EXPECT_EQ(player.reads("video.text"), base::fill(poker::text("SEEVIDEO", "TIPS"), 1000, 5));
  player.tap("video.watch");
  player.waitFor("reward.ok");
  EXPECT_EQ(qv().player.getMoney(), 51'000);
  EXPECT_FALSE(player.sees("SeeVideoPopup"));
  player.tap("reward.ok");

  open();
  EXPECT_EQ(player.reads("video.buttonText"), "00:60");
  EXPECT_FALSE(player.canTap("video.wait"));
  player.wait(30s);
  EXPECT_EQ(player.reads("video.buttonText"), "00:30");
  player.closePopups();
  open();
  EXPECT_EQ(server.web.calls("Activity-watchAdsVideo").size(), 3u);
  player.wait(31s);
  EXPECT_TRUE(player.canTap("video.watch"));
}

TEST_F(VideoOfferJourney, TheCountdownNeverTurnsIntoMinutesAndAUsedUpDaySaysSo) {
  EXPECT_EQ(activities::SeeVideoPopup::countdownText(125), "00:125");
  player.signInAsGuest();
  offer(1, 3);
  open();
  EXPECT_EQ(player.reads("video.buttonText"), "00:01");
  player.wait(1.5s);
  EXPECT_TRUE(player.canTap("video.watch"));
  player.closePopups();

  offer(30, 0);
  open();
  EXPECT_EQ(player.reads("video.text"), poker::text("SEEVIDEO", "NOVIDEO"));
  EXPECT_FALSE(player.sees("video.wait"));
  EXPECT_FALSE(player.canTap("video.off"));
  player.closePopups();

  // No video is ready: the phone's service says so.
  offer(0, 3);
  phone.script().video = platform::Answer::Fail;
  open();
  player.tap("video.watch");
  player.waitForTip(poker::text("SEEVIDEO", "UNLOAD"), 4s);
}

}  // namespace
