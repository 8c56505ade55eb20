#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/Resources.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

bool isThere(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Whether any way to a speaker is in sight. Without one, SDL's attempts at each would only fill the console with the
// sound libraries' complaints.
bool maySound(const std::filesystem::path& soundCards) {
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::filesystem::path folder(runtime);
    if (isThere(folder / "pulse/native") || isThere(folder / "pipewire-0")) return true;
  }
  std::error_code error;
  for (const auto& device : std::filesystem::directory_iterator(soundCards, error)) {
    if (device.path().filename().string().starts_with("pcm")) return true;
  }
  return false;
}

bool openDevice(const std::filesystem::path& soundCards) {
  if (!maySound(soundCards)) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Closed by us: the mixer would leak a stream whose content it does not recognise.
using Source = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

Source sourceOver(const std::string& bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

// Music is decoded as it plays, so its bytes stay as long as the stream.
struct MixerAudio::Music {
  explicit Music(std::string file)
      : bytes(std::move(file)), source(sourceOver(bytes)), stream(Mix_LoadMUS_RW(source.get(), SDL_FALSE)) {}
  ~Music() { Mix_FreeMusic(stream); }

  const std::string bytes;
  const Source source;
  Mix_Music* const stream;
};

MixerAudio::MixerAudio(const Resources& resources, const std::filesystem::path& soundCards)
    : resources_(resources), hasDevice_(openDevice(soundCards)) {
  if (hasDevice_) {
    Mix_AllocateChannels(kChannels);
  } else {
    std::fputs("parlor: there is no sound device, so Parlor runs silent\n", stderr);
  }
}

MixerAudio::~MixerAudio() {
  if (!hasDevice_) return;
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::loadEffect(const std::string& path) {
  if (!hasDevice_) return nullptr;
  if (const auto known = effects_.find(path); known != effects_.end()) return known->second.get();
  const auto bytes = resources_.read(path);
  if (!bytes) return nullptr;
  Chunk chunk(Mix_LoadWAV_RW(sourceOver(*bytes).get(), SDL_FALSE), Mix_FreeChunk);
  return effects_.emplace(path, std::move(chunk)).first->second.get();
}

void MixerAudio::preloadEffect(const std::string& path) { loadEffect(path); }

void MixerAudio::unloadEffect(const std::string& path) { effects_.erase(path); }

Audio::Handle MixerAudio::playEffect(const std::string& path, bool loop) {
  // An effect of something that happened in the background would be out of place on return.
  if (allPaused_ && !loop) return kNoEffect;
  Mix_Chunk* chunk = loadEffect(path);
  const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0) : -1;
  if (channel < 0) return kNoEffect;
  if (allPaused_) Mix_Pause(channel);
  return handleOfChannel_[channel] = ++lastHandle_;
}

void MixerAudio::stopEffect(Handle handle) {
  if (handle == kNoEffect) return;
  const auto slot = std::ranges::find(handleOfChannel_, handle);
  if (slot != handleOfChannel_.end()) Mix_HaltChannel(static_cast<int>(slot - handleOfChannel_.begin()));
}

void MixerAudio::stopAllEffects() {
  if (hasDevice_) Mix_HaltChannel(kAllChannels);
}

void MixerAudio::playMusic(const std::string& path) {
  stopMusic();
  auto bytes = hasDevice_ ? resources_.read(path) : std::nullopt;
  if (!bytes) return;
  music_ = std::make_unique<Music>(std::move(*bytes));
  if (!music_->stream) return stopMusic();
  Mix_PlayMusic(music_->stream, kForever);
  applyMusicPause();
}

void MixerAudio::stopMusic() {
  music_.reset();
  musicPaused_ = false;
}

void MixerAudio::pauseMusic() {
  musicPaused_ = true;
  applyMusicPause();
}

void MixerAudio::resumeMusic() {
  musicPaused_ = false;
  applyMusicPause();
}

void MixerAudio::applyMusicPause() {
  if (!music_) return;
  if (musicPaused_ || allPaused_) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

void MixerAudio::setEffectVolume(double volume) {
  effectVolume_ = std::clamp(volume, 0.0, 1.0);
  if (hasDevice_) Mix_Volume(kAllChannels, mixerVolume(effectVolume_));
}

void MixerAudio::setMusicVolume(double volume) {
  musicVolume_ = std::clamp(volume, 0.0, 1.0);
  if (hasDevice_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void MixerAudio::pauseAll() {
  allPaused_ = true;
  if (hasDevice_) Mix_Pause(kAllChannels);
  applyMusicPause();
}

void MixerAudio::resumeAll() {
  allPaused_ = false;
  if (hasDevice_) Mix_Resume(kAllChannels);
  applyMusicPause();
}

}  // namespace platform
