/*
 * Works the settings popup: the two sound switches, the fan page links and switching account. The
 * switches are checked in three places, on screen, in the stored state and at the audio port, and
 * again after the popup is reopened. Account switching is followed to the login scene, where the
 * game socket must be closed and stay so.
 */
#include "app/Const.h"
#include "app/net/GameSocket.h"
#include "journeys/social/SocialJourney.h"
#include "ui/Audio.h"
#include "ui/SlidingButton.h"

namespace social_test {
namespace {

class SettingsJourney : public SocialJourney {
 protected:
  void open() {
    player.signInAsGuest();
    tapAndSettle("hall.settings");
  }

  // The cast to a reference throws if the named node is not a sliding button, so a wrong name
  // fails loudly.
  bool isOn(std::string_view name) { return dynamic_cast<ui::SlidingButton&>(player.waitFor(name)).isChecked(); }

  void turn(std::string_view name) {
    // The state is read before the tap, because it decides which half of the switch is there to be
    // tapped.
    const bool was = isOn(name);
    player.tap(*player.waitFor(name).find(was ? "switch.on" : "switch.off"));
    player.wait(0.5s);
  }
};

TEST_F(SettingsJourney, MusicAndSoundSwitchOffAndOnAndAreRemembered) {
  open();
  EXPECT_TRUE(isOn("settings.music") && isOn("settings.sound"));
  EXPECT_EQ(player.reads("settings.version"), "v" + qv().consts.version);

  turn("settings.sound");
  // The default of -1 tells a stored 0 from a setting that was never saved.
  EXPECT_EQ(qv().state.getInt(app::Const::SET_VOLUME, -1), 0);
  turn("settings.music");
  EXPECT_EQ(qv().state.getInt(app::Const::SET_MUSIC, -1), 0);
  EXPECT_FALSE(phone.ports.audio.isMusicPlaying());

  player.closePopups();
  tapAndSettle("hall.settings");
  EXPECT_FALSE(isOn("settings.music") || isOn("settings.sound"));
  EXPECT_FALSE(phone.ports.audio.isMusicPlaying());

  turn("settings.music");
  EXPECT_EQ(qv().state.getInt(app::Const::SET_MUSIC, -1), 50);
  EXPECT_EQ(phone.ports.audio.music(), Audio::LOBBY_MUSIC);
  EXPECT_TRUE(phone.ports.audio.isMusicPlaying());
}

TEST_F(SettingsJourney, TheFanPageOpensInTheBrowserAndThePopupStays) {
  open();
  player.tap("settings.fanPage");
  player.tap("settings.fanArrow");
  // The text and the arrow each open the same page, hence two equal entries.
  EXPECT_EQ(phone.ports.opener.opened, (std::vector<std::string>(2, qv().consts.fbIndex)));
  EXPECT_TRUE(player.sees("SettingPopup"));
}

TEST_F(SettingsJourney, SwitchingAccountEndsOnTheLoginSceneWithTheConnectionClosed) {
  open();
  EXPECT_EQ(player.reads("settings.name"), account().name);
  player.closePopups();
  EXPECT_TRUE(qv().socket.isConnected());
  tapAndSettle("hall.settings");
  player.tap("settings.switchAccount");
  player.waitFor("login.guest");
  EXPECT_FALSE(qv().socket.isConnected());
  // The long wait gives any automatic reconnection time to show itself.
  player.wait(12s);
  EXPECT_TRUE(player.sees("login.guest"));
  EXPECT_FALSE(qv().socket.isConnected());
}

}  // namespace
}  // namespace social_test
