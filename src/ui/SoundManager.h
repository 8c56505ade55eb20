#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {
class Audio;
class Resources;
}  // namespace platform

namespace poker {
class GameState;
}

namespace ui {

// Plays effects and music, and keeps them silent while the player has them switched off.
class SoundManager {
 public:
  using Handle = int;  // 0 when nothing plays
  enum class Repeat { Once, Loop };

  // The settings that hold the player's two switches, and their value when on.
  static constexpr std::string_view SET_VOLUME = "SET_VOLUME", SET_MUSIC = "SET_MUSIC";
  static constexpr int kSwitchedOn = 50;

  SoundManager(platform::Audio& audio, const platform::Resources& resources, const poker::GameState& settings);

  void preload(std::span<const std::string_view> sounds);
  void unload(std::span<const std::string_view> sounds);

  Handle playSound(std::string_view soundName, Repeat repeat = Repeat::Once);
  // The sound of a thrown prop, by the prop's id.
  void playHddjSound(int id);
  void stopSound(Handle handle);
  void stopAllSounds();

  // With the music switched off, this pauses what was playing instead.
  void playMusic(std::string_view filename);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();

  // Applies the stored switches.
  void updateVolume();
  // The setters clamp to 0..1, so a stored switch can be passed as it is; the getters give 0 to 100.
  void setSoundVolume(double volume);
  void setMusicVolume(double volume);
  double getSoundVolume() const;
  double getMusicVolume() const;

 private:
  bool found(const std::string& path) const;

  platform::Audio& audio_;
  const platform::Resources& resources_;
  const poker::GameState& settings_;
};

}  // namespace ui
