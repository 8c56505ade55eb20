/*
 * Plays a generated tone through MixerAudio and asks SDL_mixer itself what is sounding, rather
 * than trusting the object's own account. The driver is chosen through the environment, which has
 * to be set before a MixerAudio is made. Two tests use SDL's dummy driver to follow handles and
 * pauses; two leave the object without a device and compare all that it writes to stderr.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/Text.h"
#include "platform/desktop/PhysfsResources.h"
#include "support/doubles/TempFiles.h"

namespace platform {
namespace {

constexpr const char* kRunsSilent = "parlor: there is no sound device, so Parlor runs silent\n";

class MixerAudioTest : public testing::Test {
 protected:
  MixerAudioTest() {
    // Expected rather than asserted, since a fatal assertion cannot be used in a constructor.
    EXPECT_EQ(std::system(base::fill("sox -V1 -n '%s' synth 0.5 sine 440", files.path("tone.ogg")).c_str()), 0);
    files.write(files.path("junk.ogg"), "no sound");
  }

  static int effectsPlaying() { return Mix_Playing(-1); }
  // SDL_mixer counts paused music as playing, so both questions are needed.
  static bool musicSounds() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

  support::TempFiles files;
  PhysfsResources resources{{files.writablePath()}};
};

TEST_F(MixerAudioTest, AStaleHandleStopsNoLaterEffect) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio(resources);
  const auto first = audio.playEffect("tone.ogg", true);
  audio.stopEffect(first);
  const auto second = audio.playEffect("tone.ogg", true);
  // The channel that the first effect left may have gone to the second. A handle that was no more
  // than a channel number would stop the wrong one here.
  audio.stopEffect(first);
  EXPECT_EQ(effectsPlaying(), 1);
  audio.stopEffect(second);
  EXPECT_EQ(effectsPlaying(), 0);
  for (const auto* path : {"junk.ogg", "missing.ogg"}) {
    EXPECT_EQ(audio.playEffect(path, false), Audio::kNoEffect);
    audio.playMusic(path);
    EXPECT_FALSE(musicSounds());
  }
}

TEST_F(MixerAudioTest, ReturningFromTheBackgroundLeavesPausedMusicPaused) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio(resources);
  // Music asked for while all is paused has to wait for resumeAll().
  audio.pauseAll();
  audio.playMusic("tone.ogg");
  EXPECT_FALSE(musicSounds());
  audio.resumeAll();
  EXPECT_TRUE(musicSounds());

  // The pause of the music itself outlasts a pause and return of everything; a new playMusic()
  // ends it.
  audio.pauseMusic();
  audio.pauseAll();
  audio.resumeAll();
  EXPECT_FALSE(musicSounds());
  audio.playMusic("tone.ogg");
  EXPECT_TRUE(musicSounds());
}

TEST_F(MixerAudioTest, RunsSilentWithNoDevice) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  MixerAudio audio(resources);
  audio.setMusicVolume(0.5);
  audio.playMusic("tone.ogg");
  audio.pauseAll();
  audio.resumeAll();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kRunsSilent);
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_EQ(audio.playEffect("tone.ogg", false), Audio::kNoEffect);
  EXPECT_EQ(audio.musicVolume(), 0.5);
}

// A machine without a sound card or a sound server, such as a build machine: one line, and none of the sound
// libraries' complaints.
TEST_F(MixerAudioTest, SaysOnceThatItRunsSilentWhereNoSpeakerIsInSight) {
  // Copied, because the setenv below may invalidate the pointer that getenv gave. Empty stands for
  // unset when it is put back.
  const std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("PULSE_SERVER");
  setenv("XDG_RUNTIME_DIR", files.writablePath().c_str(), 1);
  testing::internal::CaptureStderr();
  {
    // The inner block destroys the object before stderr is read, so anything written on closing is
    // compared too.
    MixerAudio audio(resources, LateLibraries::openNow(MixerAudio::kLibrary), files.path("no-sound-cards"));
    audio.playMusic("tone.ogg");
    EXPECT_EQ(audio.playEffect("tone.ogg", false), Audio::kNoEffect);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kRunsSilent);
  if (runtime.empty()) {
    unsetenv("XDG_RUNTIME_DIR");
  } else {
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
}

}  // namespace
}  // namespace platform
