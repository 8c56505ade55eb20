/*
 * Checks the hall's video offer: what the popup shows, what a watched video pays, how the wait for
 * the next one counts down and what happens when the answer fails or comes late. The fixture turns
 * the offer on before sign-in. Tests then use the sandbox server's own answer, or script one with
 * the waiting seconds and the videos left.
 */
#include <gmock/gmock.h>

#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "features/activities/SeeVideoPopup.h"
#include "support/app/Journey.h"

namespace {

using base::Json;
using sandbox::Reply;
using testing::AnyOf;

class VideoOfferJourney : public support::Journey {
 protected:
  VideoOfferJourney() : Journey({.market = "en"}) { server.web.faults["Config-switchs"].info = {{"videoAds", 1}}; }

  void open() {
    player.tap("hall.video");
    player.wait(1s);
  }
  // Sets what the next opening shows: the seconds to wait and how many videos still pay today.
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

  // The server counts the minute in whole seconds, so a second may have gone by the time it answers.
  open();
  EXPECT_THAT(player.reads("video.buttonText"), AnyOf("00:60", "00:59"));
  EXPECT_FALSE(player.canTap("video.wait"));
  player.wait(30s);
  EXPECT_THAT(player.reads("video.buttonText"), AnyOf("00:30", "00:29"));
  player.closePopups();
  open();
  // Three openings, three requests: the remaining time is asked for afresh each time the popup
  // opens.
  EXPECT_EQ(server.web.calls("Activity-watchAdsVideo").size(), 3u);
  // Together with the 30 seconds already waited this passes the full minute.
  player.wait(31s);
  EXPECT_TRUE(player.canTap("video.watch"));
}

TEST_F(VideoOfferJourney, TheCountdownNeverTurnsIntoMinutesAndAUsedUpDaySaysSo) {
  // The part before the colon is fixed, so 125 seconds read "00:125" and not "02:05", just as a
  // full minute reads "00:60".
  EXPECT_EQ(activities::SeeVideoPopup::countdownText(125), "00:125");
  player.signInAsGuest();
  offer(1, 3);
  open();
  EXPECT_EQ(player.reads("video.buttonText"), "00:01");
  player.wait(1.5s);
  EXPECT_TRUE(player.canTap("video.watch"));
  player.closePopups();

  // No videos left outranks the 30 seconds still to wait, so no countdown is shown.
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

TEST_F(VideoOfferJourney, AnAnswerThatFailsLeavesTheTitleAndOneAfterClosingDrawsNothing) {
  player.signInAsGuest();
  for (const sandbox::WebFault& fault :
       {sandbox::WebFault{.reply = Reply::refusal(1)}, sandbox::WebFault{.body = "<html>"}}) {
    server.web.faults["Activity-watchAdsVideo"] = fault;
    open();
    EXPECT_TRUE(player.sees("video.title"));
    EXPECT_FALSE(player.sees("video.picture"));
    EXPECT_FALSE(player.sees("video.text"));
    EXPECT_FALSE(player.sees("loading"));
    player.closePopups();
  }
  // A refusal and a body that is not Json both stay silent; only the time-out below gives a tip.
  EXPECT_TRUE(player.tips().empty());

  server.web.faults["Activity-watchAdsVideo"] = {.error = 28, .times = 1};
  player.tap("hall.video");
  player.waitForTip(poker::text("HTTP", "TIMEOUT"), 8s);
  EXPECT_FALSE(player.sees("loading"));
  EXPECT_FALSE(player.sees("video.picture"));
  player.closePopups();

  // The offer comes after the player has gone back to the hall.
  server.web.faults["Activity-watchAdsVideo"] = {.delay = 2s, .times = 1};
  player.tap("hall.video");
  // Closing after half a second comes before the delayed answer, and the three seconds that follow
  // run past its arrival.
  player.wait(0.5s);
  player.closePopups();
  player.wait(3s);
  EXPECT_FALSE(player.sees("SeeVideoPopup"));
  EXPECT_FALSE(player.sees("video.picture"));
}

}  // namespace
