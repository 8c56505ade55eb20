#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/desktop/SharedLibrary.h"

struct Mix_Chunk;

namespace platform {

class Resources;

// Sound through SDL2_mixer, whose device is opened when a sound is first wanted. With no sound device it keeps the
// volumes and plays nothing.
class MixerAudio final : public Audio {
 public:
  static const char* const kLibrary;

  // soundCards: where the machine lists its sound cards.
  explicit MixerAudio(const Resources& resources, LateLibrary mixer = LateLibraries::openNow(kLibrary),
                      const std::filesystem::path& soundCards = "/dev/snd");
  ~MixerAudio() override;

  // Whether a sound has been wanted and the device was opened for it.
  bool hasDevice() const { return device_ == Device::Open; }

  void preloadEffect(const std::string& path) override;
  void unloadEffect(const std::string& path) override;
  Handle playEffect(const std::string& path, bool loop) override;
  void stopEffect(Handle handle) override;
  void stopAllEffects() override;

  void playMusic(const std::string& path) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;

  void setEffectVolume(double volume) override;
  double effectVolume() const override { return effectVolume_; }
  void setMusicVolume(double volume) override;
  double musicVolume() const override { return musicVolume_; }

  void pauseAll() override;
  void resumeAll() override;

 private:
  static constexpr int kChannels = 32;
  enum class Device { Unopened, Open, None };
  struct Mixer;
  struct Music;
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  static void reportSilence();
  bool openDevice();
  Mix_Chunk* loadEffect(const std::string& path);
  void applyMusicPause();

  const Resources& resources_;
  LateLibrary library_;
  std::unique_ptr<Mixer> mixer_;
  Device device_;
  std::map<std::string, Chunk> effects_;
  std::array<Handle, kChannels> handleOfChannel_{};
  Handle lastHandle_ = kNoEffect;
  std::unique_ptr<Music> music_;
  double effectVolume_ = 1;
  double musicVolume_ = 1;
  bool musicPaused_ = false;
  bool allPaused_ = false;
};

}  // namespace platform
