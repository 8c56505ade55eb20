/*
 * Checks tips, waiting spinners and sound through the shared fixture's services. A test calls a
 * service, moves time on with advance() where the result depends on it, then reads the scene's
 * nodes, the diary or the audio played. Callbacks made with note() leave their text in the diary,
 * which shows what ran and in what order.
 */
#include "ui/Audio.h"
#include "ui/CommonPopup.h"
#include "ui/KitTest.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TopTipTest : public KitTest {
 protected:
  std::string shownTip() { return node("tip").isShown() ? node("tip.text").shownText() : ""; }
  TopTipManager& tips = services.tips;
};

// The first "a" goes up at once and no longer waits, so the second "a" may queue; the later "a"
// and "b" match waiting texts and are dropped. The TopTip form queues its "b" all the same. Of the
// six turns, the last two find no tip.
TEST_F(TopTipTest, TipsTakeTurnsAndOnlyWaitingTextsAreNotRepeated) {
  for (const char* text : {"a", "a", "b", "a", "b"}) tips.showTopTip(text);
  tips.showTopTip(TopTip{.text = "b"});
  advance(1s);
  EXPECT_FLOAT_EQ(node("tip").worldBox().top(), 720);

  std::string seen;
  for (int turn = 0; turn < 6; ++turn, advance(3.6s)) seen += shownTip();
  EXPECT_EQ(seen, "aabb");
}

TEST_F(TopTipTest, ALongTextRollsFromItsStartToItsEndBeforeTheBarLeaves) {
  tips.showTopTip(std::string(100, 'x'));
  advance(1.4s);
  const Rect bar = node("tip").worldBox();
  EXPECT_NEAR(node("tip.text").worldBox().left(), bar.left() + 16, 0.1);

  // The text keeps 16 units clear at either end and rolls at 80 units a second: 400 units too many
  // take 5 s.
  const base::Seconds roll((node("tip.text").width() - (bar.size.width - 32)) / 80);
  advance(1.8s + roll);
  EXPECT_NEAR(node("tip.text").worldBox().right(), bar.right() - 16, 0.1);
  EXPECT_EQ(node("tip").worldBox(), bar);
}

TEST_F(TopTipTest, ASceneChangeCutsTheTipAndTheQueueResumesASecondLater) {
  tips.showTopTip("cut");
  advance(1s);
  changeScene();
  tips.showTopTip("next");
  advance(0.9s);
  EXPECT_EQ(shownTip(), "");
  advance(0.2s);
  EXPECT_EQ(shownTip(), "next");

  tips.showTopTip("cleared");
  tips.clearTips();
  advance(3.7s);
  EXPECT_EQ(shownTip(), "");
}

TEST_F(TopTipTest, ATipGivenAsTheSceneChangesIsSeenOnTheNewScene) {
  tips.showTopTip("kicked");
  changeScene();
  advance(1s);
  EXPECT_EQ(shownTip(), "kicked");
}

using SpinnerTest = KitTest;

// The second show starts the ten seconds afresh and replaces the first callback, so the spinner is
// still up 12.9 s after the first show. A panel hidden in time never calls back. The login
// progress outlasts the spinner and cuts 66.67 down to 66%.
TEST_F(SpinnerTest, GivesUpTenSecondsAfterTheLastShow) {
  services.loading.show({.callback = note("first")});
  advance(3s);
  services.loading.show({.callback = note("second")});
  services.loadingPanel.show({.callback = note("hidden")});
  services.loginProgress.show();
  services.loginProgress.setPercent(200.0 / 3);
  advance(9.9s);
  services.loadingPanel.hide();
  EXPECT_TRUE(services.loading.isVisible());
  advance(0.2s);

  EXPECT_EQ(scene().find("loading"), nullptr);
  EXPECT_THAT(diary, ElementsAre("second"));
  EXPECT_EQ(node("loading.percent").shownText(), "66%");
}

TEST_F(SpinnerTest, ABlockingSpinnerStopsTheSceneButNotAPopup) {
  addSceneButton({50, 50}).setZ(20);
  services.loading.show();
  tap({50, 50});
  advance(0.2s);
  services.loading.show({.isSwallowTouches = true});
  tap({50, 50});
  show<CommonPopup>({.okCallbak = note("ok")});
  advance(0.4s);
  tap("popup.ok");

  EXPECT_THAT(diary, ElementsAre("scene", "ok"));
  EXPECT_FALSE(services.loading.isVisible());
}

using SoundTest = KitTest;

TEST_F(SoundTest, SwitchedOffSoundStaysOffAfterARestartUntilItIsSwitchedOn) {
  services.state.putInt("SET_VOLUME", 0);
  SoundManager restarted(audio, resources, services.state);
  restarted.playSound(Audio::WIN);
  restarted.playHddjSound(1);
  EXPECT_THAT(audio.played(), IsEmpty());

  // A volume of 50 switches sound on and reads back as 100; only one of the three numbers below
  // yields a sound.
  restarted.setSoundVolume(50);
  EXPECT_EQ(restarted.getSoundVolume(), 100);
  for (const int prop : {0, 1, 7}) restarted.playHddjSound(prop);
  EXPECT_THAT(audio.played(), ElementsAre("sounds/hddj/Kiss.ogg"));
}

TEST_F(SoundTest, MutedMusicPausesInsteadOfStarting) {
  services.sound.playMusic(Audio::LOBBY_MUSIC);
  services.sound.setMusicVolume(-1);
  services.sound.playMusic(Audio::DICE_MUSIC);
  EXPECT_EQ(audio.music(), Audio::LOBBY_MUSIC);
  EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(SoundTest, AMissingSoundIsReported) {
  services.onMissing = [this](const std::string& what) { diary.push_back(what); };
  services.sound.playSound("sounds/none.ogg");
  EXPECT_THAT(diary, ElementsAre("sounds/none.ogg"));
}

}  // namespace
}  // namespace ui
