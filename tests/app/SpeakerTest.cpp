/*
 * Checks the scrolling speaker line and the invitation box by feeding the speaker service directly
 * and reading what the player would see. Timing is tested by waiting to just before and just after
 * a moment, so the waits depend on one another in order. The invitation tests first fetch the room
 * list through invitedTo, then set the player's balance around the minimum that it returns.
 */
#include "app/Catalogues.h"
#include "app/RoomListNoMoneyPopup.h"
#include "app/SignedIn.h"
#include "app/speaker/SpeakerManager.h"

namespace app {
namespace {

using base::Json;

class SpeakerTest : public SignedIn {
 protected:
  static void say(std::string text) { qv().speaker.showSpeaker({"Sari:", std::move(text)}); }
  std::string line() { return player.sees("speaker.line") ? player.reads("speaker.line") : ""; }

  // Gives the level's minimum carry.
  std::int64_t invitedTo(int gameId) {
    // The game must be listed before the room list is requested, and the list must have arrived
    // before the invitation is shown and its level 1 is looked up.
    server.tables.listedGames.insert(gameId);
    catalogues::getRoomInfo();
    player.wait(0.2s);
    qv().speaker.showSpeakerInvite({{"name", "Sari"}, {"gameid", gameId}, {"level", "1"}, {"tid", 42}});
    player.wait(0.2s);
    return catalogues::roomList().value().find(gameId, 1).value().leastTake();
  }
};

TEST_F(SpeakerTest, LinesTakeTurnsAndEachScrollsTwice) {
  say("first\nline");
  say("second");
  EXPECT_EQ(line(), "Sari: first line");

  // The expected duration depends on the right edge of the line's last child: at 200 it is 2 + 2.6
  // + 12.025 + 1.1 = 17.725 s. The two waits look 0.2 s before and 0.2 s after that moment.
  const double width = player.waitFor("speaker.line").children().back()->box().right();
  player.wait(base::Seconds(2 + 0.013 * width + 0.013 * (width + 725) + 1.1) - 0.2s);
  EXPECT_EQ(line(), "Sari: first line");
  player.wait(0.4s);
  EXPECT_EQ(line(), "Sari: second");

  player.waitUntil([&] { return line().empty(); });
  EXPECT_TRUE(player.sees("speaker.bar"));
}

TEST_F(SpeakerTest, TheQueueOutlivesASceneAndARoomKeepsNoEmptyBar) {
  say("lost with the hall");
  say("second");
  enterRoom({.id = kGame});
  EXPECT_EQ(line(), "Sari: second");
  player.waitUntil([&] { return line().empty(); });
  EXPECT_FALSE(player.sees("speaker.bar"));

  enter(kHallScene);
  say("between scenes");
  phone.step();
  EXPECT_EQ(line(), "Sari: between scenes");

  say("not for the login scene");
  enter(kLoginScene);
  phone.step();
  EXPECT_FALSE(player.sees("speaker.bar"));
}

TEST_F(SpeakerTest, OneInvitationShowsForEightSecondsAndNoneInARoom) {
  for (const char* place : {"HallScene", "GapleLobbyScene"}) {
    qv().app.name = place;
    // The second invitation is dropped, not queued: at 8.3 s, after the first has gone, nothing
    // takes its place.
    qv().speaker.showSpeakerInvite({{"name", "Sari"}});
    qv().speaker.showSpeakerInvite({{"name", "Budi"}});
    player.wait(7.8s);
    EXPECT_EQ(player.reads("invitation.name"), "Sari");
    EXPECT_TRUE(player.canTap("invitation.go"));
    player.wait(0.5s);
    EXPECT_FALSE(player.sees("invitation"));
  }
  enterRoom({.id = kGame});
  qv().speaker.showSpeakerInvite({{"name", "Sari"}});
  EXPECT_FALSE(player.sees("invitation"));
}

TEST_F(SpeakerTest, AGoldInvitationNeedsTheLevelsMinimum) {
  addGame({.id = 300, .hasGoldVariant = true});
  const int& sentToTheLobby = count(events::EVT_ENTER_ROOM);
  const std::int64_t minimum = invitedTo(10300);

  qv().player.setGold(minimum - 1);
  // Two quick taps with one gold too few must raise the event once and enter no room, and the
  // invitation must stay up for the later tap.
  player.doubleTap("invitation.go");
  EXPECT_EQ(sentToTheLobby, 1);
  EXPECT_FALSE(qv().app.isInRoom());

  qv().player.setGold(minimum);
  player.wait(0.5s);
  player.tap("invitation.go");
  EXPECT_TRUE(qv().app.isInRoom());
  EXPECT_EQ(qv().app.gameId, 10300);
  EXPECT_EQ(qv().app.tid, 42);
}

TEST_F(SpeakerTest, OfTheChipGamesOnlyDummyTakesAnInvitation) {
  // The balance equals the minimum here, so a lack of chips cannot be what keeps the player out.
  qv().player.setMoney(invitedTo(700));
  player.tap("invitation.go");
  EXPECT_FALSE(qv().app.isInRoom());
  // An invitation still on screen would keep the next one from showing.
  qv().speaker.hideSpeakerInvite();

  qv().player.setMoney(invitedTo(500) - 1);
  player.tap("invitation.go");
  EXPECT_TRUE(qv().popups.find<RoomListNoMoneyPopup>());
  EXPECT_FALSE(player.sees("invitation"));
}

}  // namespace
}  // namespace app
