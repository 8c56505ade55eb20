#pragma once

#include <string>

namespace platform {

// Plays effects and one piece of music. Files are resource paths; one that cannot be read stays silent.
class Audio {
 public:
  // Names one playing of an effect. Handles are never reused.
  using Handle = int;
  static constexpr Handle kNoEffect = 0;

  virtual ~Audio() = default;

  virtual void preloadEffect(const std::string& path) = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  virtual Handle playEffect(const std::string& path, bool loop) = 0;
  virtual void stopEffect(Handle handle) = 0;
  virtual void stopAllEffects() = 0;

  // Loops until stopped or replaced.
  virtual void playMusic(const std::string& path) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;

  // Volumes run from 0 to 1 and start at 1.
  virtual void setEffectVolume(double volume) = 0;
  virtual double effectVolume() const = 0;
  virtual void setMusicVolume(double volume) = 0;
  virtual double musicVolume() const = 0;

  // For the background: holds everything, and lets go of only what was sounding.
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
};

}  // namespace platform
