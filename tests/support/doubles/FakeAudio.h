/*
 * Stands in for the audio device by keeping its state in plain fields, which the queries read
 * back. Starting a sound adds to the record, and stopping one removes only what is still looping
 * or current, so played() keeps effects that have ended.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/Audio.h"

namespace platform {
class Resources;
}

namespace support {

// Records what would have been heard, and which files were asked for that the resources lack.
class FakeAudio final : public platform::Audio {
 public:
  explicit FakeAudio(const platform::Resources& resources) : resources_(resources) {}

  // Every effect started, in order.
  const std::vector<std::string>& played() const { return played_; }
  void forgetPlayed() { played_.clear(); }
  // The looping effects that nobody has stopped.
  std::vector<std::string> looping() const;
  const std::set<std::string>& preloaded() const { return preloaded_; }
  const std::set<std::string>& missing() const { return missing_; }
  // The current piece, paused or not; empty when there is none.
  const std::string& music() const { return music_; }
  // The two pauses are separate flags: after pauseMusic() and pauseAll(), resumeAll() alone leaves
  // the music silent.
  bool isMusicPlaying() const { return !music_.empty() && !musicPaused_ && !allPaused_; }

  void preloadEffect(const std::string& path) override;
  void unloadEffect(const std::string& path) override { preloaded_.erase(path); }
  Handle playEffect(const std::string& path, bool loop) override;
  // A one-shot effect's handle is not in the map, so stopping it changes nothing.
  void stopEffect(Handle handle) override { loops_.erase(handle); }
  void stopAllEffects() override { loops_.clear(); }

  void playMusic(const std::string& path) override;
  void stopMusic() override { music_.clear(); }
  void pauseMusic() override { musicPaused_ = true; }
  void resumeMusic() override { musicPaused_ = false; }

  void setEffectVolume(double volume) override { effectVolume_ = volume; }
  double effectVolume() const override { return effectVolume_; }
  void setMusicVolume(double volume) override { musicVolume_ = volume; }
  double musicVolume() const override { return musicVolume_; }

  void pauseAll() override { allPaused_ = true; }
  void resumeAll() override { allPaused_ = false; }

 private:
  void noteIfMissing(const std::string& path);

  // Held by reference, so the resources must outlive this object.
  const platform::Resources& resources_;
  std::vector<std::string> played_;
  // Only looping effects are here, by handle, so the same path can loop twice and be stopped
  // separately.
  std::map<Handle, std::string> loops_;
  std::set<std::string> preloaded_;
  std::set<std::string> missing_;
  std::string music_;
  // Raised before use, so the first effect gets the value after kNoEffect.
  Handle lastHandle_ = kNoEffect;
  double effectVolume_ = 1;
  double musicVolume_ = 1;
  bool musicPaused_ = false;
  bool allPaused_ = false;
};

}  // namespace support
