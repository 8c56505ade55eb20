/*
 * Plays sounds by path through the platform's audio and uses the volumes as on/off switches.
 * updateVolume() turns the stored settings into volumes, and the play methods start nothing while
 * theirs is zero. A path that does not exist is reported and skipped.
 */
#include "ui/SoundManager.h"

#include <algorithm>

#include "core/GameState.h"
#include "engine/Services.h"
#include "platform/Audio.h"
#include "platform/Resources.h"
#include "ui/Audio.h"

namespace ui {

// Keeps references only, so all three arguments must outlive it. The stored switches apply from
// the start.
SoundManager::SoundManager(platform::Audio& audio, const platform::Resources& resources,
                           const poker::GameState& settings)
    : audio_(audio), resources_(resources), settings_(settings) {
  updateVolume();
}

bool SoundManager::found(const std::string& path) const {
  if (resources_.exists(path)) return true;
  engine::services().reportMissing(path);
  return false;
}

void SoundManager::preload(std::span<const std::string_view> sounds) {
  for (const auto sound : sounds) {
    if (const std::string path(sound); found(path)) audio_.preloadEffect(path);
  }
}

void SoundManager::unload(std::span<const std::string_view> sounds) {
  for (const auto sound : sounds) audio_.unloadEffect(std::string(sound));
}

// An effect asked for while sound is off is dropped, not muted: a loop has to be played again once
// sound is back on.
SoundManager::Handle SoundManager::playSound(std::string_view soundName, Repeat repeat) {
  const std::string path(soundName);
  if (getSoundVolume() <= 0 || !found(path)) return platform::Audio::kNoEffect;
  return audio_.playEffect(path, repeat == Repeat::Loop);
}

// An id without a sound gives an empty name, which is passed over before it could be reported as
// missing.
void SoundManager::playHddjSound(int id) {
  if (const auto sound = Audio::hddjSounds(id); !sound.empty()) playSound(sound);
}

void SoundManager::stopSound(Handle handle) {
  // Lets a caller hand back whatever playSound() returned, even when nothing was played.
  if (handle != platform::Audio::kNoEffect) audio_.stopEffect(handle);
}

void SoundManager::stopAllSounds() { audio_.stopAllEffects(); }

// If the file is missing, the audio is told nothing, so music already playing goes on.
void SoundManager::playMusic(std::string_view filename) {
  if (getMusicVolume() <= 0) return pauseMusic();
  if (const std::string path(filename); found(path)) audio_.playMusic(path);
}

void SoundManager::stopMusic() { audio_.stopMusic(); }

void SoundManager::pauseMusic() { audio_.pauseMusic(); }

void SoundManager::resumeMusic() { audio_.resumeMusic(); }

// A stored 50 clamps to 1, full volume, and 0 stays silent.
void SoundManager::updateVolume() {
  setSoundVolume(settings_.getInt(SET_VOLUME, kSwitchedOn));
  setMusicVolume(settings_.getInt(SET_MUSIC, kSwitchedOn));
}

void SoundManager::setSoundVolume(double volume) { audio_.setEffectVolume(std::clamp(volume, 0.0, 1.0)); }

void SoundManager::setMusicVolume(double volume) { audio_.setMusicVolume(std::clamp(volume, 0.0, 1.0)); }

// Not the setter's scale: a volume of 0.3 reads as 30, which the setter would clamp to 1.
double SoundManager::getSoundVolume() const { return audio_.effectVolume() * 100; }

double SoundManager::getMusicVolume() const { return audio_.musicVolume() * 100; }

}  // namespace ui
